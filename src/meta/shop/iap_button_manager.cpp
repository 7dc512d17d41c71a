/*
 * Passes a button's click to the shop manager and puts the store's prices on the labels of
 * products sold for money.
 */
#include "meta/shop/iap_button_manager.h"

#include "engine/services/store.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "meta/shop/iap_manager.h"

namespace game {
namespace {

void ShowPrice(const Ref<Text>& label, const std::string& id) {
  const Store::Product* offered = Store::Get().FindProduct(id);
  // If the store has no price to give, the label keeps its present text.
  if (label && offered && !offered->localizedPrice.empty()) label->text = offered->localizedPrice;
}

}  // namespace

DESCRIBE_ENUM(IAPButtonManager::BuyType, IAP, Coins, Ad);
DESCRIBE(IAPButtonManager, Component,
         FIELDS(buyType, productId, purchaseEffectObject, purchaseButtonObject, priceText, oldPriceText),
         ACTIONS(BuyProduct));

void IAPButtonManager::OnStart() {
  Get<Button>()->onClick.AddListener(this, [this] { BuyProduct(productId); });
  if (buyType != BuyType::IAP) return;
  ShowPrice(priceText, productId);
  // The old price belongs to a catalogue entry of its own, which IAPManager adds for ACTION
  // products.
  ShowPrice(oldPriceText, productId + IAPManager::kOldPrice);
}

void IAPButtonManager::BuyProduct(const std::string& id) { IAPManager::Instance()->BuyProduct(buyType, id, this); }

}  // namespace game
