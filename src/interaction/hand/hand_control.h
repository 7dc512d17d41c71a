#pragma once

#include "core/game.h"

namespace game {

/// The player's hand. It knows whether something is held and, on the desktop, shows what a click would do.
class HandControl : public Component, public Single<HandControl> {
 public:
  bool isEmpty = true;
  bool isCursorVisible = true;
  bool isCustomCursor = false;
  /// The hover box; its first child is the label.
  Ref<Object> hoverOverImage;

  /// False too when there is no hand.
  static bool IsHolding() { return Instance() && !Instance()->isEmpty; }

  void ClearHand();
  /// With a picture, the hand counts as holding.
  void SetHandHoldingImage(const std::shared_ptr<Sprite>& spriteOfObject);
  void ShowHoverBox(const std::string& label);
  /// Empties the label too.
  void HideHoverBox();
  /// Takes the choice of cursor from the desktop options.
  void LoadCursorState();

  /// The pointer, in the world.
  static Vec3 MousePosition();
  void StartDrag(Ref<Object> item);
  void StopDrag();
};

}  // namespace game
