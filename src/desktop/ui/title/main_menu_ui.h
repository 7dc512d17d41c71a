#pragma once

#include "core/game.h"

namespace game {

/// The desktop title menu: profiles, options, difficulty and extras. There is one only in the title scene.
class MainMenu_UI : public Component, public Single<MainMenu_UI> {
 public:
  /// Opens the difficulty panel; its child text names the level in capitals.
  Ref<Button> difficutlyButton;

  /// Adds an entry for a profile found on disk.
  void LoadStartingProfiles(const std::string& profileName);

  /// As the options toggle last set it.
  bool isCustomCursor = false;
};

}  // namespace game
