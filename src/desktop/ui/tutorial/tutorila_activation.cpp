/*
 * Keeps the player's choice about the tutorial in the profile and closes the panel once it is
 * made. Each button leads to a handler that sets the profile's tutorial state, saves it, switches
 * the canvas's progress object on or off, and hides this panel.
 */
#include "desktop/ui/tutorial/tutorila_activation.h"

#include "core/edition/desktop_profile.h"
#include "desktop/ui/tutorial/tutorial_canvas.h"
#include "engine/widgets/control.h"

namespace game {

DESCRIBE(TutorilaActivation, Component,
         FIELDS(fullTutorialToggle, specialFeaturesToggle, playTutorialButton, dontPlayTutorialButton),
         ACTIONS(PlayTutorial, DontPlayTutorial));

void TutorilaActivation::OnStart() {
  OnClick(playTutorialButton, this, [this] { PlayTutorial(); });
  OnClick(dontPlayTutorialButton, this, [this] { DontPlayTutorial(); });
}

void TutorilaActivation::StopTutorial() {
  const auto profile = DesktopProfile::Current();
  if (!profile) return;
  profile->tutorial = TutorialState::DONTPLAY;
  profile->SaveAsLastPlayed();
}

void TutorilaActivation::PlayTutorial() {
  const auto isOn = [](const Ref<Toggle>& toggle) { return toggle && toggle->isOn; };
  const auto profile = DesktopProfile::Current();
  if (!profile || (!isOn(fullTutorialToggle) && !isOn(specialFeaturesToggle))) return;
  // The full tutorial wins when both toggles are on.
  profile->tutorial = isOn(fullTutorialToggle) ? TutorialState::FULL : TutorialState::SPECIAL;
  const auto canvas = TutorialCanvas::Instance();
  if (canvas) canvas->SetButtonsInteraction(true);
  profile->SaveAsLastPlayed();
  // By the time this object wakes, the profile already holds the new choice.
  if (canvas) SetActiveIfSet(canvas->tutorialProgress, true);
  Owner().SetActive(false);
}

void TutorilaActivation::DontPlayTutorial() {
  // Without a profile nothing is saved, but the panel still closes.
  StopTutorial();
  if (const auto canvas = TutorialCanvas::Instance()) SetActiveIfSet(canvas->tutorialProgress, false);
  Owner().SetActive(false);
}

}  // namespace game
