/*
 * Walks the player through a list of steps, drawing a circle and a text window for the current
 * one. PlayTutorial shows a step, and a fitting tap in OnUpdate or a watched disappearance calls
 * SetTutorialStep, which clears the drawing and moves on or ends. The drawing is a routine with
 * waits in it, so its handle is kept and stopped before the step changes.
 */
#include "ui/tutorials/step_tutorial.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace game {
namespace {

/// From the circle to the window's middle, in widths of its text.
constexpr float kWindowDistance = 0.65f;

}  // namespace

DESCRIBE(StepTutorial, Component,
         FIELDS(tutorialSteps, mask, circle, additionalCircle, descriptionWindow, clickToContinue, descriptionText),
         ACTIONS(PlayTutorial, SetTutorialStep));

void StepTutorial::PlayTutorial() {
  if (tutorialSteps.empty()) return LogError("{} has no steps", Whereabouts());
  isPlaying = true;
  // The order matters: this sets the name to unlock, the next call gathers and locks the buttons,
  // and the last one looks that name up among them.
  SetStartingValues();
  SetButtonsInteraction(false);
  ActivateButtonFromTutorialList();
}

void StepTutorial::SetTutorialStep() {
  // Stopped first, or a drawing still waiting out its delay would show the old step's circle over
  // the new one.
  graphic.Stop();
  for (const Ref<Object>& part : {circle, additionalCircle, descriptionWindow}) SetActiveIfSet(part, false);
  descriptionText->text.clear();
  // The index rests on the last step instead of passing it, so Step() stays valid. With three
  // steps it goes 0, 1, 2, and the third call ends the tutorial.
  if (currentTutorialStep + 1 < Count(tutorialSteps)) {
    ++currentTutorialStep;
    if (Step().addionalCondition) {
      StartRoutine(tutorial::AwaitDisappearance([this] { return &Step(); }, [this] { SetTutorialStep(); }));
    }
    return SetStartingValues();
  }
  isPlaying = false;
  mask->SetActive(false);
  SetButtonsInteraction(true);
}

bool StepTutorial::IsTutorialItem(const std::string& itemName) const {
  return tutorial::HasStepFor(tutorialSteps, itemName);
}

void StepTutorial::OnUpdate() {
  if (!isPlaying || !Input::WentDown()) return;
  const Ref<Object> selected = Pointer::Selected();
  if (selected && !tutorial::IsInMenuScene() && selected->Name() == currentObjectToInteract && !Step().clickToContinue)
    SetTutorialStep();
  // isPlaying is asked again because the call above may have just ended the tutorial. Steps that
  // wait for a disappearance don't yield to a tap here, nor does a step while time stands still.
  if (isPlaying && Step().clickToContinue && Scenes::ActiveName() == Step().inScene && !Step().addionalCondition &&
      Time::Scale() != 0) {
    SetTutorialStep();
  }
}

void StepTutorial::SetStartingValues() {
  currentObjectToInteract = Step().tutorialItemName;
  descriptionText->text = Step().description;
  graphic = StartRoutine(SetTutorialGraphic());
}

void StepTutorial::SetButtonsInteraction(bool state) {
  if (tutorial::IsInMenuScene()) return;
  // Gathered afresh on each call, so that buttons created since the last one are included.
  buttons = FindAll<Button>();
  for (const Ref<Button>& button : buttons) button->interactable = state;
}

void StepTutorial::ActivateButtonFromTutorialList() const { tutorial::Unlock(buttons, currentObjectToInteract); }

Routine StepTutorial::SetTutorialGraphic() {
  // A copy, because the routine sleeps between its parts and must keep to the step it began with.
  const TutorialStep step = Step();
  co_await Seconds(step.wateTime);
  // If the circle can't be placed, the routine ends before the text window is shown.
  if (!tutorial::PutAround(*circle, step.tutorialItemName, step.offset)) co_return;
  mask->SetActive(true);
  PositionTutorialGraphicElements(step);
  if (step.additionalCircle) {
    co_await Seconds(step.wateTimeForAdditionaCircle);
    tutorial::PutAround(*additionalCircle, step.targetItem, step.offsetForAdditionalCircle);
    PositionTutorialGraphicElements(step);
  }
  clickToContinue->SetActive(step.clickToContinue);
}

void StepTutorial::PositionTutorialGraphicElements(const TutorialStep& step) const {
  const Vec3 place = circle->LocalPosition();
  const bool isOnTheLeft = place.x < 0;
  // The window goes towards the middle of the screen. With a text 400 wide the shift is 260, so a
  // circle at x = -300 puts the window at -40, and one at 300 puts it at 40.
  const float towardsMiddle =
      (isOnTheLeft ? kWindowDistance : -kWindowDistance) * descriptionText->GetWidget().Size().x;
  const bool isShifted = isOnTheLeft && step.additionalCircle && step.offsetDescriptionWindow;
  descriptionWindow->SetActive(true);
  descriptionWindow->SetLocalPosition(Vec3(place.x + towardsMiddle, place.y, 0) +
                                      (isShifted ? step.offsetForDescriptionWindow : Vec3(0)));
}

}  // namespace game
