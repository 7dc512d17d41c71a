#pragma once

#include "minigames/framework/minigame.h"

namespace game {

class MinigameShape;

/// A tap puts it into the frame, or turns it there. Dragged far enough, it comes back out.
class ShapeItem : public Component {
 public:
  /// With one, this is shown in the frame and the shape itself is hidden.
  Ref<Object> scaledShape;
  /// Its size in the frame, as a factor.
  float scale = 0;
  /// How far from the origin it leaves the frame.
  float distance = 0;
  /// It is in the frame.
  bool scaled = false;
  /// Its parent outside the frame.
  Ref<Object> holder;
  /// Its place on the order panel.
  int order = 0;

 private:
  void OnCreate() override;
  void OnPointerUp() override;
  void OnPointerDrag() override;

  Ref<MinigameShape> game;
};

/// Shapes are put into a frame. The first one that is let go of finishes the game. Its object must be named
/// "MinigameShape".
class MinigameShape : public Minigame {
 public:
  /// The buttons turn its last child.
  Ref<Object> finalPicture;
  /// Its first child is the frame.
  Ref<Object> progressPicture;
  /// Its children are shapes; closing it stacks them in their order.
  Ref<Object> panelOrder;
  bool orderOpened = false;
  /// Scenes may set it; nothing reads it.
  Ref<Object> Shapes;

  void RotateLeft() const { TurnFinalPicture(1); }
  void RotateRight() const { TurnFinalPicture(-1); }
  /// Opens or closes the order panel.
  void ChangeOrder();

  void SetInProgressFrame(Ref<ShapeItem> shape) const;
  static void ReturnFromProgressFrame(Ref<ShapeItem> shape);
  static void RotateShape(Ref<ShapeItem> shape);
  void CheckIfFinished(Ref<Object> /*item*/) { SetFinished(true); }

 private:
  void TurnFinalPicture(float quarters) const;
};

}  // namespace game
