// How the step player points at things: circles, arrows, and the box with the step's words.
#include "desktop/ui/tutorial/tutorial_progress.h"

#include "engine/animation/animated.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"

namespace game {
namespace {

/// An arrow left of a circle points right, one right of it is turned round to point left.
constexpr float kPointingRight = 0, kPointingLeft = 180;
/// How far the box keeps from the circle, in widths and heights of its text.
constexpr float kBoxBesideArrow = 1.1f, kBoxBelowArrow = 0.25f, kBoxBelowArrowAndButtons = 1, kBoxBelowButtons = 0.5f;
/// Where the words, the prompt and the skip button go in the box: the words nearest the circle.
constexpr int kFirstPlace = 1, kMiddlePlace = 2, kLastPlace = 3;

float WidthOf(const Ref<Object>& object) {
  const auto widget = ComponentOf<Widget>(object);
  return widget ? widget->Size().x : 0;
}

void StillAnimation(Object& mark) {
  if (const auto animation = mark.Get<Animated>()) animation->SetEnabled(false);
}

}  // namespace

void TutorialProgress::HideMarks() {
  for (const Ref<Object>& mark : {circle, additionalCircle, arrow, additionaArrow, descriptionBox})
    SetActiveIfSet(mark, false);
  SetActiveIfSet(ObjectOf(tutorialDescriptionBackground), false);
}

bool TutorialProgress::PutCircle(Object& mark, const std::string& name, Vec3 offset) const {
  if (!tutorial::PutAround(mark, name, offset)) return false;
  if (!showCircle) StillAnimation(mark);
  return true;
}

void TutorialProgress::ShowArrow(Object& mark) const {
  if (!showArrow) StillAnimation(mark);
  mark.SetActive(true);
}

Routine TutorialProgress::SetTutorialGraphic() {
  // Each wait ends with a fresh look at the step, which may have moved on meanwhile.
  const auto step = [this] { return CurrentStep() ? std::optional(*CurrentStep()) : std::nullopt; };
  if (!step()) co_return;
  co_await Seconds(step()->wateTime);
  if (!step() || !PutCircle(*circle, step()->tutorialItemName, step()->offset)) co_return;
  ShowArrow(*arrow);
  PositionTutorialGraphicElements();
  descriptionBox->SetActive(true);
  if (step()->additionalCircle) {
    co_await Seconds(step()->wateTimeForAdditionaCircle);
    if (!step() || !PutCircle(*additionalCircle, step()->targetItem, step()->offsetForAdditionalCircle)) co_return;
    PositionTutorialGraphicElements();
    ShowArrow(*additionaArrow);
  }
  SetActiveIfSet(clickToContinue, step()->clickToContinue);
}

void TutorialProgress::PositionTutorialGraphicElements() {
  const TutorialStep* step = CurrentStep();
  if (!step) return;
  const Vec3 place = circle->LocalPosition();
  const int yMulty = place.y > 0 ? 1 : -1;
  if (place.x >= 0) {
    arrow->SetLocalPosition({place.x - WidthOf(arrow), place.y, 0});
    arrow->SetLocalAngles({0, 0, kPointingRight});
    return SetDescriptionWindowPosition(Vec3(0), 1, yMulty);
  }
  arrow->SetLocalPosition({place.x + WidthOf(arrow), place.y, 0});
  arrow->SetLocalAngles({0, 0, kPointingLeft});
  if (step->additionalCircle) {
    const Vec3 second = additionalCircle->LocalPosition();
    additionaArrow->SetLocalPosition({second.x + WidthOf(additionaArrow), second.y, 0});
    additionaArrow->SetLocalAngles({0, 0, kPointingLeft});
    if (step->offsetDescriptionWindow)
      return SetDescriptionWindowPosition(step->offsetForDescriptionWindow, -1, yMulty);
  }
  SetDescriptionWindowPosition(Vec3(0), -1, yMulty);
}

void TutorialProgress::SetDescriptionWindowPosition(Vec3 offset, int xMulty, int yMulty) {
  // The words may have changed since the last layout.
  LayOutWidgets();
  const Vec2 text = descriptionText->GetWidget().Size();
  const Vec3 place = circle->LocalPosition();
  Vec3 beside{-static_cast<float>(xMulty) * text.x, 0, 0};
  if (showArrow) {
    beside.x *= kBoxBesideArrow;
    beside.y =
        -static_cast<float>(yMulty) * text.y * (showAdditionalButtons ? kBoxBelowArrowAndButtons : kBoxBelowArrow);
  } else {
    descriptionBox->SetActive(true);
    if (showAdditionalButtons) beside.y = -static_cast<float>(yMulty) * text.y * kBoxBelowButtons;
  }
  descriptionBox->SetLocalPosition(Vec3(place.x, place.y, 0) + beside + offset);
  if (showAdditionalButtons) {
    SetActiveIfSet(skipTutorialButton, true);
    OrderDescriptionBox(yMulty);
  }
  LayOutWidgets();
  const Ref<Object> background = ObjectOf(tutorialDescriptionBackground);
  if (!background) return;
  background->SetPosition(descriptionText->Owner().Position());
  background->SetActive(true);
}

void TutorialProgress::OrderDescriptionBox(int yMulty) {
  const bool wordsLast = yMulty <= 0;
  descriptionText->Owner().SetSiblingIndex(wordsLast ? kLastPlace : kFirstPlace);
  if (clickToContinue) clickToContinue->SetSiblingIndex(kMiddlePlace);
  if (skipTutorialButton) skipTutorialButton->Owner().SetSiblingIndex(wordsLast ? kFirstPlace : kLastPlace);
}

void TutorialProgress::FitDescriptionBackground() {
  if (!tutorialDescriptionBackground || !descriptionText) return;
  Widget& background = tutorialDescriptionBackground->GetWidget();
  const Vec2 wanted = descriptionText->GetWidget().Size();
  if (background.Size() == wanted) return;
  Object& backing = tutorialDescriptionBackground->Owner();
  backing.SetActive(false);
  background.SetSize(wanted);
  backing.SetActive(true);
}

}  // namespace game
