/*
 * Collects named pieces on a board and then lets the player exchange them in pairs until each slot
 * holds the piece it wants. Arrivals come through Receive, which calls CanSwap; once no slot is
 * empty, that sets canSwap, for which WaitTouch has been waiting since OnEnable. WaitTouch then
 * turns touches into a selection, a deselection or a Swap, and takes no new one while isSwaping is
 * set. The arrangement is stored nowhere but in the slots' children, so hints, minipanel and win
 * test must run after the parents have changed. puzzleFinished ends the touch loop and keeps the
 * completion events to one run.
 */
#include "minigames/puzzles/swap/puzzle_controller.h"

#include "engine/media/audio_clip.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "interaction/items/item_behaviour.h"
#include "minigames/framework/chores/pointer.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"
#include "minigames/framework/minigame.h"

namespace game {

DESCRIBE_RECORD(PuzzleController::PuzzleSlot, FIELDS(slot, pieceName));
DESCRIBE_RECORD(PuzzleController::CompletedEvents, FIELDS(eventDelay, completedEvent));
DESCRIBE(PuzzleController, Component,
         FIELDS(puzzleSlot, canSwap, completedEvents, finishMinigame, finishDelay, flyToLocation, swapDuration,
                startTangentConstraints, endTangentConstraints),
         FIELDS(hasMinipanel, suffix, minipanelSlots, minipanelPieces, useScaleAnimation, scaleTime, maxScale,
                selectSound, swapSound),
         ACTIONS(CanSwap), PROPERTIES(CanFinishMinigame));

namespace {

using PuzzleSlot = PuzzleController::PuzzleSlot;

constexpr int kSelectedOrderRise = 100;
/// Lets one flying piece pass in front of the other.
constexpr Vec3 kLift{0, 0, -1};

bool IsEmpty(const PuzzleSlot& entry) { return !TokenIn(entry.slot); }
bool IsSolved(const PuzzleSlot& entry) { return !IsEmpty(entry) && TokenIn(entry.slot)->Name() == entry.pieceName; }

int PlaceInList(const HintList& hints, const Ref<Object>& obj) {
  const auto entry = std::ranges::find(hints.HintObjects, obj, &HintObject::obj);
  return entry == hints.HintObjects.end() ? -1 : static_cast<int>(entry - hints.HintObjects.begin());
}

}  // namespace

void PuzzleController::OnCreate() {
  tqSound = AddEffectsSound(*this);
  // Entries without a slot are dropped here, because the functions below use `entry.slot` without
  // a test.
  if (std::erase_if(puzzleSlot, [](const PuzzleSlot& entry) { return !entry.slot; }) > 0 || puzzleSlot.empty()) {
    LogError("TQ: {} lacks a slot", Whereabouts());
  }
}

void PuzzleController::OnEnable() {
  // A swap that was cut off before EndSwap leaves the flag set, and the new watcher would wait for
  // it forever.
  isSwaping = false;
  // A board that was only disabled still watches the touches: a second watcher would take each tap twice.
  touches.Stop();
  touches = StartRoutine(WaitTouch());
}

// Gives a selected piece its scale, order and highlight back, so that the board does not return
// with a half-grown piece.
void PuzzleController::OnDisable() { Deselect(); }

// Filling

Ref<Object> PuzzleController::FirstEmptySlot() const {
  const auto empty = std::ranges::find_if(puzzleSlot, IsEmpty);
  return empty == puzzleSlot.end() ? nullptr : empty->slot;
}

Ref<Object> PuzzleController::NearestEmptySlot(Vec3 point) const {
  // Not const, since a filter view can only be iterated when it is mutable.
  auto empty = puzzleSlot | std::views::filter(IsEmpty);
  const auto distance = [&](const PuzzleSlot& entry) { return glm::distance(entry.slot->Position(), point); };
  return empty.empty() ? nullptr : std::ranges::min_element(empty, {}, distance)->slot;
}

void PuzzleController::StripForBoard(const Ref<Object>& piece) {
  Destroy(piece->Get<ItemBehaviour>());
  Destroy(piece->Get<RigidBody>());
}

void PuzzleController::Receive(const Ref<Object>& piece, const Ref<Object>& slot) {
  // The parent comes first, because the rest position is relative to it. CanSwap comes last, so
  // that it counts this piece.
  piece->SetParent(slot);
  piece->SetLocalPosition(kRest);
  piece->SetActive(true);
  CanSwap();
}

void PuzzleController::CanSwap() {
  SetMinipanel();
  // With nine slots, the first eight arrivals end here, with only the minipanel updated; the ninth
  // opens the swapping.
  if (FirstEmptySlot()) return;
  canSwap = true;
  for (const PuzzleSlot& entry : puzzleSlot) HintHome(entry);
  CheckIfWon();
}

// Selecting

Routine PuzzleController::WaitTouch() {
  co_await Until([this] { return canSwap; });
  // A scene that sets `canSwap` itself need not have called CanSwap, so a board that is already
  // solved is noticed here.
  CheckIfWon();
  while (!puzzleFinished) {
    co_await EndOfFrame();
    co_await Until([this] { return !isSwaping; });
    co_await Until(TouchBegins);
    const Ref<Minigame> minigame = Minigame::CurrentMinigame();
    // The puzzle can be won through CanSwap during the waits above, hence the second look at the
    // flag. A touch during a pause is dropped, not kept for later.
    if (!puzzleFinished && !(minigame && (minigame->pause || minigame->uiPause))) Touched(Input::GetTouch(0).position);
  }
}

// A tap on nothing keeps the selection. A tap on the selected piece, or on an object that is not
// directly in a slot, clears it. Any other tap selects its piece or, if one is selected already,
// swaps the two.
void PuzzleController::Touched(Vec2 screenPoint) {
  const Ref<Object> tapped = ObjectOf(ColliderAt(Camera::Main()->ScreenToWorld(screenPoint)));
  if (!tapped) return;
  if (tapped == selectedPiece || !IsInSlot(*tapped)) return Deselect();
  if (!selectedPiece) return Select(tapped);
  StartRoutine(Swap(selectedPiece, tapped));
}

bool PuzzleController::IsInSlot(const Object& piece) const {
  return std::ranges::find(puzzleSlot, piece.Parent(), &PuzzleSlot::slot) != puzzleSlot.end();
}

void PuzzleController::Select(const Ref<Object>& piece) {
  tqSound->PlayAudio(selectSound);
  selectedPiece = piece;
  // Must be read before the growth starts, since Deselect restores this scale.
  unselectedScale = piece->LocalScale();
  MarkSelected(true);
  if (useScaleAnimation) growing = StartRoutine(AnimateSelectedPiece());
}

void PuzzleController::Deselect() {
  // A growth left running would go on with whichever piece is selected next, because it looks up
  // `selectedPiece` at every step.
  growing.Stop();
  if (!selectedPiece) return;
  MarkSelected(false);
  selectedPiece->SetLocalScale(unselectedScale);
  selectedPiece = nullptr;
}

/// A piece's first child is its highlight. One without children pales instead.
void PuzzleController::MarkSelected(bool on) const {
  const Ref<SpriteRenderer> picture = selectedPiece->Get<SpriteRenderer>();
  if (picture && useScaleAnimation) picture->order += on ? kSelectedOrderRise : -kSelectedOrderRise;
  if (selectedPiece->ChildCount() > 0) {
    selectedPiece->Child(0)->SetActive(on);
  } else if (picture) {
    // Halving and doubling cancel out, so a piece gets its own alpha back: 0.8 becomes 0.4 and
    // then 0.8 again. This holds only if each marking is undone exactly once, as with the order
    // above.
    picture->color.a *= on ? 0.5f : 2;
  }
}

Routine PuzzleController::AnimateSelectedPiece() const {
  const auto grow = [this](float t) {
    if (selectedPiece) selectedPiece->SetLocalScale(Lerp(unselectedScale, maxScale, t));
  };
  co_await Over(scaleTime, grow, kPuzzlePace);
}

// Swapping

Routine PuzzleController::Swap(Ref<Object> selected, Ref<Object> tapped) {
  BlockInput(true);
  // Ends the growth and restores the scale before the piece moves. It also clears `selectedPiece`,
  // which is why this routine holds both pieces by value.
  Deselect();
  isSwaping = true;
  tqSound->PlayAudio(swapSound);

  Vec3 selectedRest = selected->LocalPosition(), tappedRest = tapped->LocalPosition();
  const Ref<Object> selectedSlot = selected->Parent();
  selected->SetParent(tapped->Parent());
  tapped->SetParent(selectedSlot);
  if (flyToLocation) {
    // After a flight each piece takes over the offset of the one it replaces; after a jump it
    // keeps its own. If the selected piece lay at x 0 and the tapped one at x 0.2 in their slots,
    // the selected one ends at 0.2 after a flight and at 0 after a jump.
    std::swap(selectedRest, tappedRest);
    co_await FlyPastEachOther(selected, tapped);
  }
  selected->SetLocalPosition(selectedRest);
  tapped->SetLocalPosition(tappedRest);

  SetNewSwapHint(*selected, *tapped);
  SetMinipanel();
  CheckIfWon();
  EndSwap();
}

Routine PuzzleController::FlyPastEachOther(Ref<Object> selected, Ref<Object> tapped) const {
  const auto fly = [this](const Ref<Object>& piece, Vec3 from, Vec3 to) {
    return BezierCurveTransformAnimation::CreateRandomBezier(piece, from, to, startTangentConstraints,
                                                             endTangentConstraints, swapDuration);
  };
  const Vec3 here = selected->Position(), there = tapped->Position();
  // The tapped piece starts and ends lifted, while the selected one starts at its own depth and
  // ends lifted. If both lie at z 0, the first goes from -1 to -1 and the second from 0 to -1.
  // Swap removes the lift when it sets the local positions.
  const std::array flights{fly(tapped, there + kLift, here + kLift), fly(selected, here, there + kLift)};
  co_await Seconds(swapDuration);
  // A flight can last a frame longer, and would pull its piece out of place again.
  for (const auto& flight : flights) {
    if (flight) flight->Stop();
  }
}

void PuzzleController::EndSwap() {
  isSwaping = false;
  // The pause menu lowers the blocker itself when it closes.
  const Ref<Minigame> minigame = Minigame::CurrentMinigame();
  if (!minigame || !minigame->uiPause) BlockInput(false);
}

// What follows from the arrangement

/// Lists the way of the piece that belongs in `home`, unless it is there.
void PuzzleController::HintHome(const PuzzleSlot& home) const {
  const Ref<HintList> hints = HintList::GetList();
  const Ref<Object> piece = FindObject(home.pieceName);
  if (!hints || !piece || IsSolved(home)) return;
  hints->AddToHintObject(hintPos, {.obj = piece, .targeting = true, .targetName = home.slot->Name()});
}

void PuzzleController::SetNewSwapHint(const Object& first, const Object& second) {
  const Ref<HintList> hints = HintList::GetList();
  if (!hints) return;
  // Looked up by name, as HintHome does when it adds an entry, so that the object removed is the
  // one that was listed.
  const std::array listed{FindObject(first.Name()), FindObject(second.Name())};
  const int firstPlace = PlaceInList(*hints, listed[0]), secondPlace = PlaceInList(*hints, listed[1]);
  hintPos = std::min(hintPos, firstPlace >= 0 && firstPlace < secondPlace ? firstPlace : secondPlace);
  for (const Ref<Object>& piece : listed) hints->RemoveFromHint(piece);

  // If several slots want the same name, the last of them counts as the piece's home.
  const auto lastFirst = std::views::reverse(puzzleSlot);
  for (const Object* piece : {&first, &second}) {
    const auto home = std::ranges::find(lastFirst, piece->Name(), &PuzzleSlot::pieceName);
    if (home != lastFirst.end()) HintHome(*home);
  }
}

void PuzzleController::SetMinipanel() const {
  if (!hasMinipanel) return;
  for (int i = 0; i < std::min(Count(minipanelSlots), Count(puzzleSlot)); ++i) {
    // Each slot is cleared just before it is filled. When A and B change places, slot 0 drops A
    // and takes B out of slot 1; slot 1 is then empty and takes A.
    if (const Ref<Object> shown = TokenIn(minipanelSlots[i]); shown && minipanelSlots[i]->ChildCount() == 1) {
      shown->SetParent(nullptr);
      shown->SetActive(false);
    }
    if (IsEmpty(puzzleSlot[i])) continue;

    const std::string name = TokenIn(puzzleSlot[i].slot)->Name() + suffix;
    const auto copy =
        std::ranges::find_if(minipanelPieces, [&](const auto& piece) { return piece && piece->Name() == name; });
    if (copy == minipanelPieces.end() || !minipanelSlots[i]) {
      LogError("TQ: {} cannot show {} in its minipanel", Whereabouts(), name);
      continue;
    }
    (*copy)->SetParent(minipanelSlots[i]);
    (*copy)->SetLocalPosition(kRest);
    (*copy)->SetActive(true);
  }
}

void PuzzleController::CheckIfWon() {
  // The test for an empty list matters, because `all_of` is true for no entries and would win at
  // once.
  if (puzzleFinished || puzzleSlot.empty() || !std::ranges::all_of(puzzleSlot, IsSolved)) return;
  // Set before the events run, so that an event which leads back here does not fire them again.
  puzzleFinished = true;
  for (const auto& [eventDelay, completedEvent] : completedEvents) DelayedEvents{eventDelay, completedEvent}.Invoke();
  if (finishMinigame) After(finishDelay, FinishMinigame);
}

}  // namespace game
