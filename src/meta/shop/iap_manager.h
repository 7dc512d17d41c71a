#pragma once

#include <set>

#include "meta/shop/iap_button_manager.h"

namespace game {

/// The table of products, and the three ways to buy them.
class IAPManager : public Component, public Single<IAPManager> {
 public:
  /// Ends the id of the store's product that only supplies a bundle's price before the sale.
  static constexpr const char* kOldPrice = "_old";

  /// Coins, bundles (ACTION) and unlimited energy are bought with money, the last four with a video, the rest with
  /// coins.
  enum class ProductPurpose {
    BUY_COINS,
    BUY_ENERGY,
    BUY_MAX_ENERGY,
    BUY_HINT,
    BUY_SKIP,
    ACTION,
    BUY_ENERGY_FOR_TIME,
    REWARD_AD_COINS,
    REWARD_AD_HINT,
    REWARD_AD_SKIP,
    REWARD_AD_ENERGY
  };

  /// What is in a bundle.
  struct Action {
    int coinsAmount = 0, hintAmount = 0, skipAmount = 0, energyAmount = 0, maxEnergyAmount = 0, freeEnegyForHours = 0;
  };

  struct ProductInfo {
    bool isCoinsShop = false;
    std::string id;
    bool canBePurchasedAgain = false;
    int coinsCost = 0;
    ProductPurpose purpose = ProductPurpose::BUY_COINS;
    /// Of unlimited energy, in hours.
    int amount = 0;
    Action action;
  };

  std::vector<ProductInfo> product;

  /// `buttonManager` may be none.
  void BuyProduct(IAPButtonManager::BuyType buyType, const std::string& productId, Ref<IAPButtonManager> buttonManager);

  /// An empty record, and 0, when there is no such product.
  ProductInfo GetAdRewardInfo(const std::string& productId) const;
  int GetProductCoinsCost(const std::string& productId) const { return GetAdRewardInfo(productId).coinsCost; }
  bool IsAbleToPurchase(const std::string& productId) const;

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnStart() override;

  const ProductInfo* Find(const std::string& productId) const;
  void BuyProductID(const std::string& productId, Ref<IAPButtonManager> button);
  Routine Deliver(std::string productId, std::string transactionId);
  void ProcessPurchase(const std::string& productId, const std::string& transactionId);
  void BuyWithCoins(const ProductInfo& wanted, Ref<IAPButtonManager> button);
  void ShowPurchaseEffect(Ref<IAPButtonManager> button);

  /// The purchase that was last begun in the store.
  std::string buyingProductId;
  Ref<IAPButtonManager> iapPurchaseButton;
  std::set<std::string> grantedTransactions;
  RoutineHandle switchToCoins;
};

}  // namespace game
