/*
 * Loads one rewarded video for each unit, shows it on request, and pays the product's reward after
 * the video closes. The replies that Setup registers drive the flow: opening raises `adActive`,
 * earning starts a routine that waits for it to fall, and closing loads the next video and lowers
 * it.
 */
#include "meta/shop/reward_ads.h"

#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/services/advertising.h"
#include "meta/rewards/payout.h"
#include "meta/shop/iap_manager.h"
#include "ui/menus/pause_menu_mobile.h"

namespace game {
namespace {

// Nothing is paid here: the coins come from the callback that the panel receives.
void OfferCoins(int amount) {
  const auto menu = PauseMenuMobile::Instance();
  if (menu) menu->OpenAdRewardPanel(std::to_string(amount), [amount] { PayReward(RewardKind::Coins, amount); });
}

// An unknown product arrives as an empty record, whose purpose is BUY_COINS, so it falls to the
// default and pays nothing.
void Grant(const IAPManager::ProductInfo& reward) {
  using enum IAPManager::ProductPurpose;
  switch (reward.purpose) {
    case REWARD_AD_COINS:
      return OfferCoins(reward.amount);
    case REWARD_AD_HINT:
      return PayReward(RewardKind::Hint, reward.amount);
    case REWARD_AD_SKIP:
      return PayReward(RewardKind::Skip, reward.amount);
    case REWARD_AD_ENERGY:
      return PayReward(RewardKind::Energy, reward.amount);
    default:
      return;
  }
}

}  // namespace

DESCRIBE(InitializeAds, Component, FIELDS(testMode));
DESCRIBE_RECORD(RewardAds::RewardAdUnit,
                FIELDS(rewardAdID, androidUnitID, iosUnitID, test_androidUnitID, test_iosUnitID, showAdCallback));
DESCRIBE(RewardAds, Component, FIELDS(rewardAdsList), ACTIONS(ShowRewardedVideo, RewardedAdFinished));

void InitializeAds::OnCreate() {
  ClaimInstance(SecondCopy::Replace);
  Advertising::Get().Initialize({this, [] { LogInfo("Advertising is ready"); }});
}

void RewardAds::OnStart() {
  for (int unit = 0; unit < Count(rewardAdsList); ++unit) Setup(unit);
}

void RewardAds::Setup(int unit) {
  RewardAdUnit& settings = rewardAdsList[unit];
  const auto onOpening = [] {
    LogInfo("ADOPENED");
    adActive = true;
  };
  // The id is copied, since the reply comes after this call has returned.
  const auto onEarned = [this, id = settings.rewardAdID] {
    RewardedAdFinished(id);
    LogInfo("FINISHED");
  };
  const auto onClosed = [this, unit] {
    LogInfo("ADCLOSED");
    Setup(unit);
    adActive = false;
  };
  // A video is shown once, so whatever the service repeats about it is dropped.
  settings.rewardedAd = Advertising::Get().LoadRewardedVideo(
      InitializeAds::Instance()->testMode ? settings.test_androidUnitID : settings.androidUnitID, {},
      {.loaded = {this, [] { LogInfo("ADLOADED"); }},
       .opening = Reply<>::Once(this, onOpening),
       .earnedReward = Reply<>::Once(this, onEarned),
       .closed = Reply<>::Once(this, onClosed)});
}

// A video that is not ready is not shown later by itself: the failed request only begins a new
// load, and the player has to ask again.
void RewardAds::ShowRewardedVideo(const std::string& placementID) {
  const auto unit = std::ranges::find(rewardAdsList, placementID, &RewardAdUnit::rewardAdID);
  if (unit == rewardAdsList.end()) return LogError("Ad Failed To Show: ID not found");
  if (unit->rewardedAd && unit->rewardedAd->IsLoaded()) {
    unit->rewardedAd->Show();
    return unit->showAdCallback.Invoke();
  }
  if (!unit->rewardedAd) LogError("Ad Failed To Show: Ad is null");
  LogError("Ad Failed To Show: Ad not loaded");
  Setup(static_cast<int>(unit - rewardAdsList.begin()));
}

// The id is taken by value because the routine outlives the call that starts it. The wait also
// covers the profile, which must be loaded before the reward is added and saved.
Routine RewardAds::GrantWhenClosed(std::string placementID) {
  co_await While([] { return *adActive || !XmlLoader::IsReady(); });
  Grant(IAPManager::Instance()->GetAdRewardInfo(placementID));
  XmlSaver::Save();
}

}  // namespace game
