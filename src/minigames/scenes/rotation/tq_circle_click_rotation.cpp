#include "minigames/framework/chores/hint_stack.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"
#include "minigames/framework/sprites/tq_sprite_button.h"

namespace game {

/// Rings of slots, which may share some. A ring's button lifts its objects onto a turntable and sets them down further
/// on.
class TqCircleClickRotation : public Component {
 public:
  struct RotationObj {
    bool HoldsOnlyItsObjects() const;
    void DropIntoNearestSlot(const Ref<Object>& object) const;
    void RaiseBase(int by) const;

    bool dontCheck = false;
    Ref<TqSpriteButton> button;
    Ref<Object> rotationBase;
    Slots childSlots;
    /// In any order.
    std::vector<Ref<Object>> correctObject;
    float rotationAngle = 0;
    /// While it turns, the base is drawn this much higher.
    int addBaseLayerOrder = 0;
    std::vector<DelayedEvents> onCorrect, onWrong;

    bool isCorrect = false;
  };

  struct HintS {
    /// How many taps on a button undo one.
    int repeatTime = 0;
    /// The buttons that solve the board as it starts, in order.
    std::vector<Ref<Object>> hint;
  };

  bool canPlay = false;
  bool useHint = false;
  HintS hint;
  float rotationTime = 0.5f;
  std::vector<RotationObj> rotationButton;
  std::vector<DelayedEvents> onRotate, onFinish;

  void CanPlay(bool val);

 private:
  void OnCreate() override {
    if (useHint) path = HintStack(hint.hint);
  }
  void OnStart() override;

  void ButtonClick(int index);
  void FollowPath(const Ref<Object>& tapped);
  Routine RotateCo(int index);
  void WinCheck();

  HintStack path;
  bool canClick = false;
};

DESCRIBE_RECORD(TqCircleClickRotation::RotationObj, FIELDS(dontCheck, button, rotationBase, childSlots, correctObject,
                                                           rotationAngle, addBaseLayerOrder, onCorrect, onWrong));
DESCRIBE_RECORD(TqCircleClickRotation::HintS, FIELDS(repeatTime, hint));
DESCRIBE(TqCircleClickRotation, Component,
         FIELDS(canPlay, useHint, hint, rotationTime, rotationButton, onRotate, onFinish), ACTIONS(CanPlay));

bool TqCircleClickRotation::RotationObj::HoldsOnlyItsObjects() const {
  return std::ranges::all_of(childSlots,
                             [this](const Ref<Object>& slot) { return Contains(correctObject, TokenIn(slot)); });
}

void TqCircleClickRotation::RotationObj::DropIntoNearestSlot(const Ref<Object>& object) const {
  const auto distance = [&](const Ref<Object>& slot) {
    return slot && !TokenIn(slot) ? glm::distance(slot->Position(), object->Position()) : INFINITY;
  };
  if (object) object->SetParent(std::ranges::min(childSlots, {}, distance));
}

void TqCircleClickRotation::RotationObj::RaiseBase(int by) const {
  if (const auto picture = ComponentOf<SpriteRenderer>(rotationBase)) picture->order += by;
}

void TqCircleClickRotation::OnStart() {
  for (int i = 0; i < Count(rotationButton); ++i) {
    const RotationObj& ring = rotationButton[i];
    if (ring.button && ring.rotationBase) {
      ring.button->onClick.AddListener(this, [this, i] { ButtonClick(i); });
    } else {
      LogError("TQ: {} has no button or no base for ring {}", Whereabouts(), i);
    }
  }
  canClick = true;
  CanPlay(canPlay);
}

void TqCircleClickRotation::CanPlay(bool val) {
  canPlay = val;
  if (canPlay) path.Offer();
}

void TqCircleClickRotation::ButtonClick(int index) {
  if (!canPlay || !std::exchange(canClick, false)) return;
  if (path.Front()) FollowPath(ObjectOf(rotationButton[index].button));
  StartRoutine(RotateCo(index));
  RunEvents(onRotate);
}

// A tap on the ring that was due undoes it; any other is pushed once for each tap that undoes it, the next tap
// leaving the hint list before each push (so from the second on, the list is asked to drop the tapped ring's button).
void TqCircleClickRotation::FollowPath(const Ref<Object>& tapped) {
  if (tapped == path.Front()) {
    path.Unlist();
    path.Record(tapped, 0);
  } else {
    for (int i = 0; i < hint.repeatTime; ++i) {
      path.Unlist();
      path.Push(tapped, 2);
    }
  }
  path.Offer();
}

Routine TqCircleClickRotation::RotateCo(int index) {
  const RotationObj& ring = rotationButton[index];
  BlockInput(true);
  ring.RaiseBase(ring.addBaseLayerOrder);
  std::vector<Ref<Object>> lifted;
  for (const Ref<Object>& slot : ring.childSlots) {
    if (const Ref<Object> object = TokenIn(slot)) lifted.emplace_back(object)->SetParent(ring.rotationBase);
  }

  co_await TurnTo(ring.rotationBase, ring.rotationBase->WorldRotation() * Rotation::AboutZ(ring.rotationAngle),
                  rotationTime);

  for (const Ref<Object>& object : lifted) ring.DropIntoNearestSlot(object);
  ring.RaiseBase(-ring.addBaseLayerOrder);
  BlockInput(false);
  WinCheck();
}

void TqCircleClickRotation::WinCheck() {
  bool solved = true;
  for (RotationObj& ring : rotationButton) {
    if (ring.dontCheck) continue;
    const bool correct = ring.HoldsOnlyItsObjects();
    if (std::exchange(ring.isCorrect, correct) != correct) RunEvents(correct ? ring.onCorrect : ring.onWrong);
    solved &= correct;
  }
  canClick = !solved;
  if (!solved) return;
  path.Unlist();
  RunEvents(onFinish);
}

}  // namespace game
