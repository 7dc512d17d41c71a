/*
 * Drives a daily loop: wait for the profile, start a timer for midnight, offer the reward if one
 * is due, then offer the sale. At midnight the timer starts the flow again. The offer waits for a
 * quiet map, runs the welcome tutorial if it is unfinished, and resumes once the reward panel has
 * hidden itself.
 */
#include "meta/rewards/daily_rewards_manager.h"

#include "core/launch/game_manager_mobile.h"
#include "core/profile/xml_loader.h"
#include "engine/scene/scenes.h"
#include "meta/countdown.h"
#include "meta/rewards/daily_rewards.h"
#include "meta/shop/shop_controller.h"
#include "story/cutscenes/cutscene_player.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/pause_menu_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {
namespace {

/// Seconds before the first thing that is shown, and between one and the next.
constexpr float kFirstPause = 0.5f;
constexpr float kPause = 0.1f;

bool IsShown(const Ref<Object>& panel) { return panel && panel->IsActive(); }
bool IsTutorialActive() { return *TutorialManager::isActive; }
bool IsStoryResting() { return CutscenePlayer::Instance() && !CutscenePlayer::IsRunning() && !IsTutorialActive(); }

bool IsMapQuiet() {
  // This is polled while scenes may still be loading, so the null checks come before anything that
  // uses the objects.
  const auto manager = GameManagerMobile::Instance();
  const auto hub = UIManagerMobile::Instance();
  return manager && hub && XmlLoader::profile && !manager->isLoading && Scenes::ActiveName() == manager->mainScene &&
         IsStoryResting() && !IsShown(hub->shopActionPanel) && !IsShown(ObjectOf(hub->pauseMenu));
}

}  // namespace

DESCRIBE(DailyRewardsManager, Component, FIELDS(dailyRewards));

Routine DailyRewardsManager::RunDailyFlow() {
  co_await While([this] { return saleOffer || !XmlLoader::IsReady(); });
  // The timer starts before the offer, which may wait a long time for a quiet map.
  StartRoutine(WaitNextDayCo());
  if (IsRewardDue()) {
    co_await OfferReward();
  } else {
    // While the cutscene is unfinished no reward is due, but the date still moves on, so those
    // days do not count as missed.
    XmlLoader::profile->DayAward.LastClaimed = DateTime::Today().ToText();
  }
}

Routine DailyRewardsManager::WaitNextDayCo() {
  co_await Seconds(SecondsToMidnight());
  const auto hub = UIManagerMobile::Instance();
  // An open sale panel keeps IsMapQuiet false and would hold up the new day's reward.
  if (hub && IsShown(hub->shopActionPanel)) hub->CloseShopActionUI();
  StartRoutine(RunDailyFlow());
}

bool DailyRewardsManager::IsRewardDue() {
  if (!XmlLoader::profile) return false;
  const records::Dayaward& stored = XmlLoader::profile->DayAward;
  // A date that cannot be parsed counts as today, so nothing is due until the next day.
  lastDateRewardColleccted = DateTime::Parse(stored.LastClaimed).value_or(DateTime::Now()).Date();
  dayStreak = stored.Streak;
  return lastDateRewardColleccted != DateTime::Today() && XmlLoader::profile->DaysSys.CutsceneFinished;
}

Routine DailyRewardsManager::OfferReward() {
  co_await Until(IsMapQuiet);
  co_await Seconds(kFirstPause);

  const auto tutorials = TutorialManager::Instance();
  if (tutorials && !tutorials->CheckFinished(tutorials->welcomeTutorialName)) {
    tutorials->SpawnTutorial(tutorials->welcomeTutorialName);
    // The tutorial gets a moment to become active; if it were not yet active, the next wait would
    // end at once.
    co_await Seconds(kPause);
    co_await While(IsTutorialActive);
  }
  ShowDailyRewards();
  if (tutorials) tutorials->SpawnTutorial(tutorials->dailyRewardTutorialName);
  co_await While([this] { return dailyRewards->Owner().IsActive(); });
  co_await Seconds(kPause);
  ShowShopAction();
}

void DailyRewardsManager::ShowDailyRewards() {
  // A claim yesterday gives 1 and keeps the streak; a claim two days ago gives 2 and restarts it.
  const bool missedADay = DateTime::Today().DaysSince(lastDateRewardColleccted) > 1;
  // After the last entry the row begins again: with 7 entries, a streak of 7 has no index and
  // becomes 0.
  if (missedADay || !HasIndex(dailyRewards->day, dayStreak)) dayStreak = 0;
  dailyRewards->UnlockRewards(dayStreak);
  UIManagerMobile::Instance()->CloseMainSceneUI();
  dailyRewards->Owner().SetActive(true);
  dailyRewards->PlayUnlockedAnimation();
  GameManagerMobile::gameState = GameManagerMobile::GameState::Paused;
}

void DailyRewardsManager::ShowShopAction() {
  const auto hub = UIManagerMobile::Instance();
  if (!shopActionShown && *ShopController::isActive) {
    saleOffer.Stop();
    saleOffer = StartRoutine(ShowShopActionCor());
  } else if (hub->mainSceneUIParent->IsActive()) {
    hub->OpenMainSceneUI();
  } else {
    hub->ShowMainSceneUI();
  }
}

Routine DailyRewardsManager::ShowShopActionCor() {
  co_await Until([] { return IsStoryResting() && !GameManagerMobile::IsPaused(); });
  co_await Seconds(kPause);
  UIManagerMobile::Instance()->OpenShopActionUI();
  // Set only once the panel has opened, so an offer that was stopped while waiting can still be
  // made later.
  shopActionShown = true;
}

}  // namespace game
