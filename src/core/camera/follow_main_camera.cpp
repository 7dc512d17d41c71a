/*
 * Once the start has noted where the object stands, each late update of a minigame puts it at the
 * main camera's position plus a fixed offset and copies that camera's size.
 */
#include "core/launch/game_manager_mobile.h"
#include "engine/render/camera.h"
#include "minigames/framework/minigame.h"

namespace game {

/// Makes a second camera pan and zoom with the main one during a minigame.
class FollowMainCamera : public Component {
 private:
  void OnStart() override {
    originalPosition = Owner().Position();
    thisCamera = Get<Camera>();
  }

  void OnLateUpdate() override {
    if (!Minigame::CurrentMinigame() || !GameManagerMobile::Instance() || GameManagerMobile::IsLoadingScene()) return;
    const Ref<Camera> main = MainCamera();
    if (!main) return;
    Owner().SetPosition(main->Owner().Position() + offset);
    thisCamera->size = main->size;
  }

  Ref<Camera> MainCamera() {
    if (mainCam) return mainCam;
    mainCam = Camera::Main();
    // Taken only when a main camera is newly found: an object at x 5 with that camera at x 2 stays
    // 3 to its right.
    if (mainCam) offset = originalPosition - mainCam->Owner().Position();
    return mainCam;
  }

  Ref<Camera> thisCamera, mainCam;
  Vec3 originalPosition{0}, offset{0};
};

DESCRIBE(FollowMainCamera, Component);

}  // namespace game
