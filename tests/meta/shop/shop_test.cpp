/*
 * Plays the town's shop as a customer would, tapping shelves and buy buttons, then compares the
 * wallet, the saved profile, the log and the reported events with what a purchase should bring.
 * Tests steer the store and the advertising service through their conduct, which can delay an
 * answer, repeat it or make it fail, and which has to be set before the tap it is meant for. The
 * Shop fixture starts with no coins, hints or skips, so expected balances are plain sums. The Sale
 * fixture works on the clock instead, relaunching hours later to see which package is on offer.
 */
#include "core/profile/facebook_connection.h"
#include "engine/services/advertising.h"
#include "engine/services/local/local_analytics.h"
#include "engine/services/object_storage.h"
#include "engine/services/store.h"
#include "engine/storage/records.h"
#include "engine/widgets/text.h"
#include "meta/shop/iap_manager.h"
#include "meta/shop/shop_controller.h"
#include "support/town.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

using support::IsShown;
using support::Logged;
using BuyType = IAPButtonManager::BuyType;

class Shop : public support::Town {
 protected:
  Shop() {
    Enter();
    Wallet().SetCoins(0);
    Wallet().SetHint(0);
    Wallet().SetSkip(0);
    player.Tap("Map/Counters/Coins");
    player.Wait(0.6f);
  }

  void GoTo(const std::string& shelf) {
    player.Tap("Show" + shelf);
    player.Step(2);
    player.Screenshot("shop_" + shelf);
  }

  void Buy(const std::string& id) {
    player.Tap(id + "/Buy");
    player.Step(2);
  }

  // Counts exact matches of the whole event string, so the product and the purpose have to be part
  // of the name that is asked for.
  static int Reported(const std::string& event) {
    return static_cast<int>(std::ranges::count(LocalAnalytics::Events(), event));
  }
};

TEST_F(Shop, AStorePurchaseIsGrantedOnceWhetherPromptLateRepeatedOrOvertaken) {
  GoTo("Coins");
  EXPECT_EQ(support::Find<Text>("coins_medium/Buy/Label")->text, "$2.99");
  Buy("coins_small");
  EXPECT_EQ(Wallet().Coins(), 300);
  EXPECT_TRUE(IsShown("coins_small/Thanks") && !IsShown("coins_small/Buy"));
  // The thanks stands where the buy button was, so the next tap has to wait until the button is
  // back.
  player.Wait(1.1f);

  Store::Get().conduct = {.fails = true};
  Buy("coins_small");
  EXPECT_TRUE(Logged("OnPurchaseFailed: FAIL. Product: 'coins_small', PurchaseFailureReason: PaymentDeclined"));

  // The refused purchase above adds nothing, so the sum is 300 + 300 + 1000 = 1600. Paying for the
  // repeated answers as well would give 2900. The second product is bought while the first is
  // still waiting for its answer.
  Store::Get().conduct = {.delay = 2, .answersTwice = true};
  Buy("coins_small");
  Buy("coins_medium");
  player.Wait(5);
  EXPECT_EQ(Saved().Coins.Amount, 1600);
  // Three taps on coins_small but two events: the count agrees with the purchases that were
  // granted, not with the taps or the store's answers.
  EXPECT_EQ(Reported("begin_checkout_coins_small_BUY_COINS"), 2);
}

TEST_F(Shop, WhatArrivesDuringTheChoiceOfASavedCopyGoesToTheCopyThatIsChosen) {
  Store::Get().conduct.delay = 3;
  Buy("coins_small");
  GoTo("Hints");
  Buy("video_hint");
  // This copy is written while the coins and the hint are still on their way, so it holds neither.
  // The 300 and 1 at the end must therefore have been added to the chosen copy.
  ObjectStorage::Get().PutObject("saves", "player@example.com.xml", ToXml(Saved(), "profile"), {});
  FacebookConnection::Instance()->FacebookLogin();
  player.Wait(4);
  player.Tap("TakeCloud");
  player.Step(3);
  EXPECT_EQ(std::pair(Saved().Coins.Amount, Saved().Hint.Amount), std::pair(300, 1));
}

TEST_F(Shop, WhatIsBoughtOnlyOnceIsNotGrantedWhenTheStoreReportsItUnasked) {
  // Relies on coins_small being the first entry of the product table.
  IAPManager::Instance()->product.front().canBePurchasedAgain = false;
  // Goes straight to the store, past the shop's button, so the shop has not asked for the purchase
  // that is reported to it. The same product is paid out below once it is bought through the
  // button.
  Store::Get().Purchase("coins_small");
  player.Step(2);
  EXPECT_EQ(Wallet().Coins(), 0);
  Buy("coins_small");
  EXPECT_EQ(Wallet().Coins(), 300);
}

TEST_F(Shop, EveryOfferShowsWhatTheProductTableGivesAndCharges) {
  for (const Ref<IAPButtonManager>& button :
       FindObject("Shelves")->GetAllInChildren<IAPButtonManager>(Inactive::Include)) {
    const IAPManager::ProductInfo product = IAPManager::Instance()->GetAdRewardInfo(button->productId);
    ASSERT_EQ(product.id, button->productId);
    // Matches the number as a whole: 50 is found in "x50" but not in "150" or "500".
    const auto names = [](int number) { return testing::ContainsRegex(fmt::format("(^|[^0-9]){}($|[^0-9])", number)); };
    if (button->buyType == BuyType::Coins) EXPECT_THAT(button->priceText->text, names(product.coinsCost)) << product.id;
    // A product with this purpose is let off the amount check; its coin price has already been
    // compared.
    if (product.purpose == IAPManager::ProductPurpose::ACTION) continue;
    EXPECT_THAT(button->Owner().Parent()->FindChild("Amount")->Get<Text>()->text, names(product.amount)) << product.id;
  }
}

TEST(ShopWithoutAStore, KeepsItsOwnLabelsAndSellsNothingForMoney) {
  // The failure is set in prepare rather than in the test's body, because it has to be in force
  // when the store starts up.
  auto player = support::Player::In("lanterns", {.prepare = [] { Store::Get().conduct.fails = true; }});
  EXPECT_TRUE(Logged("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
  UIManagerMobile::Instance()->OpenCoinsBuyPanel();
  player.Wait(0.6f);
  EXPECT_EQ(support::Find<Text>("coins_small/Buy/Label")->text, "…");
  player.Tap("coins_small/Buy");
  EXPECT_TRUE(Logged("BuyProductID FAIL. Not initialized."));
}

TEST_F(Shop, ABundleShowsBothPricesAndGivesAllThatIsInIt) {
  GoTo("Sales");
  EXPECT_EQ(support::Find<Text>("picnic/OldPrice")->text, "$3.99");
  Buy("picnic");
  EXPECT_EQ(std::pair(Wallet().Coins(), Energy().CurrentEnergy()), std::pair(500, 200));
  EXPECT_TRUE(Energy().HaveInfiniteEnergy());
}

TEST_F(Shop, CoinsBuyDownToZeroAndThenLeadToTheCoinShelf) {
  // Exactly the price of hints_few, which tests the edge where the purchase is still allowed and
  // leaves nothing. The second purchase then finds an empty wallet.
  Wallet().SetCoins(90);
  GoTo("Hints");
  Buy("hints_few");
  EXPECT_EQ(std::pair(Wallet().Coins(), Wallet().Hint()), std::pair(0, 3));
  EXPECT_EQ(Reported("spend_virtual_currency_BUY_HINT"), 1);
  Buy("hints_many");
  player.Wait(0.2f);
  EXPECT_EQ(Wallet().Hint(), 3);
  EXPECT_TRUE(IsShown("Shelves/Coins"));
}

TEST_F(Shop, NothingIsChargedForWhatCannotBeGranted) {
  Wallet().SetCoins(1000);
  const auto shop = IAPManager::Instance();
  shop->product.push_back({true, "odd", true, 10, IAPManager::ProductPurpose::ACTION});
  // Each row pairs a way of paying with a product that does not allow it, and names the log line
  // that tells this refusal from the others.
  const std::tuple<BuyType, const char*, const char*> refusals[] = {
      {BuyType::Coins, "nothing", "TQ: Shop error: nothing was not found!"},
      {BuyType::Coins, "picnic", "TQ: Shop error: picnic can not be purchased using coins!"},
      {BuyType::Coins, "odd", "TQ: Shop error: odd can not be purchased using coins!"},
      {BuyType::IAP, "nothing", "BuyProductID: FAIL. Not purchasing product"},
      {BuyType::IAP, "hints_few", "hints_few can not be purchased in the store!"},
      {BuyType::IAP, "picnic_old", "picnic_old can not be purchased in the store!"},
      {BuyType::Ad, "picnic", "Ad Failed To Show: ID not found"}};
  for (const auto& [way, id, message] : refusals) {
    shop->BuyProduct(way, id, nullptr);
    EXPECT_TRUE(Logged(message)) << id;
  }
  // Coins priced in coins are turned down without a log line, unlike the rows above, so this case
  // is checked by the silence and by the unchanged wallet.
  shop->product.push_back({true, "pile", false, 10, IAPManager::ProductPurpose::BUY_COINS});
  shop->BuyProduct(BuyType::Coins, "pile", nullptr);
  EXPECT_FALSE(Logged("pile")) << "coins for coins are simply not sold";
  // Gives a late grant the time to show up before the balances are read.
  player.Step(3);
  EXPECT_EQ(std::pair(Wallet().Coins(), Wallet().Hint()), std::pair(1000, 0));
}

TEST_F(Shop, AVideoPaysOnceAfterItHasClosedAndNotWhenItBreaksOff) {
  GoTo("Skips");
  Advertising::Get().conduct = {.answersTwice = true};
  Buy("video_skip");
  player.Wait(2);
  // The video is still running after two seconds, so a reward at this point would have come before
  // it closed.
  EXPECT_EQ(Wallet().Skip(), 0);
  player.Wait(2);
  EXPECT_EQ(Wallet().Skip(), 1);

  Advertising::Get().conduct = {.fails = true};
  Buy("video_skip");
  player.Wait(4);
  // The broken video leaves none ready. Even with good conduct restored, the next tap is refused
  // with a log line, and the tap after that plays and pays.
  Advertising::Get().conduct = {};
  Buy("video_skip");
  EXPECT_TRUE(Logged("Ad Failed To Show: Ad not loaded"));
  EXPECT_EQ(Wallet().Skip(), 1);
  Buy("video_skip");
  player.Wait(4);
  EXPECT_EQ(Wallet().Skip(), 2);
}

TEST_F(Shop, AVideosCoinsComeWhenTheyAreClaimed) {
  GoTo("Energy");
  GoTo("Coins");
  Buy("video_coins");
  player.WaitFor("VideoReward/Sheet/Yes");
  // Unlike the skips above, these coins are held back until the sheet is answered.
  EXPECT_EQ(Wallet().Coins(), 0);
  player.Tap("VideoReward/Sheet/Yes");
  EXPECT_EQ(Wallet().Coins(), 50);
}

// Hours given to After add up from one call to the next, since each relaunch moves on from the
// last. Running can be called alone to look again without a relaunch.
class Sale : public support::Town {
 protected:
  /// The package on sale and the minutes that it has left, or "".
  std::string After(double hours) {
    Relaunch(hours);
    player.Wait(1.1f);
    return Running();
  }

  std::string Running() {
    const auto shop = FindFirst<ShopController>();
    // The lookup with at() throws outside the list, so a stored index such as -7 must have been
    // brought into range before this line.
    const auto& package = shop->shopAction.at(Saved().ShopActions.CurrentAction);
    EXPECT_EQ(FindObject("OpenSale", Inactive::Include)->IsActive(), *ShopController::isActive);
    if (!*ShopController::isActive) return "";
    EXPECT_TRUE(package.actionToActivate[0]->IsActive());
    // The first five characters keep hours and minutes, as in "04:59", so the seconds that pass
    // during a wait do not matter.
    return package.name + " " + shop->saleCounterText[0]->text.substr(0, 5);
  }
};

TEST_F(Sale, LastsItsHoursOnceADayAndMovesOnWithTheDaysAway) {
  EXPECT_EQ(After(1), "picnic 04:59");
  EXPECT_EQ(After(6), "");
  EXPECT_EQ(After(50.5), "harvest 02:29");
  EXPECT_EQ(After(25.9), "") << "too short before midnight";
  EXPECT_EQ(After(12), "");
  // The results fit a list of three packages: -7 comes round to 2, which is harvest, and the 4
  // further down to 1, which is detective.
  Saved().ShopActions = {"never", -7, "never"};
  Relaunch(-72);
  EXPECT_EQ(Running(), "harvest ") << "the labels change once the first second has passed";
  player.Wait(1.1f);
  EXPECT_EQ(Running(), "harvest 05:59") << "a stored package below nought goes round the list from its end";
  Saved().ShopActions = {"never", 4, "never"};
  Relaunch(0);
  player.Wait(1.1f);
  EXPECT_EQ(Running(), "detective 05:59") << "a stored package past the list goes round it";
}

TEST_F(Sale, EndsAtMidnightAndTheNextBeginsADayAfterIt) {
  // The figures fit a start at noon: 33.5 hours later it is 21:30, and 2.5 hours remain until
  // midnight.
  EXPECT_EQ(After(24 + 9.5), "detective 02:29");
  // Now 36 seconds are left, which shows as 00:00 while the sale still runs. The 45 seconds that
  // follow carry it past midnight.
  EXPECT_EQ(After(2.49), "detective 00:00");
  player.Wait(45);
  EXPECT_EQ(Running(), "");
  // Moves the clock without a relaunch, so the running shop has to notice the new sale by itself.
  // It is then about 22:00, hence 01:59.
  WallClock::Advance(22 * 3600);
  player.Wait(1.1f);
  EXPECT_EQ(Running(), "detective 01:59");
}

}  // namespace
}  // namespace game
