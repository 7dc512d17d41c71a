#pragma once

#include "core/game.h"
#include "engine/scene/scenes.h"

namespace game {

class TutorialProgress;
class TutorilaActivation;

/// The tutorial's canvas, which outlasts scene loads. After each load it offers the tutorial or shows its step, and
/// while a tutorial runs it lets no button work but the one that the step waits for.
class TutorialCanvas : public Component, public Single<TutorialCanvas> {
 public:
  /// Carries the step player.
  Ref<Object> tutorialProgress;
  /// The panel that offers the tutorial.
  Ref<Object> activateTutorial;
  /// Nobody plays the tutorial.
  bool dontPlayTutorial = false;
  /// Everybody plays the full tutorial, without being asked.
  bool onlyFullTutorial = false;

  void OnSceneLoad(const std::string& scene, LoadMode mode);
  /// Shows the offer or the step player, as the profile wants.
  void TutorialStates();
  /// Shows the step again a moment later, brings its scene in when it lies on top of another, and locks the buttons.
  void ActivateUIElement();
  void SetSortingLayer(int value);
  /// False locks every button of the loaded scenes, bar the tutorial's own; true lets them all work again.
  void SetButtonsInteraction(bool state);
  void ActivateButtonFromTutorialList();

  Ref<TutorialProgress> Steps() const;
  Ref<TutorilaActivation> Offer() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine ActivateUI();
  bool IsStepPlayerShown() const;
  void ShowStepsOrOffer(bool steps, bool offer) const;

  std::vector<Ref<Button>> buttons;
};

}  // namespace game
