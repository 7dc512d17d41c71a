#pragma once

#include "core/game.h"

namespace game::ObjectStateExtensions {

/// Tells when an object goes out of play.
class IStateListener {
 public:
  virtual ~IStateListener() = default;

  Signal<> Disabled;
};

class ObjectStateListener : public Component, public IStateListener {
 public:
  Signal<> Enabled;

 private:
  void OnEnable() override { Enabled.Emit(); }
  void OnDisable() override { Disabled.Emit(); }
};

/// The object's one listener, which is added when it has none.
inline Ref<IStateListener> GetStateListener(const Ref<Object>& obj) { return obj->GetOrAdd<ObjectStateListener>(); }

}  // namespace game::ObjectStateExtensions
