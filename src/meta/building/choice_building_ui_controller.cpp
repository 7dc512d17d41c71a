/*
 * Fills the choice panel and moves the hold sign. Offer and Frame work on the widgets at one
 * index: 0 left, 1 centre, 2 right. ShowHold can be called over and over during a hold; whether
 * the sign is active tells it and HideHold if the hold has already begun, so the show and hide
 * events come in pairs.
 */
#include "meta/building/choice_building_ui_controller.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"

namespace game {
namespace {

/// Degrees to either side.
constexpr float kBallSwing = 68;
/// The part of a hold in which the trace fades in.
constexpr float kTraceShare = 0.2f;

}  // namespace

DESCRIBE(ChoiceBuildingUIController, Component,
         FIELDS(closeButton, confirmButton, leftBuilding, centerBuilding, rightBuilding, imageLeft, imageCenter,
                imageRight, imageLeftSelection, imageCenterSelection, imageRightSelection, buildingLoadingImg,
                buildingLoadingImgBall, buildingLoadingImgBallTrace, onBuildingLoadingShow, onBuildingLoadingHide));

void ChoiceBuildingUIController::Offer(int choice, const std::shared_ptr<Sprite>& picture, ListenerOwner owner,
                                       std::function<void()> pick) const {
  const Ref<Image> image = std::array{imageLeft, imageCenter, imageRight}.at(choice);
  image->sprite = picture;
  // A picture of 200 by 100 gives a ratio of 2; without a picture the fitter keeps its old ratio.
  if (const auto fitter = image->Get<AspectFitter>(); fitter && picture)
    fitter->aspectRatio = picture->Size().x / picture->Size().y;

  EventList& onClick = std::array{leftBuilding, centerBuilding, rightBuilding}.at(choice)->onClick;
  // Without this, a click would also run the picks of earlier offers.
  onClick.RemoveAllListeners();
  onClick.AddListener(std::move(owner), std::move(pick));
}

void ChoiceBuildingUIController::Frame(int choice) const {
  const std::array frames{imageLeftSelection, imageCenterSelection, imageRightSelection};
  for (int i = 0; i < Count(frames); ++i) {
    if (frames[i]) frames[i]->SetEnabled(i == choice && HasAllFrames());
  }
}

void ChoiceBuildingUIController::ShowHold(Vec2 screenPoint, float progress) const {
  buildingLoadingImgBallTrace->SetAlpha(Fraction(progress, kTraceShare));
  // The angle goes from 68 at progress 0 through 0 at one half to -68 at 1.
  buildingLoadingImgBall->SetLocalAngles({0, 0, Lerp(kBallSwing, -kBallSwing, progress)});
  if (buildingLoadingImg->IsActive()) return;
  onBuildingLoadingShow.Invoke();
  buildingLoadingImg->SetActive(true);
  const Object& canvas = buildingLoadingImg->GetInParents<Canvas>()->Owner();
  // If the point has no place on the canvas, the sign shows where it last stood.
  if (const auto point = canvas.Get<Widget>()->ScreenToLocal(screenPoint)) {
    buildingLoadingImg->SetPosition(canvas.ToWorld(WithZ(*point, 0)));
  }
}

void ChoiceBuildingUIController::HideHold() const {
  if (!buildingLoadingImg->IsActive()) return;
  buildingLoadingImg->SetActive(false);
  onBuildingLoadingHide.Invoke();
}

}  // namespace game
