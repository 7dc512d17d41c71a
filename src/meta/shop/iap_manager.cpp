/*
 * Sells products for money or coins, and hands requests for videos on to the ads. A money purchase
 * only begins here: the store reports it later, and the delivery waits for the profile, grants the
 * goods and saves. A coin purchase is finished in one call. Both end in the same Grant, which pays
 * by the product's purpose. The id and button of the last money request are remembered so that the
 * report can be matched to it.
 */
#include "meta/shop/iap_manager.h"

#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/content/enum_names.h"
#include "engine/services/analytics.h"
#include "engine/services/store.h"
#include "meta/energy/energy_system.h"
#include "meta/rewards/payout.h"
#include "meta/shop/reward_ads.h"
#include "story/audio/audio_manager_mobile.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/pause_menu_mobile.h"

namespace game {
namespace {

using enum IAPManager::ProductPurpose;
using BuyType = IAPButtonManager::BuyType;

constexpr float kEffectTime = 1;
constexpr float kSwitchDelay = 0.1f;

bool IsSoldForMoney(IAPManager::ProductPurpose purpose) {
  return purpose == BUY_COINS || purpose == ACTION || purpose == BUY_ENERGY_FOR_TIME;
}

// This relies on the declared order of the purposes: one inserted between BUY_ENERGY and BUY_SKIP
// would become buyable with coins.
bool IsSoldForCoins(IAPManager::ProductPurpose purpose) { return purpose >= BUY_ENERGY && purpose <= BUY_SKIP; }

void GrantBundle(const IAPManager::Action& bundle) {
  PayReward(RewardKind::Energy, bundle.energyAmount);
  PayReward(RewardKind::EnergyExpand, bundle.maxEnergyAmount);
  PayReward(RewardKind::Skip, bundle.skipAmount);
  PayReward(RewardKind::Hint, bundle.hintAmount);
  PayReward(RewardKind::Coins, bundle.coinsAmount);
  EnergySystem::Instance()->AddEnergyForTime(static_cast<float>(bundle.freeEnegyForHours));
}

void Grant(const IAPManager::ProductInfo& bought) {
  switch (bought.purpose) {
    case BUY_COINS:
      return PayReward(RewardKind::Coins, bought.amount);
    case BUY_ENERGY:
      return PayReward(RewardKind::Energy, bought.amount);
    case BUY_MAX_ENERGY:
      return PayReward(RewardKind::EnergyExpand, bought.amount);
    case BUY_HINT:
      return PayReward(RewardKind::Hint, bought.amount);
    case BUY_SKIP:
      return PayReward(RewardKind::Skip, bought.amount);
    case ACTION:
      return GrantBundle(bought.action);
    case BUY_ENERGY_FOR_TIME:
      return EnergySystem::Instance()->AddEnergyForTime(static_cast<float>(bought.amount));
    // The REWARD_AD purposes end up here and grant nothing.
    default:
      return;
  }
}

bool IsAvailableInStore(const std::string& productId) {
  const Store::Product* offered = Store::Get().FindProduct(productId);
  return offered && offered->availableToPurchase;
}

void ShowEffect(const Ref<IAPButtonManager>& button, bool shown) {
  if (!button) return;
  SetActiveIfSet(button->purchaseButtonObject, !shown);
  SetActiveIfSet(button->purchaseEffectObject, shown);
}

}  // namespace

DESCRIBE_ENUM(IAPManager::ProductPurpose, BUY_COINS, BUY_ENERGY, BUY_MAX_ENERGY, BUY_HINT, BUY_SKIP, ACTION,
              BUY_ENERGY_FOR_TIME, REWARD_AD_COINS, REWARD_AD_HINT, REWARD_AD_SKIP, REWARD_AD_ENERGY);
DESCRIBE_RECORD(IAPManager::Action,
                FIELDS(coinsAmount, hintAmount, skipAmount, energyAmount, maxEnergyAmount, freeEnegyForHours));
DESCRIBE_RECORD(IAPManager::ProductInfo,
                FIELDS(isCoinsShop, id, canBePurchasedAgain, coinsCost, purpose, amount, action));
DESCRIBE(IAPManager, Component, FIELDS(product));

void IAPManager::OnStart() {
  if (Store::Get().IsInitialized()) return;
  std::vector<Store::CatalogueEntry> catalogue;
  for (const ProductInfo& each : product) {
    catalogue.push_back({each.id, each.canBePurchasedAgain});
    // The extra entry exists for its price, which the button shows as the old one. BuyProductID
    // refuses an id that is not in the product list itself.
    if (each.purpose == ACTION) catalogue.push_back({each.id + kOldPrice, each.canBePurchasedAgain});
  }
  const auto onInitializeFailed = [](const std::string& reason) {
    LogError("OnInitializeFailed InitializationFailureReason:{}", reason);
  };
  const auto onPurchased = [this](const Store::Product& bought, const std::string& transactionId) {
    // The report may arrive before the profile is ready, so delivery runs as a routine that can
    // wait.
    StartRoutine(Deliver(bought.id, transactionId));
  };
  const auto onPurchaseFailed = [](const Store::Product& wanted, const std::string& reason) {
    LogError("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", wanted.id, reason);
  };
  Store::Get().Initialize(catalogue, {.initializeFailed = {this, onInitializeFailed},
                                      .purchased = {this, onPurchased},
                                      .purchaseFailed = {this, onPurchaseFailed}});
}

const IAPManager::ProductInfo* IAPManager::Find(const std::string& productId) const {
  // The first match wins if an id occurs twice. The pointer leads into the product list and holds
  // only while that list is not resized.
  const auto found = std::ranges::find(product, productId, &ProductInfo::id);
  return found != product.end() ? &*found : nullptr;
}

IAPManager::ProductInfo IAPManager::GetAdRewardInfo(const std::string& productId) const {
  const ProductInfo* found = Find(productId);
  // An unknown id gives a default ProductInfo, so a caller gets no sign that the lookup failed.
  return found ? *found : ProductInfo();
}

bool IAPManager::IsAbleToPurchase(const std::string& productId) const {
  if (!Find(productId)) return false;
  LogInfo("{}", productId);
  return IsAvailableInStore(productId);
}

void IAPManager::BuyProduct(BuyType buyType, const std::string& productId, Ref<IAPButtonManager> buttonManager) {
  // Money purchases do their own lookup after the store's checks, so they leave before the one
  // below.
  if (buyType == BuyType::IAP) return BuyProductID(productId, buttonManager);
  const ProductInfo* wanted = Find(productId);
  if (!wanted) return LogError("TQ: Shop error: {} was not found!", productId);
  if (buyType == BuyType::Coins) return BuyWithCoins(*wanted, buttonManager);
  // Nothing is paid here; the video gets only the id. Without a RewardAds instance the click does
  // nothing.
  if (const auto videos = RewardAds::Instance()) videos->ShowRewardedVideo(productId);
}

void IAPManager::BuyProductID(const std::string& productId, Ref<IAPButtonManager> button) {
  if (!Store::Get().IsInitialized()) return LogError("BuyProductID FAIL. Not initialized.");
  if (!IsAvailableInStore(productId)) {
    return LogError("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  const ProductInfo* wanted = Find(productId);
  // The store may offer an id that the list does not hold or that is meant for coins or videos. It
  // is refused before any money is asked for, because ProcessPurchase would not grant it.
  if (!wanted || !IsSoldForMoney(wanted->purpose))
    return LogError("TQ: Shop error: {} can not be purchased in the store!", productId);
  // Both are set before the purchase begins, so they are in place however soon the store reports
  // back.
  buyingProductId = productId;
  iapPurchaseButton = button;
  Store::Get().Purchase(productId);
}

// While the player chooses between two saved copies, a grant could go to the one that is then thrown away.
Routine IAPManager::Deliver(std::string productId, std::string transactionId) {
  while (!XmlLoader::IsReady()) co_await NextFrame();
  ProcessPurchase(productId, transactionId);
  // The save follows the grant, so that what was bought is in the profile that gets written.
  XmlSaver::Save();
}

// What was paid for is granted even if the player has tapped something else since. What can be bought only once is
// reported again at every start, so that is granted only when it was just asked for.
void IAPManager::ProcessPurchase(const std::string& productId, const std::string& transactionId) {
  const ProductInfo* bought = Find(productId);
  const bool isAwaited = productId == buyingProductId;
  // A one-time product that the store reports at start matches no request and stops here, while a
  // repeatable one goes on even if unasked.
  if (!bought || !(isAwaited || bought->canBePurchasedAgain)) return;
  // A transaction that is reported twice pays once. The id is recorded only after the check above,
  // so a report refused there does not use it up.
  if (!grantedTransactions.insert(transactionId).second) return;
  Analytics::Get().LogEvent(fmt::format("begin_checkout_{}_{}", productId, NameOf(bought->purpose)));
  // The remembered button belongs to the last request, so a purchase that was not awaited shows no
  // effect on it.
  if (isAwaited) ShowPurchaseEffect(iapPurchaseButton);
  if (IsSoldForMoney(bought->purpose)) Grant(*bought);
}

void IAPManager::BuyWithCoins(const ProductInfo& wanted, Ref<IAPButtonManager> button) {
  // Coins are not sold for coins. What else the coins would buy nothing of is refused.
  if (wanted.isCoinsShop && wanted.purpose == ProductPurpose::BUY_COINS) return;
  if (!wanted.isCoinsShop || !IsSoldForCoins(wanted.purpose)) {
    return LogError("TQ: Shop error: {} can not be purchased using coins!", wanted.id);
  }
  const auto wallet = GameResources::Instance();
  // At a cost of 50, a player with 50 coins can buy and is left with 0; with 49 the coin shop
  // opens instead.
  if (wallet->Coins() < wanted.coinsCost) {
    // While a switch is pending, further taps do not schedule another one.
    if (!switchToCoins)
      switchToCoins = After(kSwitchDelay, [] { UIManagerMobile::Instance()->pauseMenu->OpenShopUICoins(); });
    return;
  }
  ShowPurchaseEffect(button);
  wallet->AddCoins(-wanted.coinsCost);
  Analytics::Get().LogEvent(fmt::format("spend_virtual_currency_{}", NameOf(wanted.purpose)));
  Grant(wanted);
  // One save covers both the charge and the goods. A save between the two could keep the charge
  // and lose the goods if the game stopped there.
  XmlSaver::Save();
}

void IAPManager::ShowPurchaseEffect(Ref<IAPButtonManager> button) {
  // Without a button there is no sound either.
  if (!button) return;
  AudioManagerMobile::Notify(&AudioManagerMobile::shopPurchase);
  ShowEffect(button, true);
  // The lambda holds its own copy of the reference, because the parameter is gone by the time it
  // runs.
  After(kEffectTime, [button] { ShowEffect(button, false); });
}

}  // namespace game
