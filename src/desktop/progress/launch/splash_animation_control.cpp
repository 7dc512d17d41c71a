#include "desktop/progress/launch/splash_animation_control.h"

#include "desktop/progress/launch/splash_screen_control.h"

namespace game {

DESCRIBE(SplashAnimationControl, Component, ACTIONS(ChangeSplash, PlayVideo));

void SplashAnimationControl::ChangeSplash() {
  SplashScreenControl& splash = *SplashScreenControl::Instance();
  if (splash.loadNextSplash) {
    splash.NextSplash();
  } else if (splash.lastSplash) {
    splash.AllowLoadingNextScene();
  }
}

void SplashAnimationControl::PlayVideo() {
  SplashScreenControl& splash = *SplashScreenControl::Instance();
  if (splash.triggerTrailer) splash.PlayCutsceneVideoClip();
}

}  // namespace game
