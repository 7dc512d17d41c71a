/*
 * Launches the game in the "sounds" scene with two small template files laid over the sample
 * content, and leaves the cutscene "picnic/play" ready to run. A test first trims the steps with
 * Keep, then calls Start, then Watch, which plays on until the log says that the cutscene has
 * finished. The log is therefore the link between the running game and HasEnded.
 */
#pragma once

#include "core/launch/game_manager_mobile.h"
#include "engine/content/assets.h"
#include "meta/days/days_controller.h"
#include "story/cutscenes/cutscene_player.h"
#include "story/cutscenes/cutscene_sequence.h"
#include "support/log_watch.h"
#include "support/player.h"

namespace game {

/// The sample play "picnic" as the cutscene that follows the first of two tasks.
class Picnic {
 public:
  // Declared before `play` because members are initialised in this order: the game has to be
  // running when the asset is looked up.
  support::Player player = support::Player::In("sounds", {.files = Files()});
  const std::shared_ptr<Cutscene> play = FindAsset<Cutscene>("picnic/play");

  Picnic() {
    GameManagerMobile& manager = *GameManagerMobile::Instance();
    manager.mainScene = "cutscene";
    manager.loadingScreen = false;
    manager.LoadScene("cutscene", false, false);
    player.WaitUntil([] { return Days().currentTaskID == 1 && !CutscenePlayer::IsRunning(); });
    FindObject("Begin")->SetActive(false);
    play->taskToActivate = {1, 2};
    // HasEnded searches the whole log, so lines from the set-up must not count towards the play.
    support::ClearLog();
  }

  static DaysController& Days() { return *DaysController::Instance(); }
  static CutscenePlayer& Cutscenes() { return *CutscenePlayer::Instance(); }
  static bool HasEnded() { return support::Logged("Cutscene Finished"); }

  /// Leaves only those of the sample's steps, in that order.
  void Keep(std::initializer_list<int> steps) const {
    // Taking the old list out first lets steps be dropped, repeated or reordered. A second Keep
    // counts positions in the shortened list, and `at` throws for a position beyond it.
    const auto all = std::exchange(play->sequences, {});
    for (const int step : steps) play->sequences.push_back(all.at(step));
  }

  void Start() const {
    Days().ValidateTask(1, 1)->taskState = LevelsController::TaskState::done;
    Days().PlayTaskCutscene(false);
  }

  /// Reads on and confirms the building, for that long or until `done`.
  void Watch(float seconds, const std::function<bool()>& done = HasEnded) {
    // The time limit runs on the game's own clock, and `done` is asked before each round, so
    // nothing more is tapped once it holds.
    for (const double end = Time::Now() + seconds; Time::Now() < end && !done(); player.Step(3)) {
      for (const char* target : {"Chooser/Choice0", "Chooser/Confirm", "Story/Dialogue/Dialogue"}) {
        if (player.CanTap(target)) player.Tap(target);
      }
    }
  }

 private:
  static std::map<std::string, std::string> Files() {
    return {{"templates/managers/tutorials.yaml", "name: NoTutorials"}, {"templates/managers/levels.yaml", R"(
use: meta/levels
LevelsController: {levelsList: [{levelName: sounds}]}
children:
  - name: Days
    DaysController: {firstCutscene: {cutsceneFocusDuration: 0}, daysList: [.]}
    Day:
      tasks:
        - repeat: 2
          item: {taskID: $(i + 1), taskSpriteAtlas: tasks, taskSpriteName: key, taskLevel: {levelName: sounds}, taskFinishedCutscene: picnic/play}
)"}};
  }
};

// Unscoped, so that the names convert to the int positions that Keep takes, from kTakeBasket as 0
// to kGoHome as 9.
enum PicnicStep { kTakeBasket, kPan, kWalk, kRun, kTalk, kBuild, kLater, kTurn, kWave, kGoHome };

}  // namespace game
