/*
 * A tap on a slot sends the gems of its cycle on by one slot, with their twins on the minipanel if
 * there are any. PrepareMove changes the slots first and notes an arc for each gem; the arcs are
 * then shown over time, or at their end in one go for the scramble. Which gem lies where is read
 * from the slots each time and never stored apart. A slot is judged wrong as its gem leaves and
 * right after the landing, when the win test also decides whether taps are let in again.
 */
#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"

namespace game {
namespace {

constexpr int kShuffleMoves = 10;
constexpr float kMoveTime = 1;
/// How far beside their midpoint lie the centres of two gems that pass each other.
constexpr float kDodge = 0.5f;

/// One gem's flight around a centre.
struct Arc {
  void Show(float t) const {
    if (!gem) return;
    gem->SetPosition(center + Swing(t));
    gem->SetRotation(Lerp(startRot, endRot, t));
  }

  /// Blends direction and length separately.
  Vec3 Swing(float t) const {
    // The end is reached by a plain blend, free of rounding from the angles, and a zero vector has
    // no bearing to turn from. Otherwise the path bends: from (2, 0) to (0, 1) the middle lies at
    // 45 degrees and length 1.5, not on the straight line between them.
    if (t >= 1 || Normalized(start) == Vec3(0) || Normalized(end) == Vec3(0)) return Lerp(start, end, t);
    const float from = Bearing(start);
    const float length = Lerp(glm::length(Vec2(start)), glm::length(Vec2(end)), t);
    return Rotation::AboutZ(from + DeltaAngle(from, Bearing(end)) * t) * Vec3(length, 0, Lerp(start.z, end.z, t));
  }

  Ref<Object> gem;
  Vec3 center;
  /// From the centre.
  Vec3 start, end;
  Rotation startRot, endRot;
};

// True for an empty list, so a slot without a cycle passes as a slot that is merely tested.
bool AllHoldGems(const Slots& slots) {
  return std::ranges::all_of(slots, [](const Ref<Object>& slot) { return static_cast<bool>(TokenIn(slot)); });
}

}  // namespace

/// Gems in slots. A tap on a slot moves the gems of its cycle one slot on, until each lies where it belongs.
class TqPantry03Rotation : public Component {
 public:
  enum class Side { hirizontal, vertical };

  struct RotationGem {
    Ref<Object> CurrentObject() const { return TokenIn(ObjectOf(gemSlot)); }
    bool HoldsItsGem() const { return correctObject == CurrentObject(); }

    /// Is tapped and tested. The fields that begin with "mp" are the minipanel's twins.
    Ref<Collider> gemSlot;
    Ref<Object> mpGemSlot;
    bool dontCheck = false;
    Ref<Object> correctObject;
    /// Two gems that lie side by side in that direction pass each other.
    bool swap2gem = false;
    Side side = Side::hirizontal;
    /// Otherwise the gems swing around `center`, in world space.
    bool useGemSlotCenter = false;
    Vec3 center{0}, mpCenter{0};
    /// Each gem's own turn on the way.
    float rotationAngle = 0;
    Slots gemSlotToRotate, mpGemSlotToRotate;
    std::vector<DelayedEvents> onCorrectEnter, onCorrectExit;
    /// Scenes may set it; nothing reads it.
    float rotationSpeed = 0;

    // Set by DropBrokenCycles, not by the scene: the twin cycle must have as many slots as the
    // main one, and a gem in each. Otherwise only the main gems move.
    bool haveMinipanel = false;
    Correctness state;
  };

  bool hideAtStart = true;
  bool autoShuffle = false;
  bool canPlay = false;
  bool haveMinipanel = true;
  std::vector<RotationGem> rotationGems;
  std::vector<DelayedEvents> onFinish;
  /// Active during a move.
  Ref<Object> exitBlocker;
  std::shared_ptr<AudioClip> rotateAudioClip, swapAudioClip;

  void CanPlay(bool value) { canPlay = value; }
  /// Back to the arrangement after the scramble.
  void ResetMinigame();

 private:
  struct Place {
    Ref<Object> gem, slot;
    Rotation rotation;
  };

  void OnCreate() override;
  void OnStart() override;

  void DropBrokenCycles(RotationGem& record) const;
  void RememberPlaces(const Slots& slots);
  void OnGemClick(int index);
  /// The gems change slots, but still lie where they were; `arcs` takes them on.
  void PrepareMove(const RotationGem& move);
  void AddArcs(const RotationGem& move, const Slots& cycle, Vec3 center);
  void ShowMove(float t) const;
  void Shuffle(int index);
  Routine RotateGem(int index);
  void Judge(RotationGem& record, bool correct) {
    record.state.Update(correct, *this, record.onCorrectEnter, record.onCorrectExit);
  }
  void WinCheck();

  Ref<TqSound> tqSound;
  /// No move is under way, and the board is not solved.
  bool canRotate = true;
  std::vector<Arc> arcs;
  std::vector<Place> startingPlaces;
};

DESCRIBE_ENUM(TqPantry03Rotation::Side, hirizontal, vertical);
DESCRIBE_RECORD(TqPantry03Rotation::RotationGem,
                FIELDS(gemSlot, mpGemSlot, dontCheck, correctObject, swap2gem, side, useGemSlotCenter, center, mpCenter,
                       rotationAngle, gemSlotToRotate, mpGemSlotToRotate, rotationSpeed, onCorrectEnter,
                       onCorrectExit));
DESCRIBE(TqPantry03Rotation, Component,
         FIELDS(hideAtStart, autoShuffle, canPlay, haveMinipanel, rotationGems, onFinish, exitBlocker, rotateAudioClip,
                swapAudioClip),
         ACTIONS(CanPlay, ResetMinigame));

void TqPantry03Rotation::OnCreate() {
  Owner().SetActive(!hideAtStart);
  // Must precede the scramble, because AddArcs uses the gem of each slot without a test.
  for (RotationGem& record : rotationGems) DropBrokenCycles(record);
  const auto slotOf = [](const RotationGem& record) { return ObjectOf(record.gemSlot); };
  OnPointerEach(*this, rotationGems, PointerEvent::Down, [this](int i) { OnGemClick(i); }, slotOf);

  // The scramble is made of real moves, so taps can undo it: a cycle of 4 gems comes round after 3
  // more moves.
  for (int move = 0; autoShuffle && !rotationGems.empty() && move < kShuffleMoves; ++move)
    Shuffle(RandomInt(0, Count(rotationGems)));
  // Noted after the scramble, so a reset returns to it. A slot shared by several cycles is noted
  // once for each, with the same gem and rotation, so restoring it repeatedly changes nothing.
  for (const RotationGem& record : rotationGems) {
    RememberPlaces(record.gemSlotToRotate);
    RememberPlaces(record.mpGemSlotToRotate);
  }
}

void TqPantry03Rotation::OnStart() {
  // A board that already lies right finishes here, without a tap.
  WinCheck();
  tqSound = AddEffectsSoundUseFirst(*this);
}

void TqPantry03Rotation::DropBrokenCycles(RotationGem& record) const {
  if (!AllHoldGems(record.gemSlotToRotate)) {
    LogError("TQ: {} has a cycle with an empty slot", Whereabouts());
    record.gemSlotToRotate.clear();
  }
  const Slots& twins = record.mpGemSlotToRotate;
  record.haveMinipanel = haveMinipanel && twins.size() == record.gemSlotToRotate.size() && AllHoldGems(twins);
  if (haveMinipanel && !record.haveMinipanel)
    LogError("TQ: {} has a cycle that its minipanel does not match", Whereabouts());
}

void TqPantry03Rotation::RememberPlaces(const Slots& slots) {
  for (const Ref<Object>& slot : slots) {
    if (const Ref<Object> gem = TokenIn(slot)) startingPlaces.push_back({gem, slot, gem->WorldRotation()});
  }
}

void TqPantry03Rotation::OnGemClick(int index) {
  if (!canRotate || !canPlay) return;
  // Lowered before the routine starts, so a second tap cannot refill the arcs in mid-flight.
  // WinCheck raises it again unless the board is solved.
  canRotate = false;
  SetActiveIfSet(exitBlocker, true);
  StartRoutine(RotateGem(index));
}

void TqPantry03Rotation::PrepareMove(const RotationGem& move) {
  for (const Ref<Object>& slot : move.gemSlotToRotate) {
    const auto left =
        std::ranges::find(rotationGems, slot, [](const RotationGem& record) { return ObjectOf(record.gemSlot); });
    // During play this is the one place where a slot is judged wrong, since WinCheck reports only
    // right ones. It happens before the gems change slots, even if the gem that arrives will be
    // right.
    if (left != rotationGems.end()) Judge(*left, false);
  }
  const auto centerOf = [&](const Ref<Object>& slot, Vec3 fixed) {
    return move.useGemSlotCenter && slot ? slot->Position() : fixed;
  };
  arcs.clear();
  AddArcs(move, move.gemSlotToRotate, centerOf(ObjectOf(move.gemSlot), move.center));
  if (move.haveMinipanel) AddArcs(move, move.mpGemSlotToRotate, centerOf(move.mpGemSlot, move.mpCenter));
}

void TqPantry03Rotation::AddArcs(const RotationGem& move, const Slots& cycle, Vec3 center) {
  const Vec3 dodge = move.side == Side::hirizontal ? Vec3(0, -kDodge, 0) : Vec3(kDodge, 0, 0);
  for (int k = 0; k < Count(cycle); ++k) {
    const Ref<Object> gem = TokenIn(cycle[k]);
    // The goal is where the next gem lies now, and the last gem goes to the place of the first: in
    // a cycle of 4, gem 3 takes the place of gem 0.
    const Vec3 from = gem->Position(), to = TokenIn(cycle[Wrap(k + 1, Count(cycle))])->Position();
    // With gems at (-1, 0) and (1, 0) the first swings around (0, -0.5) and passes above the
    // midpoint, at about y = 0.62; the other swings around (0, 0.5) and passes as far below.
    // Around the midpoint itself, the half turn would have no clear side.
    if (move.swap2gem) center = (from + to) / 2.f + (k == 0 ? dodge : -dodge);
    const Rotation facing = gem->WorldRotation();
    arcs.push_back({gem, center, from - center, to - center, facing, facing * Rotation::AboutZ(move.rotationAngle)});
  }
  // Only after the loop, which needs each slot's old gem to find both ends of the flights.
  CycleTokens(cycle);
}

void TqPantry03Rotation::ShowMove(float t) const {
  for (const Arc& arc : arcs) arc.Show(t);
}

void TqPantry03Rotation::Shuffle(int index) {
  PrepareMove(rotationGems[index]);
  ShowMove(1);
}

Routine TqPantry03Rotation::RotateGem(int index) {
  const RotationGem& move = rotationGems[index];
  BlockInput(true);
  PrepareMove(move);
  // The arcs tell whether anything moves, so this has to follow PrepareMove; an empty cycle stays
  // silent.
  if (tqSound && !arcs.empty()) tqSound->PlayAudio(move.swap2gem ? swapAudioClip : rotateAudioClip);
  co_await Over(kMoveTime, [this](float t) { ShowMove(t); }, kPuzzlePace);
  BlockInput(false);
  WinCheck();
}

void TqPantry03Rotation::WinCheck() {
  SetActiveIfSet(exitBlocker, false);
  bool solved = true;
  for (RotationGem& record : rotationGems) {
    // Unchecked slots neither hold up the win nor run their events here, though PrepareMove and a
    // reset do judge them.
    if (record.dontCheck) continue;
    if (record.HoldsItsGem()) Judge(record, true);
    solved &= record.HoldsItsGem();
  }
  canRotate = !solved;
  if (solved) RunEventsOr(*this, onFinish);
}

void TqPantry03Rotation::ResetMinigame() {
  // Refused during a move, whose arcs would carry the gems off again, after the win, and until
  // OnStart has set the sound.
  if (!canRotate || !tqSound) return;
  SetActiveIfSet(exitBlocker, true);
  MarkReset();
  for (const Place& place : startingPlaces) {
    place.gem->SetParent(place.slot);
    // Follows the change of parent, as the zero is measured from the new slot.
    place.gem->SetLocalPosition(Vec3(0));
    place.gem->SetRotation(place.rotation);
  }
  for (RotationGem& record : rotationGems) Judge(record, record.HoldsItsGem());
  SetActiveIfSet(exitBlocker, false);
}

}  // namespace game
