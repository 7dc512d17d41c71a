#pragma once

#include "core/game.h"

namespace game {

class TqJigsawMinigame;

/// One part of a jigsaw. A drag moves it and a tap turns it; let go upright over its target, it is fixed there.
class TqJigsawPart : public Component {
 public:
  /// It grows while it is held.
  bool scaleAnimation = true;
  /// It stays where the finger took it. Otherwise its middle follows the finger.
  bool useOffset = false;
  /// Set by the jigsaw that lists it.
  Ref<TqJigsawMinigame> Jigsaw;

  void SetDragLimits();

 private:
  struct Hold {
    /// In screen pixels.
    Vec2 pressedAt;
    Vec2 clickOffset;
    float buttonDownDuration = 0;
    bool dragged = false;
  };

  void OnPointerDown() override;
  void OnPointerUp() override { Release(); }
  void OnUpdate() override;

  void Release();
  void Turn() const;
  bool FitsUnderPointer();
  void KeepInArea() const;

  void Animate(Routine animation);
  Routine Resize(float scale) const;
  Routine Place();

  /// In the world; all 0 until they are set.
  Rect limits;
  std::optional<Hold> hold;
  RoutineHandle animating;
};

}  // namespace game
