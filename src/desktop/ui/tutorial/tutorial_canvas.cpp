/*
 * Decides after each scene load whether the step player, the offer or neither is shown, and keeps
 * the scene's buttons in line with the current step. OnSceneLoad picks the parts through
 * TutorialStates, then starts ActivateUI, which after a short wait restores the step, adds its
 * scene if needed, locks the buttons and frees the one the step names. Locking must come before
 * freeing, because SetButtonsInteraction also gathers the button list that
 * ActivateButtonFromTutorialList works on.
 */
#include "desktop/ui/tutorial/tutorial_canvas.h"

#include "core/edition/desktop_game.h"
#include "core/edition/desktop_profile.h"
#include "desktop/ui/tutorial/tutorial_progress.h"
#include "desktop/ui/tutorial/tutorila_activation.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"

namespace game {
namespace {

/// Behind everything in menus, on top of everything in play.
constexpr int kOrderInMenus = -90, kOrderInPlay = 501;
// In seconds. The second wait follows the first, so a scene is added on top no sooner than 0.5 s
// after ActivateUIElement.
constexpr float kStepDelay = 0.2f, kSceneDelay = 0.3f;

/// A step in a close-up or a minigame is played on top of the scene that it belongs to.
bool LiesOnTop(const std::string& scene) { return ContainsText(scene, "ZZ") || ContainsText(scene, "MG"); }

}  // namespace

DESCRIBE(TutorialCanvas, Component, FIELDS(tutorialProgress, activateTutorial, dontPlayTutorial, onlyFullTutorial),
         ACTIONS(TutorialStates, ActivateUIElement, SetSortingLayer, SetButtonsInteraction));

void TutorialCanvas::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  Owner().KeepAcrossLoads();
}

void TutorialCanvas::OnEnable() { Scenes::SceneLoaded().Connect(this, &TutorialCanvas::OnSceneLoad); }
void TutorialCanvas::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

Ref<TutorialProgress> TutorialCanvas::Steps() const { return ComponentOf<TutorialProgress>(tutorialProgress); }
Ref<TutorilaActivation> TutorialCanvas::Offer() const { return ComponentOf<TutorilaActivation>(activateTutorial); }
bool TutorialCanvas::IsStepPlayerShown() const { return tutorialProgress && tutorialProgress->IsActiveInHierarchy(); }

void TutorialCanvas::OnSceneLoad(const std::string& scene, LoadMode /*mode*/) {
  if (ContainsText(scene, "00")) {
    // The step player can outlast the move to a title scene along with this canvas, so its marks
    // have to be hidden here.
    if (IsStepPlayerShown()) Steps()->HideMarks();
    return SetSortingLayer(kOrderInMenus);
  }
  TutorialStates();
  ActivateUIElement();
  SetSortingLayer(kOrderInPlay);
}

void TutorialCanvas::TutorialStates() {
  const auto profile = DesktopProfile::Current();
  if (!profile) return;
  using enum TutorialState;
  // This flag wins over onlyFullTutorial. With only the latter set, UNDECIDED and SPECIAL both
  // become FULL, while a profile at DONTPLAY keeps its state and reaches the switch, which hides
  // both parts.
  if (dontPlayTutorial) {
    profile->tutorial = DONTPLAY;
    return ShowStepsOrOffer(false, false);
  }
  if (onlyFullTutorial && profile->tutorial != DONTPLAY) {
    profile->tutorial = FULL;
    return ShowStepsOrOffer(true, false);
  }
  switch (profile->tutorial) {
    case UNDECIDED:
      return ShowStepsOrOffer(false, true);
    case FULL:
    case SPECIAL:
      return ShowStepsOrOffer(true, false);
    case DONTPLAY:
      return ShowStepsOrOffer(false, false);
  }
}

void TutorialCanvas::ShowStepsOrOffer(bool steps, bool offer) const {
  const std::pair<Ref<Object>, bool> parts[] = {{tutorialProgress, steps}, {activateTutorial, offer}};
  // What goes, goes first, so that what stays has the last word on the buttons.
  for (const auto& [part, shown] : parts) {
    if (!shown) SetActiveIfSet(part, false);
  }
  for (const auto& [part, shown] : parts) {
    if (shown) SetActiveIfSet(part, true);
  }
}

void TutorialCanvas::ActivateUIElement() { StartRoutine(ActivateUI()); }

Routine TutorialCanvas::ActivateUI() {
  co_await Seconds(kStepDelay);
  if (IsStepPlayerShown()) {
    const Ref<TutorialProgress> steps = Steps();
    // A hidden circle means that the step's marks are not up, so the step is set up again from the
    // profile. A visible one is left alone.
    if (!steps->circle->IsActive()) steps->SetStartingValues();
    // The last step never brings a scene in: with five steps, indices 0 to 3 pass this test and 4
    // does not.
    if (Scenes::ActiveName() != steps->targetedScene && LiesOnTop(steps->targetedScene) &&
        steps->currentTutorialStep < Count(steps->tutorialSteps) - 1 && !tutorial::IsInMenuScene()) {
      co_await Seconds(kSceneDelay);
      // The step may have moved on meanwhile; the scene that comes in is the one it names now.
      const auto manager = DesktopGame::Current();
      // Both references are tested after the wait because either object may be gone by then, and
      // Find keeps a scene that is already loaded from being added twice.
      if (steps && manager && !Scenes::Find(steps->targetedScene)) manager->LoadSceneAdditive(steps->targetedScene);
    }
  }
  SetButtonsInteraction(false);
  ActivateButtonFromTutorialList();
}

void TutorialCanvas::SetSortingLayer(int value) {
  if (const auto canvas = Get<Canvas>()) canvas->order = value;
}

void TutorialCanvas::SetButtonsInteraction(bool state) {
  if (tutorial::IsInMenuScene()) return;
  // Gathered anew at each call outside menus, even when no tutorial is wanted and nothing gets
  // locked, since a load replaces the scene's buttons.
  buttons = FindAll<Button>();
  const auto profile = DesktopProfile::Current();
  if (!profile || !profile->WantsTutorial() || dontPlayTutorial) return;
  const Ref<TutorialProgress> steps = Steps();
  for (const Ref<Button>& button : buttons) {
    // The tutorial's own buttons are passed over, so that skipping stays possible while the rest
    // is locked.
    if (button->interactable != state && !(steps && steps->IsOwnButton(button))) button->interactable = state;
  }
}

void TutorialCanvas::ActivateButtonFromTutorialList() {
  const Ref<TutorialProgress> steps = Steps();
  if (buttons.empty() || !IsStepPlayerShown()) return;
  tutorial::Unlock(buttons, steps->currentObjectToInteract);
}

}  // namespace game
