#pragma once

#include "core/game.h"

namespace game {

/// Switches off every collider that the scene had at its start, but for some exceptions, and later puts them back.
class BlockAllInputController : public Component {
 public:
  /// Exceptions from the start.
  std::vector<Ref<Collider>> dontDisable;

  /// False blocks; true gives every collider the state that it had at the start.
  void CollidersState(bool active);
  void AddException(Ref<Collider> collider);
  void RemoveException(Ref<Collider> collider);

 private:
  struct ColliderState {
    void Restore() const;

    Ref<Collider> collider;
    bool enabled;
  };

  void OnStart() override;

  std::vector<ColliderState> collidersState, exceptionCollidersState;
  bool state = true;
};

}  // namespace game
