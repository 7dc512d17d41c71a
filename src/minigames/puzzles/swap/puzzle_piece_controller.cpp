#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/puzzles/swap/puzzle_controller.h"

namespace game {

/// A piece that lies about in the scene. A tap sends it to the board, where its placed piece takes over.
class PuzzlePieceController : public Component {
 public:
  Ref<PuzzleController> puzzleController;
  Ref<Object> puzzlePiecePlaced;
  EventList onClickEvent;
  /// While it travels.
  int additionalSrotingOrder = 100;

  /// It follows this path and drops into the nearest empty slot. Otherwise it glides into the first, in `time` seconds.
  bool usingBezier = false;
  Ref<BezierCurveTransformAnimation> bezierCurveTransformAnimation;
  float time = 1.5f;

 private:
  void OnPointerDown() override;

  bool IsWired() const;
  Routine WaitBezierToFinish();
  Routine GoToLocalPos();
  Ref<Object> OrFirstSlot(const Ref<Object>& slot) const {
    return slot ? slot : puzzleController->puzzleSlot.front().slot;
  }
  void SetPlacedPiece(const Ref<Object>& slot);

  bool clicked = false;
};

DESCRIBE(PuzzlePieceController, Component,
         FIELDS(puzzleController, puzzlePiecePlaced, onClickEvent, additionalSrotingOrder, usingBezier,
                bezierCurveTransformAnimation, time));

void PuzzlePieceController::OnPointerDown() {
  if (std::exchange(clicked, true)) return;
  if (!IsWired()) return LogError("TQ: {} lacks its board, its placed piece or its path", Whereabouts());
  BlockInput(true);
  if (const auto picture = Get<SpriteRenderer>()) picture->order += additionalSrotingOrder;
  onClickEvent.Invoke();
  // On the board, so that the piece arrives even if its events hide it.
  puzzleController->StartRoutine(usingBezier ? WaitBezierToFinish() : GoToLocalPos());
}

bool PuzzlePieceController::IsWired() const {
  const bool hasPath = bezierCurveTransformAnimation && !bezierCurveTransformAnimation->segments.empty();
  return puzzleController && !puzzleController->puzzleSlot.empty() && puzzlePiecePlaced && (hasPath || !usingBezier);
}

Routine PuzzlePieceController::WaitBezierToFinish() {
  bezierCurveTransformAnimation->Play();
  co_await Until(
      [this] { return bezierCurveTransformAnimation->GetStatus() == BezierCurveAnimation::Status::Stopped; });
  SetPlacedPiece(OrFirstSlot(puzzleController->NearestEmptySlot(Owner().Position())));
}

Routine PuzzlePieceController::GoToLocalPos() {
  // As the slot's child it keeps other pieces from choosing the same.
  const Ref<Object> slot = OrFirstSlot(puzzleController->FirstEmptySlot());
  Owner().SetParent(slot);
  PuzzleController::StripForBoard(&Owner());
  Owner().SetActive(true);
  co_await GlideLocal(&Owner(), PuzzleController::kRest, time);
  SetPlacedPiece(slot);
}

void PuzzlePieceController::SetPlacedPiece(const Ref<Object>& slot) {
  BlockInput(false);
  if (const auto picture = Get<SpriteRenderer>()) picture->order -= additionalSrotingOrder;
  // Out of the way at once, since the placed piece may bear the same name.
  Owner().SetParent(nullptr);
  Owner().SetActive(false);
  puzzleController->Receive(puzzlePiecePlaced, slot);
  Destroy(ObjectOf(bezierCurveTransformAnimation));
  Destroy(&Owner());
}

}  // namespace game
