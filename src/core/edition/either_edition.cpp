/*
 * Picks the manager anew on each call, with the desktop one taking precedence, so callers need not
 * keep track of the edition.
 */
#include "core/edition/either_edition.h"

#include "core/launch/game_manager_mobile.h"

namespace game::edition {
namespace {

// The chore is a generic lambda compiled once for each manager type, so both need a member of the
// name it uses.
template <class Chore>
void WithManager(Chore chore) {
  if (const auto desktop = DesktopGame::Current()) {
    chore(*desktop);
  } else if (const auto mobile = GameManagerMobile::Instance()) {
    chore(*mobile);
  }
}

}  // namespace

void LoadScene(const std::string& sceneName) {
  // Written out because the two managers take different arguments for this call.
  if (const auto desktop = DesktopGame::Current()) {
    desktop->LoadScene(sceneName, "");
  } else if (const auto mobile = GameManagerMobile::Instance()) {
    mobile->LoadScene(sceneName, true, true);
  }
}

void LoadSceneAdditive(const std::string& sceneName) {
  WithManager([&](auto& manager) { manager.LoadSceneAdditive(sceneName); });
}

void UnloadScene(const std::string& sceneName) {
  WithManager([&](auto& manager) { manager.UnloadScene(sceneName); });
}

void DestroyAtEndOfFrame(Ref<Object> obj) {
  WithManager([&](auto& manager) { manager.Destroy(obj); });
}

HiddenObjectVisit* ActiveHoInfo() {
  HiddenObjectVisit* visit = nullptr;
  // Points into the manager's own map, so changes made through it are seen there.
  WithManager([&](auto& manager) { visit = &*manager.activeHoInfo; });
  return visit;
}

}  // namespace game::edition
