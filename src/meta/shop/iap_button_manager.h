#pragma once

#include "core/game.h"

namespace game {

/// Makes the button on its object buy a product.
class IAPButtonManager : public Component {
 public:
  /// With money, with coins, or by watching a video.
  enum class BuyType { IAP, Coins, Ad };

  BuyType buyType = BuyType::IAP;
  std::string productId;
  /// For a moment after a purchase, the first takes the place of the second.
  Ref<Object> purchaseEffectObject, purchaseButtonObject;
  /// They get the store's prices, if it has any by the time the button starts.
  Ref<Text> priceText, oldPriceText;

  void BuyProduct(const std::string& id);

 private:
  void OnStart() override;
};

}  // namespace game
