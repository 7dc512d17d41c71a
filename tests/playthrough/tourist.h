#pragma once

#include "meta/days/days_controller.h"
#include "support/player.h"

namespace support {

/// Gets through the mobile edition's story by input alone: reads every line, answers every panel, and skips the
/// puzzles. When energy or skips run out, it watches a video for more.
class Tourist {
 public:
  explicit Tourist(Player& player) : player(player) {}

  /// The skip button of a cutscene is pressed as soon as it shows.
  bool skipsCutscenes = false;

  /// From the splash to the title, through the terms if they are asked for.
  void ReachTitle();
  /// From the title to the map's buttons.
  void Enter();
  /// From the map into the current task, until it can be played.
  void StartTask();
  void SkipPuzzle();
  /// From a won puzzle, through its cutscene, to the map's buttons or the end of the story.
  void GoHome();
  /// The last three in a row.
  void PlayTask();
  /// Answers whatever comes up meanwhile.
  void CarryOnUntil(const std::function<bool()>& condition);

  static const game::TaskData& CurrentTask() { return *game::DaysController::Instance()->CurrentTask(); }
  static bool StoryIsOver() { return IsShown("ToBeContinued"); }

 private:
  /// Carries on until it has held for a moment: lessons, the daily reward and the sale wait for quiet.
  void SettleOn(const std::function<bool()>& condition);
  void AnswerPrompt();
  /// Also checks that every label in sight has a text in the player's language.
  void Tap(const Target& target);
  /// From a panel that offers the shop.
  void WatchVideo(const char* accept, const char* video);

  Player& player;
  int picturesTaken = 0;
};

}  // namespace support
