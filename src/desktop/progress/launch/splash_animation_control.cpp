/*
 * Forwards the events of the splash clips to the one splash sequence, whose flags decide what an
 * event does.
 */
#include "desktop/progress/launch/splash_animation_control.h"

#include "desktop/progress/launch/splash_screen_control.h"

namespace game {

DESCRIBE(SplashAnimationControl, Component, ACTIONS(ChangeSplash, PlayVideo));

// A clip's event with no splash sequence playing is dropped.
void SplashAnimationControl::ChangeSplash() {
  const Ref<SplashScreenControl> splash = SplashScreenControl::Instance();
  if (!splash) return;
  // On the last splash this flag also works: NextSplash then steps past the end of the list and
  // releases the next scene.
  if (splash->loadNextSplash) {
    splash->NextSplash();
  } else if (splash->lastSplash) {
    splash->AllowLoadingNextScene();
  }
}

void SplashAnimationControl::PlayVideo() {
  const Ref<SplashScreenControl> splash = SplashScreenControl::Instance();
  if (splash && splash->triggerTrailer) splash->PlayCutsceneVideoClip();
}

}  // namespace game
