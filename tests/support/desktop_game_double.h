#pragma once

#include "core/edition/desktop_game.h"

namespace support {

/// The desktop game manager's calls, each doing nothing. A test's double overrides those that it watches.
class QuietDesktopGame : public game::DesktopGame {
 public:
  void LoadScene(const std::string&, const std::string&) override {}
  void LoadSceneAdditive(const std::string&) override {}
  void UnloadScene(const std::string&) override {}
  void Destroy(engine::Ref<engine::Object>) override {}
  void AddTriggerToActivate(const std::string&, const std::string&) override {}
  void AddTriggerToDestroy(const std::string&, const std::string&) override {}
  void AddObjectToDestroy(const std::string&, const std::string&) override {}
};

}  // namespace support
