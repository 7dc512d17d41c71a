#include "desktop/ui/title/user_profile_button.h"

#include "desktop/ui/diary/diary_control.h"
#include "desktop/ui/hud/ui_manager.h"
#include "desktop/ui/map/map_control.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/widgets/control.h"

namespace game {

DESCRIBE(UserProfileButton, Component, ACTIONS(OnSelectedUserProfile));

namespace {

/// The map and the diary read the new profile's files only after it has become the current one.
constexpr float kMapDelay = 0.1f;

}  // namespace

void UserProfileButton::OnStart() {
  OnClick(Get<Button>(), this, [this] { OnSelectedUserProfile(); });
}

void UserProfileButton::OnSelectedUserProfile() {
  const auto menu = MainMenu_UI::Instance();
  if (!menu) return;
  if (menu->deleteProfileButton) menu->deleteProfileButton->interactable = true;
  menu->MakeCurrent(Name());
}

Routine UserProfileButton::LateMapUpdate() {
  co_await Seconds(kMapDelay);
  if (const Ref<MapControl> map = *UIManager::Map) map->LoadStatesAndLoctions();
  if (const auto diary = DiaryControl::Instance()) diary->SetLists();
}

}  // namespace game
