/*
 * Readies an optional video at start and unloads the active scene on exit; without a game manager,
 * exit does nothing.
 */
#include "desktop/progress/scripts/fence.h"

#include "desktop/progress/game_manager.h"
#include "engine/media/video_player.h"

namespace game {

DESCRIBE(Fence, Component, FIELDS(video), ACTIONS(OnExit));

void Fence::OnStart() {
  if (video) video->Prepare();
}

void Fence::OnExit() {
  if (const auto manager = GameManager::Instance()) manager->UnloadScene(Scenes::ActiveName());
}

}  // namespace game
