#pragma once

#include "core/game.h"

namespace game {

/// A thing with a line of description. A click with an empty hand shows the line in the interface's description bar
/// for a few seconds. It needs a collider.
class BlackBar : public Component {
 public:
  std::string barText;
  /// The glimmer may point at it.
  bool glimmer = false;
  /// The glimmer has pointed at it.
  bool visited = false;

 private:
  void OnCreate() override { visited = false; }
  void OnPointerDown() override;
  void OnDestroy() override;

  Routine ShowText();
};

}  // namespace game
