#pragma once

#include "ui/tutorials/tutorial_step.h"

namespace game {

/// Explains a scene step by step, with a circle around what to use and a few words beside it. Both editions have one.
class StepTutorial : public Component {
 public:
  std::vector<TutorialStep> tutorialSteps;
  Ref<Object> mask, circle, additionalCircle, descriptionWindow, clickToContinue;
  Ref<Text> descriptionText;

  bool isPlaying = false;
  /// Items and zones take a tap only when they bear this name.
  std::string currentObjectToInteract;

  /// From the step at which it last stood.
  void PlayTutorial();
  /// Ends the current step.
  void SetTutorialStep();
  bool IsTutorialItem(const std::string& itemName) const;

 protected:
  void OnUpdate() override;

 private:
  TutorialStep& Step() { return tutorialSteps.at(currentTutorialStep); }
  void SetStartingValues();
  void SetButtonsInteraction(bool state);
  void ActivateButtonFromTutorialList() const;
  Routine SetTutorialGraphic();
  void PositionTutorialGraphicElements(const TutorialStep& step) const;

  int currentTutorialStep = 0;
  std::vector<Ref<Button>> buttons;
  RoutineHandle graphic;
};

}  // namespace game
