// Things that answer a tap without being part of a puzzle.
#include "engine/animation/clip_player.h"
#include "minigames/framework/minigame.h"

namespace game {

/// Switches two groups of objects. One with a clip player plays a clip instead.
class OnTapEvent : public Component {
 public:
  std::vector<Ref<Object>> objToDisable, objToEnable;
  std::shared_ptr<AnimationClip> enableObject, disableObject;

 private:
  void OnPointerDown() override {
    for (const Ref<Object>& object : objToDisable) Switch(object, false, disableObject);
    for (const Ref<Object>& object : objToEnable) Switch(object, true, enableObject);
  }

  static void Switch(const Ref<Object>& object, bool on, const std::shared_ptr<AnimationClip>& clip) {
    const auto player = ComponentOf<ClipPlayer>(object);
    if (!player) return SetActiveIfSet(object, on);
    player->SetClip(clip);
    player->Play();
  }
};
DESCRIBE(OnTapEvent, Component, FIELDS(objToDisable, objToEnable, enableObject, disableObject));

/// Breaks after some taps and leaves what was inside.
class BreakableObject : public Component {
 public:
  Ref<Object> objectInside;
  int hitsToBreak = 0;

 private:
  void OnPointerDown() override {
    if (!Minigame::CurrentMinigame() || ++currentHit < hitsToBreak) return;
    SetActiveIfSet(objectInside, true);
    Destroy(&Owner());
  }

  int currentHit = 0;
};
DESCRIBE(BreakableObject, Component, FIELDS(objectInside, hitsToBreak));

/// A closed door that a tap takes away.
class ClosetOpen : public Component {
  void OnPointerDown() override {
    if (Minigame::CurrentMinigame()) Destroy(&Owner());
  }
};
DESCRIBE(ClosetOpen, Component);

/// Only marks its object.
class ObjectBehavior : public Component {};
DESCRIBE(ObjectBehavior, Component);

}  // namespace game
