#pragma once

#include "core/launch/game_manager_mobile.h"
#include "engine/widgets/text.h"
#include "support/player.h"

namespace support {

inline const std::vector<game::GameManagerMobile::Menu>& OpenMenus() { return *game::GameManagerMobile::menues; }
inline std::string TextOf(std::string_view name) { return Find<engine::Text>(name)->text; }

/// Taps as soon as it can be reached, then lets panels settle.
inline void TapSoon(Player& player, const Target& target) {
  player.WaitFor(target);
  player.Tap(target);
  player.Wait(0.3f);
}

/// Until the scene is set up and in view.
inline void Arrive(Player& player, const std::string& scene) {
  player.WaitForScene(scene);
  player.WaitUntil([] { return !game::GameManagerMobile::IsLoadingScene(); });
}

}  // namespace support
