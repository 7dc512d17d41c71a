#pragma once

#include <gmock/gmock.h>

#include "engine/essentials.h"
#include "engine/run.h"
#include "engine/scene/scenes.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace support {

/// A bare run on a few files given inline, for tests of the engine's own rules. Tests of the game use Player.
class Stage {
 public:
  static constexpr float kFrame = 1.f / 60;

  /// The text of each file by its path within the content.
  explicit Stage(std::map<std::string, std::string> files = {});

  void Step(int frames = 1) {
    while (frames-- > 0) run->Step(kFrame);
  }
  void Load(const std::string& scene, engine::LoadMode mode = engine::LoadMode::Single) {
    engine::Scenes::Load(scene, mode);
    Step();
  }

  /// Quits, and starts a new run on the same content and data folder.
  void Restart();

  TemporaryFolder folder;
  std::shared_ptr<const engine::Content> content;
  std::optional<engine::Run> run;
};

}  // namespace support
