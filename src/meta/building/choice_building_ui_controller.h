#pragma once

#include "core/game.h"

namespace game {

/// The panel on which the player chooses one of a slot's three buildings, and the sign that shows while a slot is held.
/// Its own object is the panel.
class ChoiceBuildingUIController : public Component {
 public:
  Ref<Button> closeButton, confirmButton, leftBuilding, centerBuilding, rightBuilding;
  /// Each has an AspectFitter.
  Ref<Image> imageLeft, imageCenter, imageRight;
  /// Frames around the chosen one.
  Ref<Image> imageLeftSelection, imageCenterSelection, imageRightSelection;

  /// The sign, which stands outside the panel; its turning part, and the trace that fades in.
  Ref<Object> buildingLoadingImg, buildingLoadingImgBall;
  Ref<Image> buildingLoadingImgBallTrace;
  EventList onBuildingLoadingShow, onBuildingLoadingHide;

  /// Puts a picture on the button of that index, and makes the button run `pick` alone.
  void Offer(int choice, const std::shared_ptr<Sprite>& picture, ListenerOwner owner, std::function<void()> pick) const;
  /// Turns every frame off, and then that of the choice on when there are all three; with -1, none.
  void Frame(int choice) const;
  bool HasAllFrames() const { return imageLeftSelection && imageCenterSelection && imageRightSelection; }

  /// `progress` runs from 0 to 1. The sign stays where it first appeared.
  void ShowHold(Vec2 screenPoint, float progress) const;
  void HideHold() const;
};

}  // namespace game
