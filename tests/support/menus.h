#pragma once

#include "core/launch/game_manager_mobile.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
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

/// In every shape of window, the panel lies over none of the others.
inline void ExpectClearOf(Player& player, std::string_view panel, std::initializer_list<std::string_view> others) {
  for (const engine::Resolution window : {engine::Resolution{1280, 720}, {960, 720}, {1584, 720}}) {
    player.host.window.size = window;
    player.Step(3);
    player.Screenshot(
        fmt::format("{}-{}", testing::UnitTest::GetInstance()->current_test_info()->name(), window.width));
    const engine::Rect area = OnScreen(*Find<engine::Widget>(panel));
    for (const std::string_view other : others)
      EXPECT_FALSE(area.Overlaps(OnScreen(*Find<engine::Widget>(other)))) << other << " at " << window.width;
  }
}

/// Until the scene is set up and in view.
inline void Arrive(Player& player, const std::string& scene) {
  player.WaitForScene(scene);
  player.WaitUntil([] { return !game::GameManagerMobile::IsLoadingScene(); });
}

}  // namespace support
