/*
 * Silences a surplus component before destroying it or its whole object; with Stay it is left as
 * it is.
 */
#include "engine/scene/single.h"

#include "engine/scene/lifecycle.h"

namespace engine {

void detail::Dismiss(Component& copy, SecondCopy policy) {
  if (policy == SecondCopy::Stay) return;
  Lifecycle::Silence(copy);
  Destroy(policy == SecondCopy::DestroyObject ? AnyRef(&copy.Owner()) : AnyRef(&copy));
}

}  // namespace engine
