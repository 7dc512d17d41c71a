/*
 * Plays the mobile interface through taps, the back key and passing time, then checks which menus
 * are open, what is shown and whether the game is paused. Tests start on the map, and the two
 * derived fixtures restart the player in a minigame or on the title. The wallet, the profile and
 * the hub are shared with the running game, so tests set them directly to prepare a case and read
 * them to see what a tap has done.
 */
#include "core/camera/camera_controller.h"
#include "engine/input/picking.h"
#include "engine/render/screen.h"
#include "engine/services/local/local_analytics.h"
#include "engine/storage/records.h"
#include "engine/widgets/image.h"
#include "map_fixture.h"

namespace game {
namespace {

TEST_F(OnTheMap, EachPanelOpensAndClosesByItsButtonAndByTheBackKey) {
  struct Case {
    Menu entry;
    std::string panel, opener;
    // Set for a panel that the test opens by a call; when null, the opener is tapped instead.
    void (UIManagerMobile::*open)() = nullptr;
    // Looked up below the panel, as in "Tasks/Sheet/Close".
    std::string closer = "Sheet/Close";
  };
  const std::vector<Case> cases{{Menu::tasks, "Tasks", "OpenTasks"},
                                {Menu::moreGames, "MoreGames", "OpenMoreGames"},
                                {Menu::facebook, "Like", "OpenLike"},
                                {Menu::pause, "Pause", "OpenPause", nullptr, "Menu/Continue"},
                                {Menu::instagram, "Follow", "", &UIManagerMobile::OpenInstagramPanel},
                                {Menu::notEnoughEnergy, "LowEnergy", "", &UIManagerMobile::OpenLowEnergyPanel},
                                {Menu::shopAction, "Sale", "", &UIManagerMobile::OpenShopActionUI},
                                {Menu::toBeContinued, "ToBeContinued", "", &UIManagerMobile::OpenToBeContinuedPanel},
                                {Menu::quit, "Quit", "", &UIManagerMobile::QuitGame}};
  Inspect("Map");
  for (const Case& c : cases) {
    for (const bool byKey : {false, true}) {
      SCOPED_TRACE(c.panel);
      c.open ? (*Hub().*c.open)() : player.Tap(c.opener);
      // The panel gets time to open, and later to close, before the menus are compared.
      player.Wait(0.3f);
      EXPECT_THAT(OpenMenus(), ElementsAre(c.entry));
      // An open panel must keep taps from the map beneath it.
      EXPECT_FALSE(player.CanTap("OpenPlay"));
      if (!byKey) Inspect(c.panel);
      byKey ? player.PressKey(Key::escape) : player.Tap(c.panel + "/" + c.closer);
      player.Wait(0.3f);
      EXPECT_THAT(OpenMenus(), IsEmpty());
      EXPECT_TRUE(player.CanTap("OpenPlay") && !GameManagerMobile::IsPaused());
    }
  }
}

// Opens by key and closes by button, a mix that the test of all panels does not try. Its button is
// also another one than Continue.
TEST_F(OnTheMap, APauseSetByTheBackKeyEndsHoweverTheMenuIsClosed) {
  player.PressKey(Key::escape);
  EXPECT_TRUE(GameManagerMobile::IsPaused());
  TapSoon(player, "Menu/Close");
  EXPECT_FALSE(GameManagerMobile::IsPaused());
}

TEST_F(OnTheMap, TheTwoSocialOffersComeInTurnAndPayOnceEach) {
  const int coins = Wallet()->Coins();
  for (const std::string offer : {"Like", "Follow"}) {
    TapSoon(player, "Open" + offer);
    TapSoon(player, offer + "/Sheet/Yes");
    Inspect(offer + "Reward");
    // The back key must not dismiss the reward, or the tap that claims it would find nothing.
    player.PressKey(Key::escape);
    TapSoon(player, offer + "Reward/Sheet/Yes");
    EXPECT_FALSE(IsShown("Open" + offer) || GameManagerMobile::IsPaused());
  }
  EXPECT_EQ(player.host.openedLinks.size(), 2);
  // The two rewards come to 200 together: 500 coins become 700.
  EXPECT_EQ(TextOf("Map/Counters/Coins/Amount"), std::to_string(coins + 200));

  // Offers once taken must stay away in a new run as well.
  player.Restart("test");
  ShowDisplay();
  EXPECT_FALSE(IsShown("OpenLike") || IsShown("OpenFollow"));
}

// Hiding and showing the display while a panel is open must not leave its buttons dead.
TEST_F(OnTheMap, ADisplayHiddenWhileClosedComesBackWithItsButtons) {
  TapSoon(player, "OpenTasks");
  Hub()->HideMainSceneUI();
  Hub()->ShowMainSceneUI();
  EXPECT_TRUE(player.CanTap("OpenPlay"));
}

TEST_F(OnTheMap, QuittingAsksFirst) {
  Hub()->QuitGame();
  EXPECT_FALSE(player.WantsToQuit());
  TapSoon(player, "Quit/Sheet/Yes");
  EXPECT_TRUE(player.WantsToQuit());
}

TEST_F(OnTheMap, MoreGamesStepThroughTheirCardsAndOpenTheirLinks) {
  TapSoon(player, "OpenMoreGames");
  // On the first card there is nothing to go back to. Two steps forward reach the last, where the
  // other side disappears.
  EXPECT_FALSE(IsShown("Sheet/Back") || IsShown("Before"));
  player.Tap("Sheet/Forward");
  player.Tap("Sheet/Forward");
  EXPECT_FALSE(IsShown("Sheet/Forward") || IsShown("After"));
  player.Tap("Visit");
  EXPECT_TRUE(IsShown("Visit/Highlight"));
  TapSoon(player, "OpenNewGame");
  Inspect("NewestGame");
  player.Tap("NewestGame/Sheet/Yes");
  player.Tap("NewestGame/Sheet/Close");
  // Links are compared in the order of opening: the visited card first, then the newest game.
  EXPECT_THAT(player.host.openedLinks,
              ElementsAre(testing::EndsWith("midnight-index"), testing::EndsWith("firefly-night")));
}

TEST_F(OnTheMap, ASceneChangeFadesThroughTheLoadingPicturesInTurn) {
  // The same scene is loaded twice, and the second load must show the next picture.
  for (const char* picture : {"Loading/Picture0", "Loading/Picture1"}) {
    GameManagerMobile::Instance()->LoadScene("lanterns", true, true);
    player.Wait(0.5f);
    // Half a second in, the fade covers everything and blocks taps. By 1.7 seconds it has cleared
    // again, with the loading picture behind it.
    EXPECT_EQ(Hub()->fadeImage->Alpha(), 1);
    EXPECT_FALSE(player.CanTap("OpenTasks"));
    player.Wait(1.2f);
    EXPECT_TRUE(IsShown("Loading") && Find<Image>(picture)->Enabled() && Hub()->fadeImage->Alpha() == 0);
    Inspect("Loading");
    Arrive(player, "lanterns");
    player.Wait(0.1f);
    EXPECT_TRUE(!IsShown("Loading") && Hub()->fadeImage->Alpha() == 0);
  }
}

TEST_F(OnTheMap, TheSaveDialogueTakesTheCopyThatIsChosen) {
  // The cloud's copy differs from the local profile in coins and date, so the result tells which
  // one was taken.
  auto cloud = std::make_shared<Profile>(*XmlLoader::profile);
  cloud->Coins.Amount = 777;
  cloud->LastPlayed = "01/02/2030 08:00:00";
  XmlLoader::LoadServer(ToXml(*cloud, "profile"));
  // The signal is emitted by hand, so the dialogue opens without the game having to find a
  // conflict.
  XmlLoader::choiceNeeded->Emit();
  player.Wait(0.3f);
  Inspect("ChooseCopy");
  EXPECT_EQ(TextOf("CloudCopy/Date"), cloud->LastPlayed);
  // The back key must not close this dialogue: a copy has to be chosen, and TakeCloud is still
  // there to tap.
  player.PressKey(Key::escape);
  TapSoon(player, "TakeCloud");
  EXPECT_EQ(Wallet()->Coins(), 777);
  EXPECT_FALSE(IsShown("ChooseCopy") || GameManagerMobile::IsPaused());
}

class InAMinigame : public OnTheMap {
 protected:
  // The description is tapped away first, as it lies over the scene. Without hints, the hint
  // button leads to the shop's offer.
  InAMinigame() {
    player.Restart("tilting_shelves");
    Inspect("Description");
    TapSoon(player, "Description");
    Wallet()->SetHint(0);
  }

  /// Nothing lies over the middle of the scene.
  static bool IsPlayable() {
    return !PickAt(Screen::Size() / 2.f).isWidget && !CameraController::Instance()->IsBlockerActive();
  }
};

TEST_F(InAMinigame, EmptyPocketsLeadToTheRightShelfOfTheShop) {
  Inspect("Controls");
  TapSoon(player, "SkipButton");
  Inspect("ConfirmSkip");
  // The confirmation ignores the back key and closes by its own button.
  player.PressKey(Key::escape);
  EXPECT_THAT(OpenMenus(), ElementsAre(Menu::skipConfirm));
  TapSoon(player, "ConfirmSkip/Sheet/Close");
  // While skips are left the button asks for confirmation; with none it opens NoSkips, as the loop
  // expects.
  Wallet()->SetSkip(0);

  for (const std::string kind : {"Hint", "Skip"}) {
    TapSoon(player, kind + "Button");
    Inspect("No" + kind + "s");
    player.PressKey(Key::escape);
    EXPECT_TRUE(OpenMenus().empty() && IsPlayable());

    TapSoon(player, kind + "Button");
    TapSoon(player, "No" + kind + "s/Sheet/Yes");
    EXPECT_TRUE(IsShown("Shelves/" + kind + "s"));
    // Going back from the shop must return to the minigame itself, with no panel, blocker or pause
    // left over.
    player.PressKey(Key::escape);
    player.Wait(0.6f);
    EXPECT_TRUE(OpenMenus().empty() && IsPlayable() && !GameManagerMobile::IsPaused());
  }
}

TEST_F(InAMinigame, ThePauseMenuLeadsBackToTheMap) {
  // BackToMap goes to whatever the main scene is, so the test names one.
  GameManagerMobile::Instance()->mainScene = "lanterns";
  TapSoon(player, "PauseButton");
  TapSoon(player, "BackToMap");
  Arrive(player, "lanterns");
  EXPECT_FALSE(IsShown("MinigameDisplay") || IsShown("Pause"));
}

TEST_F(InAMinigame, ADisplayThatCannotBeLoadedOrIsNotNamedDoesNotHoldUpTheGame) {
  for (const std::string address : {"nothing", ""}) {
    SCOPED_TRACE(address);
    // Cleared in each round, so that the first round's error does not count in the second.
    support::ClearLog();
    // Without a ready prefab the display has to come from the address.
    Hub()->minigameUIPrefab = nullptr;
    Hub()->minigameUIReference.address = address;
    GameManagerMobile::Instance()->LoadScene("tilting_shelves", true, true);
    Arrive(player, "tilting_shelves");
    EXPECT_TRUE(IsPlayable());
    // An error is expected only where an address was given; an empty one is passed over silently.
    EXPECT_EQ(Logged("FATAL ERROR: MinigameUI Failed to Load"), !address.empty());
  }
}

class OnTheTitle : public OnTheMap {
 protected:
  OnTheTitle() {
    player.Restart("00_00_Main_Menu-mob");
    GameManagerMobile::Instance()->mainScene = "lanterns";
  }
};

TEST_F(OnTheTitle, TheIntroPlaysOnceAndCanBeSkippedAfterAWhile) {
  Inspect("TitleCanvas");
  TapSoon(player, "Buttons/Play");
  player.Wait(2);
  // After two seconds the subtitles are running but the skip button is not yet offered.
  EXPECT_FALSE(IsShown("SkipVideo") || TextOf("Subtitles").empty());
  Inspect("Video");
  TapSoon(player, "SkipVideo");
  Arrive(player, "lanterns");
  EXPECT_THAT(LocalAnalytics::Events(), testing::IsSupersetOf({"intro_video_started", "intro_video_skipped"}));

  // A second launch goes on without the video.
  player.Restart("00_00_Main_Menu-mob");
  GameManagerMobile::Instance()->mainScene = "lanterns";
  TapSoon(player, "Buttons/Play");
  EXPECT_FALSE(Hub()->playingVideo);
}

// With no game to lose, NewGame leads straight to the difficulty. Nobody skips the video here, so
// its finished event must be logged.
TEST_F(OnTheTitle, AFirstGameNeedsNoConfirmationAndTheIntroEndsByItself) {
  TapSoon(player, "NewGame");
  Inspect("Difficulty");
  player.PressKey(Key::escape);
  EXPECT_FALSE(IsShown("Difficulty"));
  TapSoon(player, "NewGame");
  TapSoon(player, "Advanced");
  Arrive(player, "lanterns");
  EXPECT_EQ(XmlLoader::profile->StandaloneDifficulty, 1);
  EXPECT_THAT(LocalAnalytics::Events(), testing::Contains("intro_video_finished"));
}

TEST_F(OnTheTitle, StartingOverAsksFirstAndStoresTheDifficultyInTheNewProfile) {
  // The flag and the sum of coins mark the old game; both must be gone afterwards.
  XmlLoader::profile->DaysSys.CutsceneFinished = true;
  Wallet()->SetCoins(4321);
  TapSoon(player, "NewGame");
  Inspect("StartOver");
  player.PressKey(Key::escape);
  EXPECT_THAT(OpenMenus(), IsEmpty());
  for (const char* button : {"NewGame", "StartOver/Sheet/Yes", "Hard"}) TapSoon(player, button);
  EXPECT_NE(Wallet()->Coins(), 4321);
  // The difficulty has to be stored after the profile is replaced, or it would be lost with the
  // old one. Hard is 2, where Advanced is 1.
  EXPECT_EQ(XmlLoader::profile->StandaloneDifficulty, 2);
  EXPECT_FALSE(XmlLoader::profile->DaysSys.CutsceneFinished);
}

}  // namespace
}  // namespace game
