#include "desktop/progress/scripts/finished.h"

#include "desktop/progress/game_manager.h"

namespace game {

DESCRIBE(Finished, Component);

namespace {

/// Part of every name that the watched children carry while any is left ("Item", "item").
constexpr std::string_view kWatched = "tem";

}  // namespace

void Finished::OnFixedUpdate() {
  if (closing || Owner().ChildCount() == 0 || ContainsText(Owner().Child(0)->Name(), kWatched)) return;
  closing = true;
  StartRoutine(CloseScene());
}

Routine Finished::CloseScene() {
  co_await EndOfFrame();
  // Through the manager, so that the trackers of the scene beneath hear of it and take up their orders again.
  if (const auto manager = GameManager::Instance()) {
    manager->UnloadScene(Scenes::ActiveName());
  } else {
    Scenes::Unload(Scenes::ActiveName());
  }
}

}  // namespace game
