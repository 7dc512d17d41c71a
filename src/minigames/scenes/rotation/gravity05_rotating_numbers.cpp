#include "minigames/framework/chores/hint_stack.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"

namespace game {

/// Moves tokens around groups of slots, which may share some. Whether they lie right is for the scene to test.
class Gravity05RotatingNumbers : public Component {
 public:
  struct GroupOfSwapingObjects {
    /// Only a label for the author: groups go by their place in the list.
    int ID = 0;
    /// Anticlockwise, which is how the tokens swing.
    Slots slotsOfSwapableObjects;
    Ref<Object> rotatePoint;
    /// Scenes may set it; nothing reads it.
    Ref<Object> originalParent;
  };

  struct Btn {
    Ref<Object> button;
    /// The group that it turns.
    int id = 0;
  };

  std::vector<GroupOfSwapingObjects> swapingObjectsGroup;
  /// The buttons that solve the board as it starts, in order.
  std::vector<Ref<Object>> hint;
  std::vector<Btn> button;

  /// The tokens are in their new slots at once, and then travel there.
  void SwapChildren(int ID);
  void ResetMinigame();

 private:
  /// The hints reckon with groups of four.
  static constexpr int kPressesToComeRound = 4;
  static constexpr float kSwingTime = 0.4f, kSwingSpeed = 90, kSettleDelay = 0.25f, kSettleTime = 0.4f;

  void OnStart() override;

  void RestartHints();
  std::vector<Ref<Object>> TokensOf(int ID) const;
  Routine RotateGroup(int ID);
  Routine PositionAtCorrectPlace(int ID);

  bool interactable = false;
  HintStack path;
  Arrangement pairs;
  Slots allSlots;
};

DESCRIBE_RECORD(Gravity05RotatingNumbers::GroupOfSwapingObjects,
                FIELDS(ID, slotsOfSwapableObjects, rotatePoint, originalParent));
DESCRIBE_RECORD(Gravity05RotatingNumbers::Btn, FIELDS(button, id));
DESCRIBE(Gravity05RotatingNumbers, Component, FIELDS(swapingObjectsGroup, hint, button),
         ACTIONS(SwapChildren, ResetMinigame));

void Gravity05RotatingNumbers::OnStart() {
  interactable = true;
  RestartHints();
  for (const GroupOfSwapingObjects& group : swapingObjectsGroup)
    std::ranges::copy(group.slotsOfSwapableObjects, std::back_inserter(allSlots));
  pairs.Remember(allSlots);
}

void Gravity05RotatingNumbers::RestartHints() {
  path.Withdraw();
  path = HintStack(hint);
  path.Offer();
}

std::vector<Ref<Object>> Gravity05RotatingNumbers::TokensOf(int ID) const {
  std::vector<Ref<Object>> tokens;
  for (const Ref<Object>& slot : swapingObjectsGroup[ID].slotsOfSwapableObjects) {
    if (const Ref<Object> token = TokenIn(slot)) tokens.push_back(token);
  }
  return tokens;
}

void Gravity05RotatingNumbers::SwapChildren(int ID) {
  if (!interactable) return;
  if (!HasIndex(swapingObjectsGroup, ID) ||
      TokensOf(ID).size() != swapingObjectsGroup[ID].slotsOfSwapableObjects.size()) {
    return LogError("TQ: {} has no group {} with a token in each slot", Whereabouts(), ID);
  }
  interactable = false;
  const auto pressed = std::ranges::find(button, ID, &Btn::id);
  if (!path.Empty()) {
    path.Unlist();
    if (pressed != button.end() && pressed->button) {
      path.Record(pressed->button, kPressesToComeRound);
    } else {
      path.RecordNone(kPressesToComeRound);
    }
    path.Offer();
  }
  StartRoutine(RotateGroup(ID));
  StartRoutine(PositionAtCorrectPlace(ID));
  CycleTokens(swapingObjectsGroup[ID].slotsOfSwapableObjects);
}

Routine Gravity05RotatingNumbers::RotateGroup(int ID) {
  BlockInput(true);
  co_await NextFrame();
  const auto swing = [&, pivot = swapingObjectsGroup[ID].rotatePoint](float) {
    for (const Ref<Object>& token : TokensOf(ID)) {
      const Vec3 center = pivot ? pivot->Position() : token->Position();
      token->SetPosition(center + Rotation::AboutZ(kSwingSpeed * Time::Delta()) * (token->Position() - center));
      token->SetLocalAngles(Vec3(0));
    }
  };
  co_await Over(kSwingTime, swing, kPuzzlePace);
  BlockInput(false);
}

Routine Gravity05RotatingNumbers::PositionAtCorrectPlace(int ID) {
  co_await Seconds(kSettleDelay);
  const auto settle = [&](float t) {
    for (const Ref<Object>& token : TokensOf(ID)) token->SetLocalPosition(Lerp(token->LocalPosition(), Vec3(0), t));
  };
  co_await Over(kSettleTime, settle, kPuzzlePace);
  BlockInput(false);
  interactable = true;
}

void Gravity05RotatingNumbers::ResetMinigame() {
  MarkReset();
  pairs.Restore();
  SettleTokensNow(allSlots);
  RestartHints();
}

}  // namespace game
