#include "core/launch/game_manager_mobile.h"
#include "core/profile/xml_loader.h"
#include "engine/edition.h"
#include "engine/services/social.h"

namespace game {

/// Stands in for the splash and the title menu when the game is asked to go straight to a scene: it makes the managers,
/// waits for the profile, and loads the scene as the game itself would, only without the fades.
class QuickStart : public Component {
 public:
  /// What those scenes would have made.
  std::vector<Ref<Object>> templates;

 private:
  /// The wait for the cloud copy is not worth sitting through.
  static constexpr float kFastForward = 20;

  void OnCreate() override { Owner().KeepAcrossLoads(); }
  void OnStart() override { StartRoutine(GoTo(Edition::RequestedScene())); }

  Routine GoTo(std::string sceneName) {
    for (const Ref<Object>& original : templates) Instantiate(original);
    if (!Social::Get().IsLoggedIn()) Time::SetScale(kFastForward);
    co_await Until(XmlLoader::IsReady);
    Time::SetScale(1);
    co_await While(GameManagerMobile::IsLoadingScene);

    const auto manager = GameManagerMobile::Instance();
    const bool fades = std::exchange(manager->loadingScreen, false);
    manager->LoadScene(sceneName, false, false);
    co_await While(GameManagerMobile::IsLoadingScene);
    manager->loadingScreen = fades;
    Destroy(&Owner());
  }
};

DESCRIBE(QuickStart, Component, FIELDS(templates));

}  // namespace game
