#include "core/game.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {

/// Keeps its object beside a target, at the distance that they had when it was created. The pointer and the placing
/// operations move the target; without one they move the object itself.
class TqFollowObject : public Component {
 public:
  /// While the pointer is held.
  bool followCursor = false;
  Ref<Object> objectToFollow;
  /// Further away from the target, on the side where the object is; without a target, from the pointer.
  bool addOffset = false;
  Vec2 offset{0};
  Ref<Object> endPosition;

  void FollowCursor(bool state) { followCursor = state; }
  void SetEndPosition(Ref<Object> trans) { endPosition = trans; }
  void SetObjectPositioninstnat(Ref<Object> location) const { Moved().SetPosition(location->Position()); }
  void SetobjectPositionInst() const { SetObjectPositioninstnat(endPosition); }

  /// Each step starts from the last, so it slows down as it arrives.
  Routine SetObjectPositionWithLerp(Ref<Object> location) const {
    constexpr float kSeconds = 1;
    if (!location->IsActiveInHierarchy()) co_return;
    const auto approach = [&](float t) { Moved().SetPosition(Lerp(Moved().Position(), location->Position(), t)); };
    co_await Over(kSeconds, approach, {.endOfFrame = true, .inclusive = true});
  }

 private:
  void OnCreate() override {
    if (!objectToFollow) return;
    const Vec2 away = Owner().Position() - objectToFollow->Position();
    gap = away + ExtraOffset() * Vec2(away.x < 0 ? -1 : 1, away.y < 0 ? -1 : 1);
  }

  void OnLateUpdate() override {
    if (followCursor && objectToFollow) LogError("FOLLOW");
    if (followCursor && Input::IsHeld()) {
      if (!objectToFollow) LogError("FOLLOW 1");
      const Vec2 pointer = Camera::Main()->ScreenToWorld(Input::MousePosition());
      Moved().SetPosition(WithZ(objectToFollow ? pointer : pointer + ExtraOffset(), Moved().Position().z));
    }
    if (objectToFollow) Owner().SetPosition(WithZ(Vec2(objectToFollow->Position()) + gap, 0));
  }

  Object& Moved() const { return objectToFollow ? *objectToFollow : Owner(); }
  Vec2 ExtraOffset() const { return addOffset ? offset : Vec2(0); }

  Vec2 gap{0};
};

DESCRIBE(TqFollowObject, Component, FIELDS(followCursor, objectToFollow, addOffset, offset, endPosition),
         ACTIONS(FollowCursor, SetEndPosition, SetObjectPositionWithLerp, SetObjectPositioninstnat,
                 SetobjectPositionInst));

}  // namespace game
