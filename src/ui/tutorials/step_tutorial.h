#pragma once

#include "core/game.h"

namespace game {

struct TutorialStep {
  std::string description;
  /// The item, zone or button that the player must use, and that is circled after `wateTime`.
  std::string tutorialItemName;
  float wateTime = 0;
  Vec3 offset{0};

  /// A tap anywhere in the scene of exactly that name ends it.
  bool clickToContinue = false;
  std::string inScene;

  /// A second circle, around `targetItem`.
  bool additionalCircle = false;
  std::string targetItem;
  float wateTimeForAdditionaCircle = 0;
  Vec3 offsetForAdditionalCircle{0};
  bool offsetDescriptionWindow = false;
  Vec3 offsetForDescriptionWindow{0};

  /// With both flags it ends once `itemToCheck` is gone, in a scene whose name holds `sceneOfTargetedItem`.
  bool addionalCondition = false, onDestroy = false;
  std::string itemToCheck, sceneOfTargetedItem;
};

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
  Routine CheckForAdditionalCondition();

  int currentTutorialStep = 0;
  std::vector<Ref<Button>> buttons;
  RoutineHandle graphic;
};

}  // namespace game
