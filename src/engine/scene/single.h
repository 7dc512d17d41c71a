#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

namespace engine {

/// What becomes of a component that finds another already holding the instance.
enum class SecondCopy { DestroyObject, DestroyComponent, Stay, Replace };

namespace detail {
void Dismiss(Component& copy, SecondCopy policy);
}

/// Gives a component class its one instance.
///
///     class Wallet : public Component, public Single<Wallet> { ... };
///     void Wallet::OnCreate() { if (!ClaimInstance(SecondCopy::DestroyObject)) return; ... }
template <class T>
class Single {
 public:
  /// None before it is claimed, and again once its holder is destroyed.
  static Ref<T> Instance() { return *holder; }

 protected:
  /// Whether this component holds the instance afterwards. A copy that is destroyed here gets no further hook.
  bool ClaimInstance(SecondCopy policy) {
    const Ref<T> self = static_cast<T*>(this);
    if (!*holder || policy == SecondCopy::Replace) holder = self;
    if (*holder != self) detail::Dismiss(*self.template As<Component>(), policy);
    return *holder == self;
  }

  /// Gives the instance up early, if this component holds it.
  void ReleaseInstance() {
    if (Instance().Get() == static_cast<T*>(this)) holder = nullptr;
  }

 private:
  static inline PerRun<Ref<T>> holder;
};

}  // namespace engine
