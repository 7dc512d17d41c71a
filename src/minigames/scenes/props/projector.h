#pragma once

#include "core/game.h"
#include "engine/widgets/canvas.h"

namespace game {

/// Shows its picture when it is tapped with the power on.
class ProjectorController : public Component {
 public:
  Ref<Canvas> projectorCanvas;
  bool isPowerOn = false;

 private:
  void OnPointerDown() override;
};

/// A prop that slides aside and back. At home with the cable plugged in, it powers the projector and stays for good.
class MoveableObject : public Component {
 public:
  /// Local.
  Vec3 destination{0};
  float time = 1;
  Ref<ProjectorController> projector;
  /// Active once the cable is in its socket.
  Ref<Object> cableInSocket;

 private:
  void OnStart() override;
  void OnPointerDown() override;
  Routine MoveObject();
  bool PowerIfReady();

  Vec3 startPosition{0};
  /// Of the last slide.
  Vec3 start{0}, end{0};
  bool moving = false, moveable = true;
};

}  // namespace game
