#pragma once

#include "core/game.h"

namespace game {

class VideoSubtitles;

/// The title menu.
class MainMenuMobile : public Component, public Single<MainMenuMobile> {
 public:
  std::shared_ptr<VideoClip> introVideo;
  Ref<VideoSubtitles> introVideoSubtitles;
  Ref<Object> facebookLoginButton, mobileButtonsObject, standaloneButtonsObject;
  Ref<Object> newGamePanel, chooseDifficultyPanel;

  static void Play();
  static void FacebookLogin();
  /// Asks first only when a game is in progress.
  void ShowNewGameDialogue() const;
  void CloseNewGameDialogue() const;
  void ShowChooseDifficultyPanel() const;
  void CloseChooseDifficultyPanel() const;
  /// Starts a new game at that difficulty.
  void SelectDifficulty(int index) const;
  static void StartNewGame();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace game
