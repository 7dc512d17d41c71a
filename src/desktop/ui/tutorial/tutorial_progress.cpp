/*
 * Plays the tutorial's steps one after another and records in the profile how far the player has
 * come. OnEnable chooses the full or the special list, and SetStartingValues resumes at the stored
 * step. Presses reach EndStepOnClick, which calls SetTutorialStep when the press fulfils the step;
 * that moves on, saves, and has TutorialCanvas lock the buttons and free the next one. When no
 * step is left, or the player confirms skipping, the buttons are unlocked first and the tutorial
 * is then stopped.
 */
#include "desktop/ui/tutorial/tutorial_progress.h"

#include "core/edition/desktop_profile.h"
#include "desktop/ui/tutorial/tutorial_canvas.h"
#include "desktop/ui/tutorial/tutorila_activation.h"
#include "engine/input/input.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace game {

DESCRIBE(TutorialProgress, Component,
         FIELDS(showCircle, additionalCircle, circle, showArrow, arrow, additionaArrow, descriptionBox,
                tutorialDescriptionBackground, showAdditionalButtons, clickToContinue, descriptionText,
                skipTutorialButton, skipPanel, confirmSkip, cancelSkip, fullTutorialSteps, specialTutorialSteps),
         ACTIONS(SetTutorialStep, SkipTutorial, ConfirmSkipTutorial, CancelSkipTutorial));

void TutorialProgress::OnCreate() {
  // A second copy stays in its scene, but its buttons are not wired, and the HoldsInstance tests
  // keep it from acting on enable, start and update.
  if (!ClaimInstance(SecondCopy::Stay)) return;
  DesktopTutorial::TakeRole();
  const std::pair<Ref<Button>, void (TutorialProgress::*)()> answers[] = {
      {skipTutorialButton, &TutorialProgress::SkipTutorial},
      {confirmSkip, &TutorialProgress::ConfirmSkipTutorial},
      {cancelSkip, &TutorialProgress::CancelSkipTutorial}};
  for (const auto& [button, answer] : answers) {
    OnClick(button, this, [this, answer] { (this->*answer)(); });
  }
}

void TutorialProgress::OnEnable() {
  if (!HoldsInstance()) return;
  const auto profile = DesktopProfile::Current();
  if (profile && profile->WantsTutorial()) {
    // Any wanted tutorial other than FULL plays the special list. The list must be in place before
    // SetStartingValues, which looks the stored step up in it.
    tutorialSteps = profile->tutorial == TutorialState::FULL ? fullTutorialSteps : specialTutorialSteps;
    SetStartingValues();
  }
  if (const auto canvas = TutorialCanvas::Instance()) {
    canvas->SetButtonsInteraction(false);
    // Else a first step that waits for a button could never be taken.
    canvas->ActivateButtonFromTutorialList();
  }
}

void TutorialProgress::OnStart() {
  if (HoldsInstance()) SetStartingValues();
}

bool TutorialProgress::IsRunning() const {
  const auto profile = DesktopProfile::Current();
  return profile && profile->WantsTutorial();
}

TutorialStep* TutorialProgress::CurrentStep() {
  // Null means that the index lies outside the list, which is how the end of the tutorial is
  // recognised. The pointer goes into tutorialSteps, so it must not be kept once that list may be
  // assigned again.
  return HasIndex(tutorialSteps, currentTutorialStep) ? &tutorialSteps[currentTutorialStep] : nullptr;
}

bool TutorialProgress::IsOwnButton(const Ref<Button>& button) const {
  return button == skipTutorialButton || button == confirmSkip || button == cancelSkip;
}

void TutorialProgress::SetStartingValues() {
  // Cleared before the lookup, so that without a current step no object or scene of an earlier one
  // remains named.
  currentObjectToInteract.clear();
  targetedScene.clear();
  if (descriptionText) descriptionText->text.clear();
  const auto profile = DesktopProfile::Current();
  currentTutorialStep = profile ? profile->tutorialStep : 0;
  const TutorialStep* step = CurrentStep();
  // With six steps, a stored step of 6 is past the last index, 5, and finishes a running tutorial.
  // An empty list finishes nothing, as no steps have been chosen yet.
  if (!step) {
    // A list that has become shorter than the step reached: the tutorial is over.
    if (!tutorialSteps.empty() && IsRunning()) FinishTutorial();
    return;
  }
  currentObjectToInteract = step->tutorialItemName;
  targetedScene = step->inScene;
  descriptionText->text = step->description;
  StartRoutine(SetTutorialGraphic());
}

void TutorialProgress::OnUpdate() {
  if (!HoldsInstance()) return;
  if (Input::WentDown()) EndStepOnClick();
  // The press just handled may have finished the tutorial and switched this object off, hence the
  // test after it.
  if (Owner().IsActiveInHierarchy()) FitDescriptionBackground();
}

void TutorialProgress::EndStepOnClick() {
  const Ref<Object> selected = Pointer::Selected();
  // First way to end a step: the selected object bears the name that the step waits for. Steps
  // that continue on a click are left to the second way below.
  if (selected && !tutorial::IsInMenuScene() && IsRunning()) {
    const TutorialStep* step = CurrentStep();
    if (step && selected->Name() == currentObjectToInteract && !step->clickToContinue) SetTutorialStep();
  }
  if (!Owner().IsActiveInHierarchy()) return;
  // Looks again: the press may already have ended the step before.
  const TutorialStep* step = CurrentStep();
  // Second way: a press anywhere, but only in the step's own scene and not while time stands
  // still.
  if (step && step->clickToContinue && step->inScene == Scenes::ActiveName() && Time::Scale() != 0) SetTutorialStep();
}

void TutorialProgress::SetTutorialStep() {
  const TutorialStep* step = CurrentStep();
  if (!step) return;
  if (step->addionalCondition) {
    // The step is passed as a lookup rather than a pointer, because OnEnable may assign the list
    // again during the wait. The second function comes back into this method to move on.
    StartRoutine(tutorial::AwaitDisappearance([this] { return CurrentStep(); }, [this] { SetTutorialStep(); }));
    return;
  }
  HideMarks();
  descriptionText->text.clear();
  ++currentTutorialStep;
  const TutorialStep* next = CurrentStep();
  // Ending the last of four steps raises the index from 3 to 4, where there is no step, so this
  // leaves before the profile's step is written below.
  if (!next) return FinishTutorial();
  currentObjectToInteract = next->tutorialItemName;
  targetedScene = next->inScene;
  // The canvas gives the step its words again only while the circle is hidden; a step whose marks come sooner would
  // show an empty box.
  descriptionText->text = next->description;
  if (const auto profile = DesktopProfile::Current()) {
    profile->tutorialStep = currentTutorialStep;
    // Saved at each step, so that SetStartingValues can resume here later.
    profile->SaveAsLastPlayed();
  }
  if (const auto canvas = TutorialCanvas::Instance()) canvas->ActivateUIElement();
  StartRoutine(SetTutorialGraphic());
}

void TutorialProgress::FinishTutorial() {
  const auto canvas = TutorialCanvas::Instance();
  // Must come before the tutorial is stopped: SetButtonsInteraction leaves the buttons untouched
  // once the profile no longer wants a tutorial.
  if (canvas) canvas->SetButtonsInteraction(true);
  if (const auto offer = canvas ? canvas->Offer() : nullptr) return offer->DontPlayTutorial();
  TutorilaActivation::StopTutorial();
  Owner().SetActive(false);
}

bool TutorialProgress::IsTutorialItem(const std::string& itemName) const {
  const auto canvas = TutorialCanvas::Instance();
  // With the tutorial turned off for everybody, every name counts as a tutorial item. Otherwise a
  // name counts only while the tutorial runs and has a step for it.
  if (canvas && canvas->dontPlayTutorial) return true;
  return IsRunning() && tutorial::HasStepFor(tutorialSteps, itemName);
}

void TutorialProgress::SkipTutorial() {
  if (!skipPanel->IsActive()) skipPanel->SetActive(true);
}

void TutorialProgress::CancelSkipTutorial() {
  if (skipPanel->IsActive()) skipPanel->SetActive(false);
}

void TutorialProgress::ConfirmSkipTutorial() {
  // Unlocks before stopping, for the same reason as in FinishTutorial.
  if (const auto canvas = TutorialCanvas::Instance()) canvas->SetButtonsInteraction(true);
  TutorilaActivation::StopTutorial();
  Owner().SetActive(false);
}

}  // namespace game
