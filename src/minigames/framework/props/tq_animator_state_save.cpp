#include "core/game.h"
#include "engine/animation/animator.h"

namespace game {

/// Lets its object's animator go on where it was after the object has been off.
class Tq_AnimatorStateSave : public Component {
 public:
  void DisableStateSave() const { KeepState(false); }

 private:
  void OnCreate() override { KeepState(true); }

  void KeepState(bool keep) const {
    if (const auto anim = Get<Animator>()) anim->keepStateWhenDisabled = keep;
  }
};

DESCRIBE(Tq_AnimatorStateSave, Component, ACTIONS(DisableStateSave));

}  // namespace game
