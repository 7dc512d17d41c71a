#pragma once

#include "core/game.h"

namespace game {

/// Keeps its camera's picture to one shape, between black bars. A screen of 2:1 or wider is left whole.
class CameraCrop : public Component {
 public:
  Vec2 targetAspect{16, 9};

  /// Crops, if the screen calls for it. This is done again whenever the window changes its size.
  void FitToScreen();
  /// Crops, however wide the screen.
  void UpdateCrop() const;

 private:
  void OnStart() override { FitToScreen(); }
  void OnUpdate() override;

  void MakeBackground() const;

  static inline PerRun<Ref<Camera>> backgroundCamera;
  Vec2 fittedScreen{0};
  bool isCropping = false;
};

}  // namespace game
