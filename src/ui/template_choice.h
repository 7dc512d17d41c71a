#pragma once

#include "core/game.h"
#include "engine/content/loads.h"

namespace game {

/// Hands `use` a template that is either given directly, and then at once, or by its address, and then when it has
/// loaded. It gets none when that load fails. False, without a call, when neither is set.
inline bool WithTemplate(const Component& owner, Ref<Object> direct, const TemplateAddress& reference,
                         const std::function<void(Ref<Object>)>& use) {
  if (direct) {
    use(direct);
  } else if (reference.IsSet()) {
    LoadTemplate(reference.address, &owner, use);
  }
  return direct || reference.IsSet();
}

}  // namespace game
