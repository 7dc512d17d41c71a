/*
 * Loads the memory game that belongs to the active scene on top of it and tells SkipMinigame how
 * many pairs to deal. It then disables the pairs button, which SkipMinigame enables again when it
 * is destroyed.
 */
#include "desktop/ui/pairs/minigames_controller.h"

#include "core/launch/game_manager_mobile.h"
#include "desktop/progress/game_manager.h"
#include "desktop/ui/hud/ui_manager.h"
#include "desktop/ui/pairs/skip_minigame.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "interaction/hidden_objects/ho_behaviour.h"

namespace game {

DESCRIBE(MinigamesController, Component, FIELDS(HoScenes, minigames), ACTIONS(OnButtonClick));

void MinigamesController::OnCreate() {
  // Only the copy that becomes the instance is kept across loads; a second one is destroyed.
  if (ClaimInstance(SecondCopy::DestroyObject)) Owner().KeepAcrossLoads();
}

void MinigamesController::OnButtonClick() {
  const auto found = std::ranges::find(HoScenes, Scenes::ActiveName());
  if (found == HoScenes.end()) return;
  const int index = static_cast<int>(found - HoScenes.begin());
  // The two lists run in parallel: the scene at index 2 of HoScenes needs an entry at index 2 of
  // minigames.
  if (!HasIndex(minigames, index)) return LogError("{} names no memory game for {}", Whereabouts(), *found);
  if (const auto manager = GameManager::Instance()) {
    manager->LoadSceneAdditive(minigames[index]);
  } else if (const auto mobile = GameManagerMobile::Instance()) {
    mobile->LoadSceneAdditive(minigames[index]);
  }
  SkipMinigame::counter = 0;
  // SkipMinigame reads this number when it starts and deals twice as many coins.
  SkipMinigame::NumberOfPairs = HoBehaviour::HoItemsNumber();
  if (const auto hud = UIManager::Instance(); hud && hud->PairsButton) {
    if (const auto button = hud->PairsButton->Get<Button>()) button->SetEnabled(false);
  }
}

}  // namespace game
