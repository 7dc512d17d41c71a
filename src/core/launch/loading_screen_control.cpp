/*
 * Leads the app from the splash pictures to the title scene in a chain of routines. ShowSplash
 * makes the manager and plays the pictures, then starts LoadingBarProgress, which loads the title
 * scene but holds it back. Once both that scene and the profile are ready, the terms are checked.
 * The held request in mainMenuAsyncLoad is let go in two places: for a player who accepted
 * earlier, and when the accept button is pressed.
 */
#include "core/launch/loading_screen_control.h"

#include "core/launch/game_manager_mobile.h"
#include "core/profile/aws_connection.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/services/analytics.h"
#include "engine/services/links.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

namespace game {

DESCRIBE(LoadingScreenControl, Component,
         FIELDS(GameManagerTemplate, loadingBar, termsOfServiceURL, privacyPolicyURL, termsOfServicePanel,
                termsOfServiceButton, privacyPolicyButton, acceptButton, splashImages, splashBackground, splashHolder,
                startDelay, endDelay, fadeDuration, idleDuration),
         ACTIONS(AskForTermsAndServices, AcceptTermsAndServices));

namespace {

/// The part of the bar that stands for the title scene; the rest is the profile's.
constexpr float kTitleShare = 0.5f;
constexpr float kFullBarTime = 0.5f;
constexpr float kSecondsBetweenReports = 10;

void ReportWait(float progress) {
  const auto word = [](bool value) { return value ? "True" : "False"; };
  LogInfo("Main menu async load: {} /finished loading {} /profile {}", progress,
          word(XmlLoader::Instance()->FinishedLoading()), word(!XmlLoader::profile));
}

void RecordAcceptance() {
  const auto loader = XmlLoader::Instance();
  if (!loader || !loader->FinishedLoading() || !XmlSaver::Instance()) return;
  // Offline with no profile, an empty one is made so that the answer has somewhere to go. With a
  // connection none is made here, and the answer is noted only in a profile that already exists.
  if (!XmlLoader::profile && !AwsConnection::Connected())
    XmlLoader::SetProfile(XmlSaver::CreateEmptyProfile(XmlLoader::EMPTY));
  if (XmlLoader::profile) XmlLoader::profile->TermsAccepted = true;
}

}  // namespace

void LoadingScreenControl::OnCreate() { ClaimInstance(SecondCopy::DestroyObject); }

void LoadingScreenControl::OnStart() {
  acceptButton->onClick.AddListener(this, [this] { AcceptTermsAndServices(); });
  termsOfServiceButton->onClick.AddListener(this, [this] { OpenLink(termsOfServiceURL); });
  privacyPolicyButton->onClick.AddListener(this, [this] { OpenLink(privacyPolicyURL); });
  Analytics::Get().LogEvent("app_open");
  StartRoutine(ShowSplash());
}

Routine LoadingScreenControl::ShowSplash() {
  co_await Seconds(startDelay);
  // Has to come before LoadingBarProgress, which asks the manager for the name of the title scene.
  if (GameManagerTemplate) Instantiate(GameManagerTemplate);
  for (const Ref<Image>& picture : splashImages) co_await FadeInAndOut(picture);
  co_await Seconds(endDelay);
  splashBackground->SetAlpha(0);
  SetActiveIfSet(splashHolder, false);
  StartRoutine(LoadingBarProgress());
}

// Takes two fades and one rest: with the default times, 1 + 1 + 1 = 3 seconds for each picture,
// one after another.
Routine LoadingScreenControl::FadeInAndOut(Ref<Image> picture) const {
  co_await Over(fadeDuration, [&](float t) { picture->SetAlpha(t); }, {.inclusive = true});
  co_await Seconds(idleDuration);
  co_await Over(fadeDuration, [&](float t) { picture->SetAlpha(1 - t); }, {.inclusive = true});
}

Routine LoadingScreenControl::LoadingBarProgress() {
  FillBar(0);
  loadingBar->SetActive(true);
  if (const auto manager = GameManagerMobile::Instance()) {
    mainMenuAsyncLoad = Scenes::LoadAsync(manager->mainMenuScene);
    // Held back so that the title scene cannot replace this one before the profile is there and
    // the terms are settled.
    mainMenuAsyncLoad.AllowActivation(false);
  }
  co_await AwaitTitleAndProfile();
  // Loading alone fills no more than half the bar, so it jumps to full here, once the profile is
  // ready too.
  FillBar(1);
  co_await Seconds(kFullBarTime);
  // A late cloud copy may have put the choice of profile to the player meanwhile.
  co_await AwaitTitleAndProfile();
  loadingBar->SetActive(false);
  AskForTermsAndServices();
}

Routine LoadingScreenControl::AwaitTitleAndProfile() const {
  if (!XmlLoader::Instance()) co_return;
  // Both conditions must hold at the same moment, and there is no time limit. If they already
  // hold, the wait ends without touching the bar.
  for (float unreported = 0; mainMenuAsyncLoad.Progress() < SceneRequest::kHeldProgress || !XmlLoader::IsReady();) {
    unreported += Time::Delta();
    if (unreported >= kSecondsBetweenReports) {
      unreported = 0;
      ReportWait(mainMenuAsyncLoad.Progress());
    }
    // A progress of 0.6 fills 0.3 of the bar.
    FillBar(mainMenuAsyncLoad.Progress() * kTitleShare);
    co_await NextFrame();
  }
}

void LoadingScreenControl::FillBar(float amount) const { loadingBar->Child(1)->Get<Image>()->SetFillAmount(amount); }

void LoadingScreenControl::AskForTermsAndServices() const {
  // Having no profile counts as not having accepted.
  if (XmlLoader::profile && XmlLoader::profile->TermsAccepted) {
    mainMenuAsyncLoad.AllowActivation(true);
  } else {
    termsOfServicePanel->SetActive(true);
  }
}

void LoadingScreenControl::AcceptTermsAndServices() const {
  // Comes before the scene is let go, so that the title scene finds the answer in the profile.
  RecordAcceptance();
  termsOfServicePanel->SetActive(false);
  Analytics::Get().LogEvent("terms_of_service_accepted");
  mainMenuAsyncLoad.AllowActivation(true);
}

}  // namespace game
