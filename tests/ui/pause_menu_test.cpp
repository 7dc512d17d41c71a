/*
 * Plays the pause menu and the achievements through taps on named objects, then compares what is
 * shown with what the profile, the wallet, the analytics and the audio manager hold. The tests
 * share the map from OnTheMap, whose OpenPage goes through the pause button, so a test has to be
 * back on the map before calling it again. Several tests call player.Restart in the middle: what
 * is expected after it must have been saved before it.
 */
#include "core/localization/localization_manager.h"
#include "core/localization/text_object.h"
#include "engine/services/local/local_analytics.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "map_fixture.h"
#include "meta/days/day.h"
#include "story/audio/audio_manager_mobile.h"
#include "ui/achievements/achievement_manager_mobile.h"
#include "ui/lists/scroll_object_pool.h"
#include "ui/menus/main_menu_mobile.h"
#include "ui/menus/options_controller_mobile.h"
#include "ui/menus/pause_menu_mobile.h"
#include "ui/widgets/tq_ui_panel.h"

namespace game {
namespace {

using PauseMenu = OnTheMap;
using enum AchievementMobile::Achievement;

TEST_F(PauseMenu, EveryPageReturnsToTheButtonsAndNoneIsLeftOpenBehind) {
  for (const std::string page : {"Achievements", "Collectibles", "Options", "Help", "Shop"}) {
    OpenPage("Open" + page);
    EXPECT_FALSE(IsShown("Menu"));
    Inspect(page + "Page");
    TapSoon(player, page + "Page/Close");
    EXPECT_FALSE(IsShown(page + "Page") || IsShown("BackToMap"));

    // The second round leaves by closing the whole menu from inside the page; on the next opening
    // that page must not be showing.
    TapSoon(player, "Open" + page);
    Hub()->ClosePauseMenu();
    TapSoon(player, "OpenPause");
    EXPECT_FALSE(IsShown(page + "Page")) << page;
    // OpenPage begins with OpenPause, so each round has to end on the map.
    TapSoon(player, "Menu/Continue");
  }
}

TEST_F(PauseMenu, APanelReopenedWhileItClosesStaysOpen) {
  OpenPage("OpenHelp");
  const Ref<TqUiPanel> panel = Find<TqUiPanel>("HelpPage");
  panel->ClosePanel();
  player.Step(3);
  panel->OpenPanel();
  // The wait gives the interrupted close time to hide the panel if it were still running.
  player.Wait(1);
  EXPECT_TRUE(IsShown("HelpPage"));
  EXPECT_EQ(panel->Owner().LocalScale(), Vec3(1));
}

TEST_F(PauseMenu, HelpPagesWrapAroundAndStartOver) {
  OpenPage("OpenHelp");
  // The leaf's child is looked up at each call, since turning the page may put another object
  // there.
  const auto words = [] { return FindObject("Leaf")->GetInChildren<Text>()->text; };
  const std::string first = words();
  TapSoon(player, "HelpPage/Back");
  EXPECT_EQ(TextOf("HelpPage/Number"), TextOf("HelpPage/Count"));
  EXPECT_NE(words(), first);
  // One child means that the old page was taken away and not left under the new one.
  EXPECT_EQ(FindObject("Leaf")->ChildCount(), 1);
  TapSoon(player, "HelpPage/Close");
  TapSoon(player, "OpenHelp");
  EXPECT_EQ(words(), first);
  EXPECT_THAT(LocalAnalytics::Events(), testing::Contains("pause_help").Times(2));
}

TEST_F(PauseMenu, SoundSwitchesAreSavedAndANewGameTurnsThemBackOn) {
  // Music goes in x and effects in y. The manager is fetched at each call, so the same lambda can
  // be used after the restart.
  const auto volumes = [] {
    const Ref<AudioManagerMobile> audio = AudioManagerMobile::Instance();
    return Vec2(audio->GetVolume(AudioSourceType::MUSIC), audio->GetVolume(AudioSourceType::SFX));
  };
  OpenPage("OpenOptions");
  TapSoon(player, "MusicOff");
  TapSoon(player, "EffectsOff");
  player.Restart("test");
  EXPECT_EQ(volumes(), Vec2(0));
  MainMenuMobile::StartNewGame();
  player.Wait(1);
  EXPECT_EQ(volumes(), Vec2(1));
}

TEST_F(PauseMenu, TheMusicSwitchesTurnTheMusicAtOnce) {
  const Ref<AudioManagerMobile> audio = AudioManagerMobile::Instance();
  OpenPage("OpenOptions");
  TapSoon(player, "MusicOff");
  EXPECT_EQ(audio->GetVolume(AudioSourceType::MUSIC), 0);
  TapSoon(player, "MusicOn");
  EXPECT_EQ(audio->GetVolume(AudioSourceType::MUSIC), 1);
}

TEST_F(PauseMenu, OptionsLogInOnceAndWriteToSupport) {
  OpenPage("OpenOptions");
  // The page is closed and opened again first, so a button wired up anew at each opening would act
  // twice; the one sign_up event and the one mail link below rule that out.
  for (const char* button : {"OptionsPage/Close", "OpenOptions", "Support", "GameService", "Connect"})
    TapSoon(player, button);
  player.WaitUntil([] { return TextOf("Connect/Label") == "Connected"; });
  const auto key = [] { return Find<TextObject>("Connect/Label")->LocalizationKey(); };
  EXPECT_EQ(key(), "options.connect") << "a log-in sets the text, and the panel sets the key when it opens";
  TapSoon(player, "OptionsPage/Close");
  TapSoon(player, "OpenOptions");
  EXPECT_EQ(key(), "options.connected");
  EXPECT_THAT(LocalAnalytics::Events(), testing::Contains("sign_up").Times(1));
  DestroyNow(LocalizationManager::Instance());
  OptionsControllerMobile::Instance()->CheckFacebookLogin();
  EXPECT_EQ(TextOf("Connect/Label"), "Connect") << "a log-in refreshed without a localization table";
  EXPECT_TRUE(Logged("Signed in to google play"));
  EXPECT_THAT(
      player.host.openedLinks,
      ElementsAre("mailto:support@larkhollow.example?subject=A%20question%20about%20Larkhollow&body=Hello%2C%20"));
}

TEST_F(PauseMenu, OnlyTheLatestVideoRewardIsPaid) {
  int paid = 0;
  TapSoon(player, "OpenPause");
  Hub()->pauseMenu->OpenAdRewardPanel("5", [&] { paid += 5; });
  Hub()->pauseMenu->OpenAdRewardPanel("20", [&] { paid += 20; });
  // Escape must leave the offer standing, as its button is pressed next. Only the second callback
  // runs: 20 is paid, not 5 or 25.
  player.PressKey(Key::escape);
  player.Wait(0.3f);
  Inspect("VideoReward");
  TapSoon(player, "VideoReward/Sheet/Yes");
  EXPECT_EQ(paid, 20);
  EXPECT_FALSE(IsShown("VideoReward"));
}

class Achievements : public OnTheMap {
 protected:
  static Ref<AchievementManagerMobile> Manager() { return AchievementManagerMobile::Instance(); }
  static void WinQuickly() {
    // The count in the profile goes up first, because the manager works from it when it is told of
    // the win.
    ++XmlLoader::profile->Achievement.FinishedInLessThanMinute;
    Manager()->FinishMgInLessThanMinute();
  }
};

TEST_F(Achievements, AreAnnouncedClaimedOnceAndKept) {
  WinQuickly();
  player.Wait(1.5f);
  Inspect("Unlocked");
  EXPECT_TRUE(Find<Image>("OpenPause/Dot")->Enabled());
  EXPECT_THAT(LocalAnalytics::Events(), testing::Contains("unlock_achivement_COMPLETE_1_LVL_IN_1_MIN"));

  OpenPage("OpenAchievements");
  EXPECT_FALSE(IsShown("Unlocked") || Hub()->achievementsDotsActive);
  EXPECT_EQ(TextOf("COMPLETE_3_LVL_IN_1_MIN/Count"), "1/3");
  const int coins = Wallet()->Coins(), hints = Wallet()->Hint();
  // The first reward is pressed twice and pays 50 once. The third press is on an achievement at 1
  // of 3, so it gives nothing and the hints stay as they were.
  for (const char* take :
       {"COMPLETE_1_LVL_IN_1_MIN/Take", "COMPLETE_1_LVL_IN_1_MIN/Take", "COMPLETE_3_LVL_IN_1_MIN/Take"})
    TapSoon(player, take);
  player.Screenshot("achievement-claimed");
  EXPECT_EQ(Wallet()->Coins(), coins + 50);
  EXPECT_EQ(Wallet()->Hint(), hints);
  player.Wheel(-100);
  player.WaitFor("COMPLETE_15_DAYS/Take");

  player.Restart("test");
  EXPECT_TRUE(Manager()->Find(COMPLETE_1_LVL_IN_1_MIN)->isClaimed);
  EXPECT_EQ(Manager()->Find(COMPLETE_6_LVL_IN_1_MIN)->coununterCurrentValue, 1);
}

TEST_F(Achievements, AreAnnouncedClearOfEveryCounter) {
  WinQuickly();
  player.WaitUntil([] { return IsShown("Unlocked"); });
  ExpectClearOf(player, "Unlocked",
                {"Counters/Energy", "Counters/Coins", "Counters/Hints", "Counters/Skips", "OpenPlay", "OpenTasks"});
}

TEST_F(Achievements, WithoutAPopupCanBeClaimedFromTheNextStartAndAreForgottenByANewGame) {
  // Starting at 1, the win makes the profile's count 2, past the maximum of 1. The achievement is
  // saved as completed with the count 1 and lights the dot, but no popup announces it.
  XmlLoader::profile->Achievement.FinishedInLessThanMinute = 1;
  WinQuickly();
  player.Wait(1.5f);
  EXPECT_FALSE(IsShown("Unlocked"));
  EXPECT_TRUE(Find<Image>("OpenPause/Dot")->Enabled());
  EXPECT_THAT(XmlLoader::profile->AchievementsData.AchievementDataList,
              testing::Contains(testing::FieldsAre("COMPLETE_1_LVL_IN_1_MIN", "COMPLETED", 1)));
  OpenPage("OpenAchievements");
  // The reward can't be taken yet in this session; after the restart the saved COMPLETED state is
  // enough for the button to work.
  EXPECT_FALSE(Find<Button>("COMPLETE_1_LVL_IN_1_MIN/Take")->interactable);

  player.Restart("test");
  // The constructor showed the display before the restart, so it has to be shown again.
  ShowDisplay();
  OpenPage("OpenAchievements");
  TapSoon(player, "COMPLETE_1_LVL_IN_1_MIN/Take");
  EXPECT_TRUE(Manager()->Find(COMPLETE_1_LVL_IN_1_MIN)->isClaimed);

  MainMenuMobile::StartNewGame();
  EXPECT_FALSE(Manager()->Find(COMPLETE_1_LVL_IN_1_MIN)->isClaimed);
  EXPECT_EQ(Manager()->Find(COMPLETE_3_LVL_IN_1_MIN)->coununterCurrentValue, 0);
}

// A count saved above a maximum that has since been lowered is reached, and so it is saved and can be claimed.
TEST_F(Achievements, ACountAboveTheMaximumIsSavedCompletedAndCanBeClaimed) {
  // The saved 5 is above the maximum of 3 and still marked LOCKED. The next win turns the state to
  // COMPLETED and leaves the count at 5, neither raised to 6 nor cut to 3.
  XmlLoader::profile->AchievementsData.AchievementDataList.push_back({"COMPLETE_3_LVL_IN_1_MIN", "LOCKED", 5});
  Manager()->LoadAchievements();
  WinQuickly();
  EXPECT_THAT(XmlLoader::profile->AchievementsData.AchievementDataList,
              testing::Contains(testing::FieldsAre("COMPLETE_3_LVL_IN_1_MIN", "COMPLETED", 5)));
  player.Wait(0.5f);

  player.Restart("test");
  ShowDisplay();
  OpenPage("OpenAchievements");
  TapSoon(player, "COMPLETE_3_LVL_IN_1_MIN/Take");
  EXPECT_TRUE(Manager()->Find(COMPLETE_3_LVL_IN_1_MIN)->isClaimed);
}

// With a pool of one, every row shows its reward on the same entry in turn.
TEST_F(Achievements, CoinsAndALargerMaximumShowTheEntrysOwnIconWhateverItShowedBefore) {
  const auto pool = Hub()->achievementsListPool;
  pool->poolSize = 1;
  pool->LoadObjects();
  OpenPage("OpenAchievements");
  AchievementDataMobile& coins = *Manager()->Find(COMPLETE_1_LVL_IN_1_MIN);
  AchievementDataMobile& hints = *Manager()->Find(COMPLETE_3_LVL_IN_1_MIN);
  const auto show = [&](AchievementDataMobile& row) {
    // Both rows give up their entry first; with a pool of one, the entry has to be returned before
    // the other row can borrow it.
    for (const AchievementDataMobile* each : {&coins, &hints}) each->achievementLoader->UnloadObject();
    row.achievementLoader->LoadObject();
    return row.achievementLoader->ahievementObject->claimRewardImage;
  };
  const auto nameOf = [](const Ref<Image>& icon) {
    return icon->Enabled() && icon->sprite ? icon->sprite->Name() : std::string("none");
  };
  const auto iconOf = [&](AchievementDataMobile& row) {
    const Ref<Image> icon = show(row);
    player.Step(3);
    return nameOf(icon);
  };
  EXPECT_EQ(iconOf(hints), "hints");
  EXPECT_EQ(iconOf(coins), "🪙");
  EXPECT_EQ(iconOf(hints), "hints");
  // iconOf waits three frames but show does not, so this reads the icon before a later frame could
  // put it right.
  EXPECT_EQ(nameOf(show(coins)), "🪙") << "the entry's own icon is back on the frame the row takes it";
  hints.reward.type = AchievementMobile::RewardType::MAX_ENERGY;
  EXPECT_EQ(iconOf(hints), "🪙");
}

TEST_F(Achievements, CountOnlyWithinTheirRange) {
  const Ref<Day> day = Object::Create("Day")->Add<Day>();
  // Days 2 and 15 have achievements of their own, while 0 and 16 must count for nothing, as must a
  // null day and a count of 21 without a reset.
  for (const int id : {0, 2, 15, 16}) {
    day->dayId = id;
    Manager()->CompletedDayAchievement(day);
  }
  Manager()->CompletedDayAchievement(nullptr);
  XmlLoader::profile->Achievement.CompletedMgWithouReset = 21;
  Manager()->FinishMgWithoutResetAchievement();
  std::vector<AchievementMobile::Achievement> counted;
  for (const AchievementDataMobile& data : Manager()->achievements) {
    if (data.coununterCurrentValue > 0) counted.push_back(data.achievement);
  }
  EXPECT_THAT(counted, ElementsAre(COMPLETE_2_DAYS, COMPLETE_15_DAYS));
}

}  // namespace
}  // namespace game
