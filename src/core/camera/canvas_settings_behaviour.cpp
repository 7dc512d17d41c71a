#include "core/game.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"

namespace game {

/// Keeps the one settings canvas across scenes, and shows it through the game manager's camera.
class CanvasSettingsBehaviour : public Component {
 private:
  void OnCreate() override {
    if (FindAllWithTag("SettingsCanvas").size() > 1) Destroy(&Owner());
    Owner().KeepAcrossLoads();
  }

  void OnEnable() override {
    Scenes::SceneLoaded().Disconnect(this);
    Scenes::SceneLoaded().Connect(this, &CanvasSettingsBehaviour::SetCanvasCamera);
  }

  void SetCanvasCamera(const std::string& /*scene*/, LoadMode) {
    if (const Ref<Object> manager = FindWithTag("GameManager")) Get<Canvas>()->SetCamera(manager->Get<Camera>());
  }
};

DESCRIBE(CanvasSettingsBehaviour, Component);

}  // namespace game
