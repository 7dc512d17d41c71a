#pragma once

#include "core/game.h"

namespace game {

class SkipMinigame;

/// A coin of the memory game, which turns when it is pressed.
class MinigameItem : public Component {
 public:
  /// On the object named "SkipMinigame".
  Ref<SkipMinigame> game;

 private:
  void OnCreate() override;
  void OnPointerDown() override;
};

}  // namespace game
