/*
 * Launches the game on content written inline and gives tests the steps of a player's day. The run
 * begins in the scene "hall", so a test calls Enter to reach the map, both at first and after
 * Relaunch. From there StartCurrentTask opens the chore and WinAndClaim finishes it; AwaitMap then
 * lets the map settle before the next step.
 */
#pragma once

#include "core/launch/game_manager_mobile.h"
#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "meta/days/days_controller.h"
#include "meta/energy/energy_system.h"
#include "minigames/framework/minigame.h"
#include "story/cutscenes/cutscene_player.h"
#include "support/player.h"

namespace support {

/// The mobile game on a small story of its own: a map, "town", with two building slots, and eight tasks over two days.
/// Every task is the scene "chore", which is won by a tap on "Goal". The story ends after the second task of day 2.
class Town : public testing::Test {
 protected:
  explicit Town(engine::DateTime clock = support::Setup().clock)
      : player(Player::In("hall", {.files = Files(), .clock = clock})) {}

  // These four look their instance up at each call, as Relaunch starts the game again. They do not
  // check for null, so the game's managers must be loaded.
  static game::Profile& Saved() { return *game::XmlLoader::profile; }
  static game::DaysController& Days() { return *game::DaysController::Instance(); }
  static game::EnergySystem& Energy() { return *game::EnergySystem::Instance(); }
  static game::GameResources& Wallet() { return *game::GameResources::Instance(); }

  void AwaitMap() {
    player.WaitForScene("town");
    // The scene alone is not enough: the load may still be ending and a cutscene running over the
    // map.
    player.WaitUntil([] { return !game::GameManagerMobile::IsLoadingScene() && !game::CutscenePlayer::IsRunning(); });
    player.Step(3);
  }

  void Enter() {
    const auto manager = game::GameManagerMobile::Instance();
    // The main scene is where a minigame leads back to, so it is set along with the first load.
    manager->mainScene = "town";
    manager->LoadScene("town", false, false);
    AwaitMap();
  }

  /// Quits, and comes back after that many hours.
  void Relaunch(double hours = 0) {
    player.Quit();
    // The clock moves between quitting and restarting, so the hours pass while the game is closed;
    // 1.5 hours are 5400 seconds.
    engine::WallClock::Advance(hours * 3600);
    player.Restart("hall");
  }

  void StartCurrentTask() {
    player.Tap("OpenPlay");
    player.WaitFor("PlayEasy");
    player.Tap("PlayEasy");
  }

  // Returns right after the tap on Claim, without waiting for the map.
  void WinAndClaim() {
    for (const char* step : {"Goal", "Won/Sheet/Claim"}) {
      player.WaitFor(step);
      player.Tap(step);
    }
  }

  Player player;

 private:
  // The tasks are chained by their finishing cutscenes: Chore 1 activates task 2 of day 1, Chore 2
  // activates task 1 of day 2, and Errand 1 activates Errand 2. Errand 2 has activateTask false,
  // so the chain stops there, and the four hard tasks after it are never activated by it.
  static std::map<std::string, std::string> Files() {
    return {{"scenes/hall.yaml", "objects: [{name: Stairs}]"},
            {"templates/managers/levels.yaml", R"(
use: meta/levels
LevelsController: {levelsList: [{levelName: hall}, {levelName: chore}]}
children: [{use: test_days}])"},
            {"templates/managers/tutorials.yaml", "name: NoTutorials"},
            {"templates/test_days.yaml", R"(
DaysController:
  firstCutscene: {cutsceneFocusDuration: 0, sequences: [{cameraSettings: {cameraEndPos: [2, 0, -20], cameraMoveDuration: 0.2}}]}
  daysList: [./*]
children:
  - name: Monday
    Day:
      tasks:
        - each: [{id: 1, day: 1, next: 2}, {id: 2, day: 2, next: 1}]
          item:
            {taskID: $id, taskText: Chore $id, taskSpriteAtlas: tasks, taskSpriteName: key, taskLevel: {levelName: chore},
             taskFinishedCutscene: {cutsceneFocusDuration: 0, taskToActivate: {dayID: $day, taskID: $next}, sequences: [{}]}}
  - name: Tuesday
    Day:
      dayId: 2
      tasks:
        - each: [{id: 1, more: true}, {id: 2, more: false}]
          item:
            {taskID: $id, taskText: Errand $id, taskSpriteAtlas: tasks, taskSpriteName: bread, taskLevel: {levelName: chore},
             taskFinishedCutscene: {cutsceneFocusDuration: 0, activateTask: $more, taskToActivate: {dayID: 2, taskID: 2}, sequences: [{}]}}
        - {repeat: 4, item: {taskID: $(i + 3), taskLevel: {levelName: chore, difficulty: hard}}})"},
            {"scenes/town.yaml", R"(
objects:
  - use: map/camera
  - {name: Registry, SceneController: {isMainScene: true}}
  - {name: Cutscenes, CutscenePlayer: {}}
  - name: Plots
    BuildSystem: {offsetOnFocus: [0, 0, -20]}
    children:
      - {use: map/building_slot, name: Cottage, with: {id: 1}, position: [0, 1, 0], BuildingSlotInfo: {isEditable: true, part: [Garden]}}
      - {use: map/building_slot, name: Garden, with: {id: 2, before: 🪨, first: 🌷, second: 🌹, third: 🌾}, position: [2, 1, 0]})"},
            {"scenes/chore.yaml", R"(
objects:
  - {use: kit/minigame, Minigame: {showDescription: false}}
  - {name: Goal, BoxCollider: {}, EventTrigger: {pointerClick: {on: Minigame, call: Minigame.SetFinished, with: true}}})"}};
  }
};

}  // namespace support
