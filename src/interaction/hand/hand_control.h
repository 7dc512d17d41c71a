#pragma once

#include "core/game.h"

namespace game {

/// The player's hand. It knows whether something is held and, on the desktop, shows what a click would do.
class HandControl : public Component, public Single<HandControl> {
 public:
  enum class HandStates {
    pickUp,
    lookFor,
    info,
    useItem,
    talk,
    transparent,
    directionLeft,
    directionRight,
    directioForward,
    directionBackward,
    directionForwardleft,
    directionForwardRight,
    directionBackwardLeft,
    directionBackwardRight
  };

  std::shared_ptr<Sprite> transparent, pickUp, lookFor, useItem, talk, info;
  std::shared_ptr<Sprite> directionLeft, directionRight, directionForward, directionBackward;
  // Scenes may set these; nothing reads them.
  std::shared_ptr<Sprite> directionForwardLeft, directionForwardRight, directionBackwardLeft, directionBackwardRight;
  std::shared_ptr<Sprite> customCursorSprite;

  Ref<Image> holdingObjectImage, iconImage;
  /// Stands in for the system's cursor when the player prefers it.
  Ref<Object> customCursor;

  HandStates state = HandStates::transparent;
  bool isEmpty = true;
  bool isCursorVisible = true;
  bool isCustomCursor = false;
  /// The hover box; its first child is the label.
  Ref<Object> hoverOverImage;

  /// False too when there is no hand.
  static bool IsHolding() { return Instance() && !Instance()->isEmpty; }

  /// ClearHand, when there is a hand.
  static void LetGo() {
    if (Instance()) Instance()->ClearHand();
  }

  void ClearHand();
  /// Shows what a click on something with that tag would do. A tag without an icon changes nothing.
  void SetHandIcon(std::string_view collisionTag);
  void SetHandIcon(const std::shared_ptr<Sprite>& image, HandStates hs, bool turnOffCursor);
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

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnStart() override;
  void OnUpdate() override;

  void GateDetector();
  void SetHoverBox(bool shown, const std::string& label) const;
  Routine Drag(Ref<Object> item);

  bool drag = false;
};

}  // namespace game
