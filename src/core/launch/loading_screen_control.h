#pragma once

#include "core/game.h"
#include "engine/scene/scenes.h"

namespace game {

/// The app's start: it makes the managers, shows the splash pictures, loads the title scene behind a bar until the
/// profile is ready too, and asks once for the terms of service.
class LoadingScreenControl : public Component, public Single<LoadingScreenControl> {
 public:
  Ref<Object> GameManagerTemplate;
  /// Its second child is the fill.
  Ref<Object> loadingBar;

  std::string termsOfServiceURL;
  std::string privacyPolicyURL;
  Ref<Object> termsOfServicePanel;
  Ref<Button> termsOfServiceButton;
  Ref<Button> privacyPolicyButton;
  Ref<Button> acceptButton;

  std::vector<Ref<Image>> splashImages;
  Ref<Image> splashBackground;
  Ref<Object> splashHolder;
  float startDelay = 0.5f;
  float endDelay = 0.5f;
  float fadeDuration = 1;
  float idleDuration = 1;

  /// Lets a player who has accepted before go on to the title scene.
  void AskForTermsAndServices() const;
  /// The answer is stored with the next save.
  void AcceptTermsAndServices() const;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine ShowSplash();
  Routine FadeInAndOut(Ref<Image> picture) const;
  Routine LoadingBarProgress();
  Routine AwaitTitleAndProfile() const;
  void FillBar(float amount) const;

  SceneRequest mainMenuAsyncLoad;
};

}  // namespace game
