#pragma once

#include "core/game.h"

namespace game {

/// The fence close-up: its video is made ready as the scene starts, and leaving goes back to the scene beneath.
class Fence : public Component {
 public:
  Ref<VideoPlayer> video;

  /// Unloads the active scene through the game manager, so that the trackers beneath take up their orders.
  void OnExit();

 private:
  void OnStart() override;
};

}  // namespace game
