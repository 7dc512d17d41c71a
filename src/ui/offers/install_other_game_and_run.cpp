/*
 * Puts the offered game's picture on the panel when it is created and wires its two buttons, one
 * to hide the panel and one to open the game's link.
 */
#include "ui/offers/install_other_game_and_run.h"

#include "engine/services/installed_apps.h"
#include "engine/services/links.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

namespace game {

DESCRIBE(InstallOtherGameAndRun, Component,
         FIELDS(gameURL, gameSprite, gameImage, panel, closeInstalOtherGameButton, installOtherGame),
         ACTIONS(CloseInstalOtherGameAndRun, InstallOtherGame, IsAppInstalled, getPackageManager,
                 getLaunchIntentForPackage));

void InstallOtherGameAndRun::OnCreate() {
  gameImage->sprite = gameSprite;
  closeInstalOtherGameButton->onClick.AddListener(this, [this] { CloseInstalOtherGameAndRun(); });
  installOtherGame->onClick.AddListener(this, [this] { InstallOtherGame(); });
}

void InstallOtherGameAndRun::InstallOtherGame() const {
  // Without a link the press does nothing and the panel stays open.
  if (!gameURL.empty()) OpenLink(gameURL);
}

// A std::runtime_error from the query is logged and counts as not installed, so the caller still
// gets an answer.
bool InstallOtherGameAndRun::IsAppInstalled(const std::string& bundleID) {
  LogInfo(" ********LaunchOtherApp ");
  try {
    return InstalledApps::Get().CanLaunch(bundleID);
  } catch (const std::runtime_error& error) {
    LogError("exception{}", error.what());
    return false;
  }
}

}  // namespace game
