#pragma once

#include "minigames/framework/curves/bezier_curve_transform_animation.h"

namespace game {

class TqSound;

/// A board of slots, each of which wants the piece of one name. First the pieces arrive, one by one; when every slot
/// has one, the player exchanges them two at a time. A slot's piece is its child.
class PuzzleController : public Component {
 public:
  struct PuzzleSlot {
    Ref<Object> slot;
    std::string pieceName;
  };

  struct CompletedEvents {
    float eventDelay = 0;
    EventList completedEvent;
  };

  /// Where a piece lies in its slot.
  static constexpr Vec3 kRest{0, 0, -0.1f};

  std::vector<PuzzleSlot> puzzleSlot;
  /// The board is full. A scene that fills it itself sets this.
  bool canSwap = false;
  std::vector<CompletedEvents> completedEvents;
  bool finishMinigame = false;
  float finishDelay = 0;

  /// Exchanged pieces fly on random curves; otherwise they jump.
  bool flyToLocation = false;
  float swapDuration = 0;
  BezierCurveTransformAnimation::RandomTangent startTangentConstraints, endTangentConstraints;

  /// A small copy of the board. Its pieces are named like the large ones, with `suffix`.
  bool hasMinipanel = false;
  std::string suffix = "_small";
  std::vector<Ref<Object>> minipanelSlots, minipanelPieces;

  /// The selected piece grows to `maxScale`.
  bool useScaleAnimation = false;
  float scaleTime = 0;
  Vec3 maxScale{1};
  std::shared_ptr<AudioClip> selectSound, swapSound;

  /// None when the board is full.
  Ref<Object> FirstEmptySlot() const;
  /// Of two equally near, the earlier.
  Ref<Object> NearestEmptySlot(Vec3 point) const;
  /// Shows `piece` in `slot`, and lets the swapping begin if it was the last to come.
  void Receive(const Ref<Object>& piece, const Ref<Object>& slot);
  void CanSwap();
  /// Scenes and clips switch the ending of the minigame on or off with this.
  bool CanFinishMinigame() const { return finishMinigame; }
  void SetCanFinishMinigame(bool on) { finishMinigame = on; }

  /// From now on that object is neither an item nor a body.
  static void StripForBoard(const Ref<Object>& piece);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine WaitTouch();
  void Touched(Vec2 screenPoint);
  bool IsInSlot(const Object& piece) const;

  void Select(const Ref<Object>& piece);
  void Deselect();
  void MarkSelected(bool on) const;
  Routine AnimateSelectedPiece() const;

  Routine Swap(Ref<Object> selected, Ref<Object> tapped);
  Routine FlyPastEachOther(Ref<Object> selected, Ref<Object> tapped) const;
  void EndSwap();

  void HintHome(const PuzzleSlot& home) const;
  void SetNewSwapHint(const Object& first, const Object& second);
  void SetMinipanel() const;
  void CheckIfWon();

  Ref<TqSound> tqSound;
  RoutineHandle touches, growing;
  Ref<Object> selectedPiece;
  Vec3 unselectedScale{1};
  bool isSwaping = false;
  bool puzzleFinished = false;
  /// Where in the scene's hint list this board's entries go; at first, past any end.
  int hintPos = 100000;
};

}  // namespace game
