/*
 * Follows the game from its splash through the loading bar and the terms to a title scene. Most
 * tests swap in an empty title as soon as the managers exist, and then steer the launch by holding
 * back the profile, starting over, offering two differing copies or choosing a language. A last
 * test maps the machine's memory to a quality level.
 */
#include "core/launch/game_manager_mobile.h"
#include "core/launch/loading_screen_control.h"
#include "core/localization/localization_manager.h"
#include "core/profile/profile_stage.h"
#include "engine/host/machine.h"
#include "engine/services/local/local_analytics.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::IsShown;
using support::Player;
using testing::ElementsAre;

constexpr const char* kLoadingScene = "00_00_Loading-mob";

const support::Setup kWithBareTitle{.files = {{"scenes/bare_title.yaml", "objects: [{name: Bare}]"}}};

// Must run after every launch or restart that goes to the title, and before the loading ends,
// because a new manager does not know the bare title.
void AwaitManagers(Player& player) {
  player.WaitUntil([] { return bool(GameManagerMobile::Instance()); });
  GameManagerMobile::Instance()->mainMenuScene = "bare_title";
}

/// A player signed in, whose copy here (11 coins) and copy in the cloud (22 coins) have both been played.
support::Setup WithCopiesThatDiffer() {
  support::Setup setup = kWithBareTitle;
  // Both copies have to be in place before the game starts, since the choice between them comes up
  // during loading.
  setup.prepare = [] {
    ProfileStage::RememberLogIn();
    CreateFolder(ProfileStage::Bucket());
    SaveRecord(XmlSaver::LocalFile(), ProfileStage::Played(10, 11));
    WriteFile(ProfileStage::CloudFile(), ToXml(ProfileStage::Played(9, 22), "profile"));
  };
  return setup;
}

float BarFill() { return Find<Image>("LoadingBar/Fill")->fillAmount; }

TEST(Launch, TheSplashLeadsToTheTermsOnceAndThenToTheTitle) {
  Player player = Player::Launch(kWithBareTitle);
  AwaitManagers(player);
  // Waits for the emblem to fade in fully, so the picture does not depend on the moment.
  player.WaitUntil([] { return Find<Image>("Emblem")->Alpha() == 1; });
  player.Screenshot("splash");
  player.WaitUntil([] { return IsShown("LoadingBar"); });
  EXPECT_FALSE(IsShown("Splash"));
  player.Step(5);
  player.Screenshot("loading");

  player.WaitFor("Accept");
  player.Screenshot("terms");
  player.Tap("TermsOfService");
  player.Tap("PrivacyPolicy");
  EXPECT_THAT(player.host.openedLinks, ElementsAre(testing::EndsWith("/terms"), testing::EndsWith("/privacy")));
  // Reading the two documents is not consent, so the loading scene must still be there.
  player.Wait(2);
  EXPECT_EQ(Scenes::ActiveName(), kLoadingScene);

  player.Tap("Accept");
  player.WaitForScene("bare_title");
  EXPECT_THAT(LocalAnalytics::Events(), ElementsAre("app_open", "terms_of_service_accepted"));
  EXPECT_TRUE(player.host.window.keptAwake);

  // After the restart nobody taps Accept, so reaching the title shows that the consent was stored.
  player.Restart();
  AwaitManagers(player);
  player.WaitForScene("bare_title");
}

TEST(Launch, TheBarWaitsForTheProfileAndSaysSo) {
  Player player = Player::Launch(kWithBareTitle);
  AwaitManagers(player);
  player.WaitUntil([] { return IsShown("LoadingBar") && XmlLoader::IsReady(); });
  // Takes back a flag that was already set, which holds the loading at a known point.
  XmlLoader::Instance()->SetFinishedLoading(false);
  player.Wait(11);
  // The bar stands still at 0.45, and the reason is logged once in the 11 seconds and not on every
  // frame.
  EXPECT_FLOAT_EQ(BarFill(), 0.45f);
  EXPECT_EQ(support::TimesLogged("Main menu async load: 0.9 /finished loading False /profile False"), 1);

  XmlLoader::Instance()->SetFinishedLoading(true);
  player.WaitFor("Accept");
}

TEST(Launch, StartingOverKeepsTheFirstManagersAndTheirProfile) {
  Player player = Player::Launch(kWithBareTitle);
  AwaitManagers(player);
  player.WaitFor("Accept");
  const auto manager = GameManagerMobile::Instance();
  const auto screen = LoadingScreenControl::Instance();
  // Seven stars mark this profile, so a freshly loaded one would be noticed at the end.
  XmlLoader::profile->Stars = 7;

  manager->ReloadSave();
  // The old screen must be gone first; otherwise its own Accept button would satisfy the next
  // wait.
  player.WaitUntil([&] { return !screen; });
  player.WaitFor("Accept");
  player.Tap("Accept");
  player.WaitForScene("bare_title");
  // The loading scene ran twice, yet one manager is left, and it is the first.
  EXPECT_THAT(FindAll<GameManagerMobile>(), ElementsAre(manager));
  EXPECT_EQ(FindAll<XmlLoader>().size(), 1);
  EXPECT_EQ(XmlLoader::profile->Stars, 7);
}

TEST(Launch, TheChoiceOfCopyIsMadeOnTheLoadingScreenAndEitherLeadsToTheTitle) {
  for (const auto& [button, coins] : {std::pair{"TakeLocal", 11}, {"TakeCloud", 22}}) {
    SCOPED_TRACE(button);
    Player player = Player::Launch(WithCopiesThatDiffer());
    AwaitManagers(player);
    player.WaitFor(button);
    // The choice has no time limit that this wait would reach, and the loading must not go past
    // it.
    player.Wait(8);
    player.Screenshot("choice_of_copy");
    player.Tap(button);
    player.WaitFor("Accept");
    player.Tap("Accept");
    player.WaitForScene("bare_title");
    EXPECT_FALSE(GameManagerMobile::IsPaused() || GameManagerMobile::IsLoadingScene() || IsShown("Screens/Loading"));
    // The chosen copy must end up in all three places: 11 coins everywhere after TakeLocal, 22
    // after TakeCloud.
    EXPECT_EQ(GameResources::Instance()->Coins(), coins);
    EXPECT_EQ(ProfileStage::LocalCopy().Coins.Amount, coins);
    EXPECT_EQ(ProfileStage::CloudCopy().Coins.Amount, coins);
  }
}

TEST(Launch, GoingStraightToASceneAsksForTheCopyFirstAndThenGoesThere) {
  Player player = Player::Launch(WithCopiesThatDiffer());
  // Skips the loading scene, so the choice has to appear without it and must not lose the
  // requested scene.
  player.Relaunch("bare_title");
  player.WaitFor("TakeCloud");
  player.Tap("TakeCloud");
  player.WaitForScene("bare_title");
  EXPECT_EQ(GameResources::Instance()->Coins(), 22);
}

TEST(Launch, TextsAreInThePreferredLanguageAndFollowAChange) {
  support::Setup setup = kWithBareTitle;
  setup.window = {1024, 768};
  setup.prepare = [] { Preferences::SetText("localization", "DE"); };
  Player player = Player::Launch(setup);
  AwaitManagers(player);
  player.WaitFor("Accept");
  player.Screenshot("terms_german");
  EXPECT_EQ(Find<Text>("Accept/Label")->text, "Akzeptieren");

  LocalizationManager::Instance()->LoadLocalization("");
  EXPECT_EQ(Find<Text>("Accept/Label")->text, "Accept");
  // The bar is hidden by now and keeps its German caption until it is shown again; texts in view
  // change at once.
  EXPECT_EQ(Find<Text>("LoadingBar/Caption")->text, "Die Laternen werden angezündet …");
  FindObject("LoadingBar", Inactive::Include)->SetActive(true);
  EXPECT_EQ(Find<Text>("LoadingBar/Caption")->text, "Lighting the lanterns…");
  EXPECT_FALSE(support::Logged("Localization error"));
  EXPECT_FALSE(support::Logged("Duplicate localization key"));
}

TEST(Launch, MemoryDecidesTheQuality) {
  Player player = Player::InYaml("  - {name: Bare}");
  // The values sit on the borders: 3800 still gets level 3 and 3799 drops to 2, while 1501 keeps 2
  // and 1500 falls to 0. Level and band are separate scales, as 5000 and 3800 share a level but
  // not a band.
  const struct {
    int megabytes, level, band;
  } cases[] = {{5000, 3, 3}, {3800, 3, 2}, {3799, 2, 1}, {1501, 2, 1}, {1500, 0, 0}};
  for (const auto& [megabytes, level, band] : cases) {
    player.host.memoryMegabytes = megabytes;
    // Memory is set before the restart because the quality is chosen when the game starts.
    player.Restart("test");
    EXPECT_EQ(Machine::Quality(), level) << megabytes;
    EXPECT_EQ(*GameManagerMobile::currentQuality, band) << megabytes;
  }
}

}  // namespace
}  // namespace game
