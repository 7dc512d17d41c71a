// A room of the desktop edition as the interface's tests need it: the lasting managers with the interface under them.
#pragma once

#include "support/player.h"

namespace support {

/// The scene's text: the managers with the interface among their settings, a camera, the item kit and an audio
/// manager, then `objects`. The difficulty's timings are those that the title menu gives a casual player.
inline std::string InterfaceRoom(std::string_view objects = "") {
  return fmt::format(R"(objects:
  - use: desktop/managers
    children:
      - name: Settings
        children:
          - {{name: Difficulty, DifficultySystem: {{difficulty: casual, hintRechargeTime: 5, glimmeringInterval: 5}}}}
          - {{use: desktop/interface}}
  - use: kit/camera
  - use: kit/items
  - use: audio/manager
{})",
                     objects);
}

/// Straight into such a room named `name`; the rooms named in `others` are there to go to.
inline Player InInterfaceRoom(const std::string& name, std::string_view objects = "",
                              const std::vector<std::string>& others = {}) {
  Setup setup{.edition = "desktop", .bare = true};
  setup.files["scenes/" + name + ".yaml"] = InterfaceRoom(objects);
  for (const std::string& other : others) setup.files["scenes/" + other + ".yaml"] = InterfaceRoom();
  return Player::In(name, std::move(setup));
}

/// Until the fade from black with which every scene begins is over.
inline void WaitForFadeIn(Player& player) { player.Wait(0.3f); }

}  // namespace support
