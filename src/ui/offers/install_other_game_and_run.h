#pragma once

#include "core/game.h"

namespace game {

/// A panel that offers a single other game.
class InstallOtherGameAndRun : public Component {
 public:
  std::string gameURL;
  std::shared_ptr<Sprite> gameSprite;
  Ref<Image> gameImage;
  Ref<Object> panel;
  Ref<Button> closeInstalOtherGameButton, installOtherGame;

  void CloseInstalOtherGameAndRun() const { panel->SetActive(false); }
  /// Opens the game's page.
  void InstallOtherGame() const;
  static bool IsAppInstalled(const std::string& bundleID);
  static void getPackageManager() { LogInfo("getPackageManager"); }
  static void getLaunchIntentForPackage() { LogInfo("getLaunchIntentForPackage"); }

 private:
  void OnCreate() override;
};

}  // namespace game
