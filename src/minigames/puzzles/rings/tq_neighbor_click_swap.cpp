/*
 * Runs a puzzle in which a press on a button cycles the tokens of its ring by one slot, until each
 * listed slot holds its own token. Creation wires the buttons, presses some at random and then
 * remembers the arrangement that a reset brings back. A press moves the tokens between slots at
 * once and leaves the glide to one routine per ring, which ends in WinCheck. The flag canClick is
 * the shared gate: a press or a reset closes it, and WinCheck opens it again while the puzzle is
 * unsolved.
 */
#include <numeric>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "minigames/framework/chores/hint_stack.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"

namespace game {

/// Tokens in slots, and buttons that each move a ring of them on by one place. It scrambles itself and switches its
/// object off at creation; the scene switches it on.
class TqNeighborClickSwap : public Component {
 public:
  struct RotateObj {
    void Show(const std::shared_ptr<Sprite>& look) const;

    Ref<Collider> button;
    /// `selected` is for the pointer being over it.
    std::shared_ptr<Sprite> normal, selected, pressed;
    /// The ring in the order of travel, and the same on the minipanel.
    Slots neighborToSwap, mpNeighborToSwap;
  };

  struct Solution {
    bool IsRight() const { return TokenIn(slot) == correctChild; }
    void ReportWrong();

    Ref<Object> slot, correctChild;
    std::vector<DelayedEvents> onCorrect, onWrong;
    /// It was last reported correct.
    bool currentState = false;
  };

  std::vector<RotateObj> rotations;
  std::vector<Solution> solution;
  bool randomize = true;
  bool usingMinipanel = true;
  float swapTime = 0.5f;
  /// With a minipanel they run twice.
  std::vector<DelayedEvents> onFinish;
  TqSound::Clip clickSound;

  /// Back to the scramble. It also empties the scene's hint list of all else.
  void ResetGame();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Wire(PointerEvent event, void (TqNeighborClickSwap::*react)(const RotateObj&));
  void Scramble();
  void PointerEnter(const RotateObj& rotation);
  void PointerExit(const RotateObj& rotation);
  void PointerDown(const RotateObj& rotation);
  void PointerUp(const RotateObj& rotation);
  std::vector<Slots> RingsOf(const RotateObj& rotation) const;
  Routine SwapChild(Slots ring);
  void WinCheck();

  // The stack in play, and the copy taken after the scramble from which a reset restores it.
  HintStack hintList, hintListOriginal;
  Arrangement objects;
  Ref<TqSound> tqSound;
  bool canClick = true;
  /// One flag each for all the buttons.
  bool isDown = false, isOver = false;
};

DESCRIBE_RECORD(TqNeighborClickSwap::RotateObj,
                FIELDS(button, normal, selected, pressed, neighborToSwap, mpNeighborToSwap));
DESCRIBE_RECORD(TqNeighborClickSwap::Solution, FIELDS(slot, correctChild, onCorrect, onWrong));
DESCRIBE(TqNeighborClickSwap, Component,
         FIELDS(rotations, solution, randomize, usingMinipanel, swapTime, onFinish, clickSound), ACTIONS(ResetGame));

void TqNeighborClickSwap::RotateObj::Show(const std::shared_ptr<Sprite>& look) const {
  if (const Ref<SpriteRenderer> renderer = button->Get<SpriteRenderer>()) renderer->sprite = look;
}

// Runs the events only if the slot was last reported correct, so one that has been wrong all along
// stays silent.
void TqNeighborClickSwap::Solution::ReportWrong() {
  if (std::exchange(currentState, false)) RunEvents(onWrong);
}

void TqNeighborClickSwap::OnCreate() {
  // Goes first: the handlers keep the index of their entry, which a later removal would shift, and
  // the code below uses the button without a null check.
  DropWithoutObject(*this, rotations, &RotateObj::button);
  Wire(PointerEvent::Enter, &TqNeighborClickSwap::PointerEnter);
  Wire(PointerEvent::Exit, &TqNeighborClickSwap::PointerExit);
  Wire(PointerEvent::Down, &TqNeighborClickSwap::PointerDown);
  Wire(PointerEvent::Up, &TqNeighborClickSwap::PointerUp);
  if (randomize && !rotations.empty()) Scramble();
  Owner().SetActive(false);
  // Taken after the scramble, so that Restore leads back to it and not to the scene's own layout.
  for (const RotateObj& rotation : rotations) {
    for (const Slots& ring : RingsOf(rotation)) objects.Remember(ring);
  }
  tqSound = AddEffectsSound(*this);
}

void TqNeighborClickSwap::Wire(PointerEvent event, void (TqNeighborClickSwap::*react)(const RotateObj&)) {
  OnPointerEach(
      *this, rotations, event, [this, react](int i) { (this->*react)(rotations[i]); },
      [](const RotateObj& rotation) { return ObjectOf(rotation.button); });
}

// Never the same button twice in a row, unless there is only one.
void TqNeighborClickSwap::Scramble() {
  constexpr int kPresses = 10;
  std::vector<int> pool(rotations.size());
  std::iota(pool.begin(), pool.end(), 0);
  for (int press = 0, last = -1; press < kPresses; ++press) {
    // The pool leaves out the button pressed last. With three buttons and 1 just drawn it is {0,
    // 2}; if 0 comes next, 1 goes back in and 0 goes out. A lone button leaves the pool empty and
    // is drawn again through last.
    const int drawn = pool.empty() ? last : RandomElement(pool);
    if (last >= 0) pool.push_back(last);
    RemoveFirst(pool, drawn);
    last = drawn;

    const RotateObj& rotation = rotations[drawn];
    hintList.Push(ObjectOf(rotation.button), Count(rotation.neighborToSwap));
    for (const Slots& ring : RingsOf(rotation)) {
      CycleTokens(ring);
      SettleTokensNow(ring);
    }
  }
  hintListOriginal = hintList;
}

void TqNeighborClickSwap::OnStart() {
  // The scramble can leave tokens in their own slots, and these are reported before any press. An
  // empty solution counts as solved and runs onFinish here.
  WinCheck();
  hintList.Offer();
}

void TqNeighborClickSwap::PointerEnter(const RotateObj& rotation) {
  // The flag is set even while a button is held down. Only the look waits, and PointerUp then
  // chooses it by the flag.
  if (!std::exchange(isOver, true) && !isDown) rotation.Show(rotation.selected);
}

void TqNeighborClickSwap::PointerExit(const RotateObj& rotation) {
  if (!isDown && std::exchange(isOver, false)) rotation.Show(rotation.normal);
}

void TqNeighborClickSwap::PointerUp(const RotateObj& rotation) {
  isDown = false;
  rotation.Show(isOver ? rotation.selected : rotation.normal);
}

void TqNeighborClickSwap::PointerDown(const RotateObj& rotation) {
  // The gate is tested second, so that a press on an inactive board does not close it with no
  // routine to open it again.
  if (!Owner().IsActiveInHierarchy() || !std::exchange(canClick, false)) return;
  tqSound->PlayAudio(clickSound);
  isDown = true;
  rotation.Show(rotation.pressed);
  if (hintList.Front()) hintList.Play(ObjectOf(rotation.button), Count(rotation.neighborToSwap));
  for (const Slots& ring : RingsOf(rotation)) {
    // The tokens change slots before the glide, so IsRight already sees the new order while they
    // are on their way.
    CycleTokens(ring);
    StartRoutine(SwapChild(ring));
  }
}

std::vector<Slots> TqNeighborClickSwap::RingsOf(const RotateObj& rotation) const {
  if (!usingMinipanel) return {rotation.neighborToSwap};
  return {rotation.neighborToSwap, rotation.mpNeighborToSwap};
}

// The ring is taken by value because the routine outlives the list that PointerDown loops over.
Routine TqNeighborClickSwap::SwapChild(Slots ring) {
  BlockInput(true);
  for (Solution& entry : solution) {
    if (Contains(ring, entry.slot)) entry.ReportWrong();
  }
  co_await SettleTokens(ring, swapTime, Vec3(0), {});
  BlockInput(false);
  WinCheck();
}

void TqNeighborClickSwap::WinCheck() {
  for (Solution& entry : solution) {
    // The flag limits onCorrect to slots that have just become right. With a minipanel this runs
    // after each of the two glides, and the second pass finds the flags set.
    if (entry.IsRight() && !std::exchange(entry.currentState, true)) RunEvents(entry.onCorrect);
  }
  // Leaves before canClick is opened, so a solved board takes neither a press nor a reset.
  if (std::ranges::all_of(solution, &Solution::IsRight)) return RunEvents(onFinish);
  canClick = true;
}

void TqNeighborClickSwap::ResetGame() {
  if (!std::exchange(canClick, false)) return;
  MarkReset();
  hintList = hintListOriginal;
  // Cleared before the offer, so that nothing the offer may put there is wiped again.
  if (HintList::GetList()) HintList::GetList()->HintObjects.clear();
  hintList.Offer();
  objects.Restore(Vec3(0));
  for (Solution& entry : solution) {
    // A slot that is right both before and after the reset keeps its flag and runs neither event.
    if (!entry.IsRight()) entry.ReportWrong();
  }
  WinCheck();
}

}  // namespace game
