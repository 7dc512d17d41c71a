#pragma once

#include "core/game.h"

namespace game {

/// Starts the memory game that can stand in for the search of a hidden-object scene, from the interface's pairs
/// button, which the scene wires to it. It outlasts scene loads.
class MinigamesController : public Component, public Single<MinigamesController> {
 public:
  /// The hidden-object scenes that have a memory game, and at the same place the scene of each one's game.
  std::vector<std::string> HoScenes;
  std::vector<std::string> minigames;

  /// Deals a pair for each thing that is still hidden in the active scene. A scene without a game changes nothing.
  void OnButtonClick();

 private:
  void OnCreate() override;
};

}  // namespace game
