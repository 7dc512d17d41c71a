#include "engine/media/audio_clip.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {

/// Levers that are dragged around their pivots, each moving a needle along a scale, until all rest in their ranges.
class TqPullHandle : public Component {
 public:
  /// Degrees; it does not wrap past 360.
  struct Range {
    bool Holds(float angle) const { return angle >= min && angle <= max; }

    float min = 0, max = 0;
  };

  struct HandlePosition {
    bool IsCorrect() const { return correctAngle.Holds(currentAngle); }

    /// Without an offset, its down side follows the pointer.
    Ref<Object> handle;
    float angleOffset = 0;
    Range allowedAngle, correctAngle;
    /// The needle, and its local positions at the two ends of the allowed range.
    Ref<Object> scale;
    Vec3 minScalePosition{0}, maxScalePosition{0};
    /// At every release in the correct range; at the first outside it after such a one.
    std::vector<DelayedEvents> onCorrectAngle, onWrongAngle;

    bool lastCorrect = false;
    float currentAngle = 0;
  };

  bool finishMinigame = false;
  std::vector<HandlePosition> handles;
  std::vector<DelayedEvents> onHandlesFinishedEvent;
  /// Repeated every `interval` seconds during a drag.
  std::shared_ptr<AudioClip> audioClip;
  float interval = 0;

 private:
  void OnStart() override;
  void DragHandle(int index);
  void DragHandleEnd(int index);

  Ref<TqSound> tqSound;
  bool canDrag = true;
};

DESCRIBE_RECORD(TqPullHandle::Range, FIELDS(min, max));
DESCRIBE_RECORD(TqPullHandle::HandlePosition, FIELDS(handle, angleOffset, allowedAngle, correctAngle, scale,
                                                     minScalePosition, maxScalePosition, onCorrectAngle, onWrongAngle));
DESCRIBE(TqPullHandle, Component, FIELDS(finishMinigame, handles, onHandlesFinishedEvent, audioClip, interval));

void TqPullHandle::OnStart() {
  DropWithoutObject(*this, handles, &HandlePosition::handle);
  for (HandlePosition& lever : handles) lever.currentAngle = lever.handle->LocalAngles().z + lever.angleOffset;
  OnPointerEach(*this, handles, PointerEvent::Drag, [this](int i) { DragHandle(i); }, &HandlePosition::handle);
  OnPointerEach(*this, handles, PointerEvent::EndDrag, [this](int i) { DragHandleEnd(i); }, &HandlePosition::handle);
  tqSound = AddEffectsSoundUseFirst(*this);
}

void TqPullHandle::DragHandle(int index) {
  if (!canDrag) return;
  tqSound->PlayAudioInterval(audioClip, interval);
  HandlePosition& lever = handles[index];
  constexpr float kDown = -90;
  const float angle =
      Repeat(Bearing(Pointer::WorldPoint() - lever.handle->Position()) - kDown + lever.angleOffset, 360);
  if (!lever.allowedAngle.Holds(angle)) return;

  lever.handle->SetLocalAngles({0, 0, angle});
  lever.currentAngle = angle;
  const float along = InverseLerp(lever.allowedAngle.min, lever.allowedAngle.max, angle);
  if (lever.scale) lever.scale->SetLocalPosition(Lerp(lever.minScalePosition, lever.maxScalePosition, along));
}

void TqPullHandle::DragHandleEnd(int index) {
  if (!canDrag) return;
  tqSound->StopAudioInterval();
  HandlePosition& lever = handles[index];
  const bool wasCorrect = std::exchange(lever.lastCorrect, lever.IsCorrect());
  if (!lever.IsCorrect()) {
    if (wasCorrect) RunEventsOr(*this, lever.onWrongAngle);
    return;
  }
  RunEventsOr(*this, lever.onCorrectAngle);
  if (!std::ranges::all_of(handles, &HandlePosition::IsCorrect)) return;
  canDrag = false;
  RunEventsOr(*this, onHandlesFinishedEvent);
  if (finishMinigame) FinishMinigame();
}

}  // namespace game
