/*
 * Lets actions start and stop the clip player on the same object, which is looked up once on
 * creation.
 */
#include "core/game.h"
#include "engine/animation/clip_player.h"

namespace game {

/// Plays or stops the clip player of its object.
class TqAnimation : public Component {
 public:
  void PlayAnimation() const {
    if (!HasPlayer()) return;
    LogInfo("Playing");
    objAnimation->Play();
  }

  void StopAnimation() const {
    if (HasPlayer()) objAnimation->Stop();
  }

 private:
  void OnCreate() override { objAnimation = Get<ClipPlayer>(); }

  // Both actions ask here first, so a missing clip player costs a warning per call instead of a
  // null dereference.
  bool HasPlayer() const {
    if (!objAnimation) LogWarning("TQ: There is no animation component on object {}", Name());
    return static_cast<bool>(objAnimation);
  }

  Ref<ClipPlayer> objAnimation;
};

DESCRIBE(TqAnimation, Component, ACTIONS(PlayAnimation, StopAnimation));

}  // namespace game
