#include "core/game.h"
#include "engine/scene/scenes.h"

namespace game {

/// Lets a camera outlive the scene that brought it.
class DontDestroyCamera : public Component {
 private:
  void OnEnable() override { Scenes::SceneLoaded().Connect(this, &DontDestroyCamera::OnSceneChange); }
  void OnDisable() override { Scenes::SceneLoaded().Disconnect(this); }

  void OnSceneChange(const std::string& /*scene*/, LoadMode) { Owner().KeepAcrossLoads(); }
};

DESCRIBE(DontDestroyCamera, Component);

}  // namespace game
