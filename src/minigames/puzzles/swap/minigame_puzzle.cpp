#include "engine/input/pointer.h"
#include "interaction/items/item.h"
#include "minigames/framework/minigame.h"
#include "minigames/puzzles/swap/puzzle_controller.h"

namespace game {

/// The minigame of a swap puzzle whose pieces come out of the inventory. An item's target is its board's first slot,
/// whose collider therefore covers the whole board.
class MinigamePuzzle : public Minigame, public Single<MinigamePuzzle> {
 public:
  std::vector<Ref<PuzzleController>> puzzleControllers;

  void TargetFound(std::shared_ptr<Item> item) override;

 private:
  void OnCreate() override {
    if (ClaimInstance(SecondCopy::DestroyObject)) Minigame::OnCreate();
  }

  Ref<PuzzleController> BoardFor(const Item& item) const;
};

DESCRIBE(MinigamePuzzle, Minigame, FIELDS(puzzleControllers));

void MinigamePuzzle::TargetFound(std::shared_ptr<Item> item) {
  if (item->usingType != Item::UsingType::placeable) return;
  const Ref<Object> piece = CollectedCopyOf(*item);
  const Ref<PuzzleController> board = BoardFor(*item);
  const Ref<Object> slot = board ? board->NearestEmptySlot(Pointer::WorldPoint()) : nullptr;
  if (!piece || !slot) return;
  PuzzleController::StripForBoard(piece);
  board->Receive(piece, slot);
}

Ref<PuzzleController> MinigamePuzzle::BoardFor(const Item& item) const {
  for (const Ref<PuzzleController>& board : puzzleControllers) {
    if (board && !board->puzzleSlot.empty() && board->puzzleSlot.front().slot->Name() == item.targetItemName)
      return board;
  }
  return nullptr;
}

}  // namespace game
