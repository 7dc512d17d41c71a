#pragma once

#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "support/menus.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {

using namespace support;
using Menu = GameManagerMobile::Menu;
using testing::ElementsAre;
using testing::IsEmpty;

/// The map's display over a plain picture, without a story to get in the way.
class OnTheMap : public testing::Test {
 protected:
  OnTheMap() { ShowDisplay(); }

  static void ShowDisplay() {
    GameManagerMobile::Instance()->mainScene = "test";
    Hub()->ShowMainSceneUI();
  }
  static Ref<UIManagerMobile> Hub() { return UIManagerMobile::Instance(); }
  static Ref<GameResources> Wallet() { return GameResources::Instance(); }

  void OpenPage(const std::string& button) {
    TapSoon(player, "OpenPause");
    TapSoon(player, button);
  }

  /// In every shape of window, no text is missing and every button is on the screen.
  void Inspect(const std::string& panel);

  Player player = Player::InYaml(R"(
  - use: kit/camera
  - {name: Town, scale: 1.2, SpriteRenderer: {sprite: places/garden}, SceneController: {isMainScene: true}}
)");
};

}  // namespace game
