#include "core/game.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"

namespace game {

/// Shows a lasting canvas through the main camera of whichever scene has been loaded.
class CanvasCamera : public Component {
 public:
  void SetCanvasCamera() const {
    if (const Ref<Object> main = FindWithTag("MainCamera")) Get<Canvas>()->SetCamera(main->Get<Camera>());
  }

 private:
  void OnStart() override {
    SetCanvasCamera();
    Scenes::SceneLoaded().Connect(this, [this](const std::string&, LoadMode) { SetCanvasCamera(); });
  }
};

DESCRIBE(CanvasCamera, Component, ACTIONS(SetCanvasCamera));

}  // namespace game
