/*
 * Decides what a tap on a named object means for a step tutorial. The desktop tutorial is asked
 * first, if its profile wants one; otherwise a playing mobile tutorial is asked, and with neither
 * the tap is free.
 */
#include "interaction/taps/tutorial_gate.h"

#include "core/edition/desktop_front_end.h"
#include "core/edition/desktop_profile.h"
#include "ui/tutorials/tutorial_progress_mobile.h"

namespace game {
namespace {

template <class Tutorial>
TutorialVerdict Offer(Tutorial& tutorial, const std::string& tappedName, TutorialVerdict accepted) {
  if (!tutorial.IsTutorialItem(tappedName) || tutorial.currentObjectToInteract != tappedName) {
    return TutorialVerdict::refused;
  }
  // A matching tap moves the tutorial on at once, so ask only once per tap.
  tutorial.SetTutorialStep();
  return accepted;
}

}  // namespace

TutorialVerdict PassTutorialGate(const std::string& tappedName) {
  const auto desktop = DesktopTutorial::Current();
  const auto profile = DesktopProfile::Current();
  if (desktop && profile && profile->WantsTutorial()) return Offer(*desktop, tappedName, TutorialVerdict::desktopStep);

  const auto mobile = TutorialProgressMobile::Instance();
  return mobile && mobile->isPlaying ? Offer(*mobile, tappedName, TutorialVerdict::mobileStep) : TutorialVerdict::free;
}

}  // namespace game
