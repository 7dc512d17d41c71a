#include "core/game.h"
#include "engine/scene/scenes.h"

namespace game {

/// All there is to the first scene: it hands over to the loading scene.
class TQStartupController : public Component {
 public:
  std::string mobileLoadingScene;
  std::string standaloneLoadingScene;

 private:
  void OnCreate() override { Scenes::Load(mobileLoadingScene); }
};

DESCRIBE(TQStartupController, Component, FIELDS(mobileLoadingScene, standaloneLoadingScene));

}  // namespace game
