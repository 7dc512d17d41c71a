#pragma once

#include "core/game.h"

namespace game {

/// Shows its first child only while its own scene is the active one: the arrows of a room must neither be seen nor be
/// clicked while a close-up or a puzzle lies over the room.
class OwnSceneOnly : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { Follow(); }

  void Follow() const;
};

}  // namespace game
