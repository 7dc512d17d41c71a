#include "core/camera/camera_controller.h"
#include "engine/render/camera.h"
#include "minigames/framework/delayed_events.h"

namespace game {

/// Brings the map's camera to a character, then runs its events.
class FocusPlayerOnPlayButton : public Component {
 public:
  /// Looked for when `character` is not set.
  std::string characterName = "Vessa";
  Ref<Object> character;
  /// From the character to the camera, which keeps its height.
  Vec3 offset{0, 0, -175.56f};
  float movementDuration = 1;
  float zoomDuration = 0.5f;
  /// A camera this near to its goal stays where it is.
  float distanceOffset = 0;
  bool zoomOut = true;
  std::vector<DelayedEvents> onFocus;

  /// The camera's last goal.
  Vec3 characterPos{0};

  void Focus();
};

DESCRIBE(FocusPlayerOnPlayButton, Component,
         FIELDS(characterName, character, offset, movementDuration, zoomDuration, distanceOffset, zoomOut, onFocus),
         ACTIONS(Focus));

void FocusPlayerOnPlayButton::Focus() {
  if (!character) character = FindObject(characterName);
  if (!character) return LogError("TQ: Wrong charater name: {}", characterName);

  const Ref<CameraController> camera = CameraController::Instance();
  const Vec3 eye = camera->Owner().Position();
  characterPos = character->Position() + offset;
  characterPos.y = eye.y;
  if (glm::distance(characterPos, eye) <= distanceOffset) return RunEventsOn(*this, onFocus);

  camera->ActivateBlocker(true);
  const float size = zoomOut ? camera->zoomConstraint.y : Camera::Main()->size;
  camera->FocusObject(characterPos, size, movementDuration, zoomDuration, distanceOffset, false);
  After(movementDuration, [this] {
    RunEventsOn(*this, onFocus);
    CameraController::BlockInput(false);
  });
}

}  // namespace game
