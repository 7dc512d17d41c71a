#pragma once

#include "ui/tutorials/step_tutorial.h"

namespace game {

/// The step tutorial with which a mobile minigame can explain itself.
class TutorialProgressMobile : public StepTutorial, public Single<TutorialProgressMobile> {
  void OnCreate() override;
};

}  // namespace game
