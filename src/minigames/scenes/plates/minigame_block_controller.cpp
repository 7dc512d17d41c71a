/*
 * Tracks which blocks of the pairs board are still unpaired and answers taps on the plates. Blocks
 * start in the unused list and leave it through Retire, and WinChecker treats an empty unused list
 * as solved. Blocks that are inactive once loading has finished are retired then, so pairs found
 * earlier still count. The digit component at the end shares no state with the board and only
 * calls WinChecker through the instance.
 */
#include "minigames/scenes/plates/minigame_block_controller.h"

#include "core/edition/trackers.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/scenes/plates/minigame_block.h"

namespace game {
namespace {
constexpr float kPlateDelay = 0.5f;
}

DESCRIBE_RECORD(Minigame_BlockController::PairsPlate, FIELDS(plate, animatorTrigger));
DESCRIBE(Minigame_BlockController, Component,
         FIELDS(blocksHolder, plates, selectPairAudioClip, deselectPairAudioClip, correctPairFoundAudioClip,
                wrongPairFoundAudioClip, selectPairAnimationClip, deselectPairAnimationClip,
                correctPairFoundAnimationClip, completeEvents, moveCorrectPairs),
         ACTIONS(WinChecker, DeselectAll, ClickOnPlate));

void Minigame_BlockController::OnCreate() {
  ClaimInstance(SecondCopy::Replace);
  bgSound = AddEffectsSound(*this);
  if (!blocksHolder) return LogError("TQ: {} has no blocks", Whereabouts());
  unusedBlocks = blocksHolder->Children();
  ObjectTracker::onLoadFinish->Connect(this, &Minigame_BlockController::PairedBlocksChecker);
}

void Minigame_BlockController::OnDisable() { ObjectTracker::onLoadFinish->Disconnect(this); }

void Minigame_BlockController::PairedBlocksChecker() {
  // Walks the holder's children rather than unusedBlocks, because Retire removes entries from that
  // list during the loop.
  for (const Ref<Object>& block : blocksHolder->Children()) {
    if (!block->IsActive()) Retire(block);
  }
}

void Minigame_BlockController::Retire(const Ref<Object>& block) {
  // A block that is no longer in the unused list is not added again, so retiring it twice leaves
  // one entry.
  if (RemoveFirst(unusedBlocks, block)) usedBlocks.push_back(block);
}

std::vector<Ref<Minigame_Block>> Minigame_BlockController::Selected() const {
  std::vector<Ref<Minigame_Block>> selected;
  for (const Ref<Object>& object : unusedBlocks) {
    if (const auto block = ComponentOf<Minigame_Block>(object); block && block->check) selected.push_back(block);
  }
  return selected;
}

void Minigame_BlockController::WinChecker() {
  if (!unusedBlocks.empty()) return;
  FinishMinigame();
  RunEventsOn(*this, completeEvents);
  // Runs after the events, so one-time entries fire on the first solved call and are gone when a
  // later digit tap calls this again.
  std::erase_if(completeEvents, [](const auto& entry) { return entry.triggerOnce; });
}

void Minigame_BlockController::Deselect(float delay) {
  for (const auto& block : Selected()) StartRoutine(block->DeselectFiled(delay));
}

void Minigame_BlockController::DeselectAll() {
  if (NumberOfSelected() <= 1) Deselect(0);
}

void Minigame_BlockController::ClickOnPlate(Ref<Object> pl) {
  After(kPlateDelay, [this, pl] { AnswerPlate(pl); });
}

void Minigame_BlockController::AnswerPlate(const Ref<Object>& pl) {
  if (!pl) return;
  const bool hasSelection = NumberOfSelected() > 0;
  LogInfo("Kliknuo na plate: {}", pl->Name());
  LogInfo("Ima selektovanih: {}", hasSelection ? "True" : "False");
  // The selection is looked at when the first 0.5 s are over, not at the tap. DeselectFiled is
  // then handed another 0.5 as its own delay.
  if (hasSelection) return Deselect(kPlateDelay);

  const auto entry = std::ranges::find(plates, pl, &PairsPlate::plate);
  // A plate without an entry in the list, or without an animator, stays still.
  if (const auto animator = pl->Get<Animator>(); animator && entry != plates.end())
    animator->SetTrigger(entry->animatorTrigger);
}

/// A digit that counts taps. It takes no part in the puzzle, but each tap asks whether that is solved.
class MiniGame_NumberChecker : public Component {
 public:
  int pass_num = 0;
  std::vector<std::shared_ptr<Sprite>> spriteNumbers;

 private:
  void OnStart() override { Show(0); }

  void OnPointerDown() override {
    // Counts 8, 9, 0, 1, so the digit stays within 0 to 9.
    pass_num = pass_num < 9 ? pass_num + 1 : 0;
    Show(pass_num);
    if (const auto puzzle = Minigame_BlockController::Instance()) puzzle->WinChecker();
  }

  void Show(int digit) const {
    const auto picture = Get<SpriteRenderer>();
    // With eight sprites, digits 8 and 9 are logged and the picture of 7 stays up, while the count
    // itself goes on.
    if (!picture || !HasIndex(spriteNumbers, digit))
      return LogError("TQ: {} has no picture for {}", Whereabouts(), digit);
    picture->sprite = spriteNumbers[digit];
  }
};

DESCRIBE(MiniGame_NumberChecker, Component, FIELDS(pass_num, spriteNumbers));

}  // namespace game
