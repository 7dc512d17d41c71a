/*
 * Lets rings be dragged around their centres, turns their listed neighbours the opposite way and,
 * once every ring passes its own test, locks the puzzle and runs the finish events. The start of a
 * drag records the ring's rotation and the pointer's bearing; the drag steps work from that record
 * and pass the change on to the neighbours. The end of a drag runs the test. Dragging and the
 * turning of neighbours both rely on ringIndex, so a drag has to begin before either can act.
 */
#include "engine/media/audio_clip.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {

/// Rings that are dragged around their centres. A ring turns its neighbours the other way, as gears do.
class TqRingsRotation : public Component {
 public:
  struct RingsAngle {
    float GetCurrentRot() const { return ring->Angles().z; }
    bool IsWithinOffset() const;
    /// The minipanel follows.
    void Face(const Rotation& rotation) const;

    Ref<Object> ring, minipanelRing;
    float alloweAngleOffset = 0;
    /// It must agree with every other ring, at whatever angle.
    bool allRingsSameRot = false;
    float correctAngle = 0;
    /// Of the snap to the correct angle.
    float rotationTime = 0;
    std::vector<Ref<Object>> neighbour;
  };

  bool finishMinigame = false;
  std::vector<RingsAngle> rings;
  std::vector<DelayedEvents> onFinish;
  /// Repeated every `interval` seconds during a drag.
  std::shared_ptr<AudioClip> rotationSound;
  float interval = 0;

 private:
  void OnStart() override;

  float PointerBearing() const { return Bearing(Pointer::WorldPoint() - rings[ringIndex].ring->Position()); }
  void SetRing(int index);
  void Drag();
  void RotateNeighbours(float zAngle) const;
  bool AllHaveSameRot(const RingsAngle& record) const;
  void WinCheck();
  Routine WaitToFinish(float time);

  Ref<TqSound> tqSound;
  bool canRotate = true;
  /// The ring that is dragged, and how things stood when its drag began.
  int ringIndex = -1;
  Vec2 startPos{0};
  Rotation startRot;
  float startBearing = 0;
};

DESCRIBE_RECORD(TqRingsRotation::RingsAngle,
                FIELDS(ring, minipanelRing, alloweAngleOffset, allRingsSameRot, correctAngle, rotationTime, neighbour));
DESCRIBE(TqRingsRotation, Component, FIELDS(finishMinigame, rings, onFinish, rotationSound, interval));

// The range may cross the point where 360 meets 0, and then it falls into two pieces. With a
// correct angle of 10 and an offset of 15, low is -5, so 355 and up or 25 and below pass. With 350
// and 15, high is 365, so 335 and up or 5 and below pass.
bool TqRingsRotation::RingsAngle::IsWithinOffset() const {
  const float angle = GetCurrentRot(), low = correctAngle - alloweAngleOffset, high = correctAngle + alloweAngleOffset;
  if (low < 0) return angle >= 360 + low || angle <= high;
  if (high > 360) return angle <= high - 360 || angle >= low;
  return angle >= low && angle <= high;
}

void TqRingsRotation::RingsAngle::Face(const Rotation& rotation) const {
  ring->SetRotation(rotation);
  if (minipanelRing) minipanelRing->SetRotation(rotation);
}

void TqRingsRotation::OnStart() {
  // Comes first because the loop below uses the object of each ring and the handlers refer to
  // rings by index.
  DropWithoutObject(*this, rings, &RingsAngle::ring);
  for (RingsAngle& record : rings) {
    record.correctAngle = std::fmod(record.correctAngle, 360.f);
    record.alloweAngleOffset = std::fmod(record.alloweAngleOffset, 360.f);
    LogInfo("-------------------\nAllowedAngle: {}\nCurrentAngle: {}\nName: {}", record.alloweAngleOffset,
            record.GetCurrentRot(), record.ring->Name());
  }
  OnPointerEach(*this, rings, PointerEvent::BeginDrag, [this](int i) { SetRing(i); }, &RingsAngle::ring);
  OnPointerEach(*this, rings, PointerEvent::Drag, [this](int) { Drag(); }, &RingsAngle::ring);
  OnPointerEach(*this, rings, PointerEvent::EndDrag, [this](int) { WinCheck(); }, &RingsAngle::ring);
  tqSound = AddEffectsSoundUseFirst(*this);
}

void TqRingsRotation::SetRing(int index) {
  if (!canRotate) return;
  // Must be set before PointerBearing is called below, which measures from the ring at this index.
  ringIndex = index;
  startPos = Pointer::Position();
  startRot = rings[index].ring->WorldRotation();
  startBearing = PointerBearing();
}

void TqRingsRotation::Drag() {
  if (!canRotate || ringIndex < 0 || Pointer::Position() == startPos) return;
  if (rotationSound) tqSound->PlayAudioInterval(rotationSound, interval);
  const RingsAngle& dragged = rings[ringIndex];
  const float before = dragged.GetCurrentRot();
  // Turned from the rotation at the start of the drag, so rounding does not add up over many
  // steps. A bearing that went from 30 to 50 puts the ring 20 degrees from startRot.
  dragged.Face(startRot * Rotation::AboutZ(PointerBearing() - startBearing));
  // Old minus new reverses the sense: a ring going from 40 to 50 gives its neighbours -10. A step
  // from 359 to 1 gives 358, which as a rotation equals -2.
  RotateNeighbours(before - dragged.GetCurrentRot());
}

// Neighbours turn in small steps from where they stand. One that is not itself in the list of
// rings is skipped, and a neighbour's own neighbours stay still.
void TqRingsRotation::RotateNeighbours(float zAngle) const {
  for (const Ref<Object>& neighbour : rings[ringIndex].neighbour) {
    const auto record = std::ranges::find(rings, neighbour, &RingsAngle::ring);
    if (record != rings.end()) record->Face(neighbour->WorldRotation() * Rotation::AboutZ(zAngle));
  }
}

bool TqRingsRotation::AllHaveSameRot(const RingsAngle& record) const {
  return std::ranges::all_of(rings, [&](const RingsAngle& other) {
    return &other == &record ||
           AngleBetween(record.ring->WorldRotation(), other.ring->WorldRotation()) <= record.alloweAngleOffset;
  });
}

void TqRingsRotation::WinCheck() {
  if (!canRotate) return;
  if (rotationSound) tqSound->StopAudioInterval();
  const auto passes = [this](const RingsAngle& each) {
    return each.allRingsSameRot ? AllHaveSameRot(each) : each.IsWithinOffset();
  };
  if (!std::ranges::all_of(rings, passes)) return;

  // Locked before the snaps begin, so that a new drag cannot work against them.
  canRotate = false;
  float longest = 0;
  for (const RingsAngle& record : rings) {
    if (record.allRingsSameRot) continue;
    // A snap of no time never runs: the ring lies within its tolerance already and stays where it was dropped.
    if (record.rotationTime > 0)
      StartRoutine(TurnTo(record.ring, Rotation::AboutZ(record.correctAngle), record.rotationTime));
    longest = std::max(longest, record.rotationTime);
  }
  // The snaps run side by side, so the longest decides the wait: 0.3 and 0.5 seconds give 0.5.
  StartRoutine(WaitToFinish(longest));
}

Routine TqRingsRotation::WaitToFinish(float time) {
  BlockInput(true);
  co_await Seconds(time);
  BlockInput(false);
  RunEventsOr(*this, onFinish);
  if (finishMinigame) FinishMinigame();
}

}  // namespace game
