// The steps of a tutorial, and what the step players of both editions do with them alike.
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

namespace tutorial {

/// Menus show no steps.
bool IsInMenuScene();
/// Shows `mark` over the object of that name, moved by `offset`. False, and nothing shown, when there is none.
bool PutAround(Object& mark, const std::string& name, Vec3 offset);
/// Whether one of the steps waits for the object of that name.
bool HasStepFor(const std::vector<TutorialStep>& steps, const std::string& name);
/// Lets the first of the buttons that bears that name work again.
void Unlock(const std::vector<Ref<Button>>& buttons, const std::string& name);
/// Looks every 0.1 s at the step that `current` gives, as long as that waits for an object to go. Once it has gone,
/// in the step's scene, the step waits no more and `onMet` runs.
Routine AwaitDisappearance(std::function<TutorialStep*()> current, std::function<void()> onMet);

}  // namespace tutorial
}  // namespace game
