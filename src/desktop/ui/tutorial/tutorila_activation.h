#pragma once

#include "core/game.h"

namespace engine {
class Toggle;
}

namespace game {

/// The panel that asks a new player whether to play the whole tutorial, only its special features, or none.
class TutorilaActivation : public Component {
 public:
  Ref<Toggle> fullTutorialToggle;
  Ref<Toggle> specialFeaturesToggle;
  Ref<Button> playTutorialButton;
  Ref<Button> dontPlayTutorialButton;

  /// As the toggles say; with neither on, nothing happens.
  void PlayTutorial();
  void DontPlayTutorial();
  /// Marks the profile as done with the tutorial, and saves it.
  static void StopTutorial();

 private:
  void OnStart() override;
};

}  // namespace game
