#pragma once

#include "core/game.h"

namespace game {

/// Closes the scene on top once the name of its first child lacks "tem". The items are its first children; when the
/// last of them has been taken, whatever follows them comes first.
class Finished : public Component {
 private:
  void OnFixedUpdate() override;
  Routine CloseScene();

  bool closing = false;
};

}  // namespace game
