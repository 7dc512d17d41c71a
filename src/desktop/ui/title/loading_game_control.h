#pragma once

#include "core/game.h"

namespace game {

/// Starts the game from the title's play button: on a profile's first play it asks for the difficulty first, then it
/// shows the loading screen and goes to the profile's last scene behind a fade.
class LoadingGameControl : public Component {
 public:
  Ref<Button> playGameButton;
  /// The play button of the panel that asks for the difficulty.
  Ref<Button> difficultyPlayButton;
  /// Hidden until a load begins.
  Ref<Object> loadingScreen;
  Ref<Image> fillAmmountImage;

  void PlayBtnCheck();
  /// `isFromDifficulty`: the player has just chosen the difficulty, which is stored first.
  void LoadFirstScene(const std::string& scene, bool isFromDifficulty);

 private:
  void OnStart() override;

  Routine LoadGame();
  /// Gives the menu back when the profile's scene cannot be found.
  void GiveUp(const std::string& scene);
};

}  // namespace game
