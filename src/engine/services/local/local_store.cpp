#include "engine/services/local/local_store.h"

#include <algorithm>

#include "engine/storage/settings.h"

namespace engine {

void LocalStore::Initialize(const std::vector<CatalogueEntry>& catalogue, Listener given) {
  listener = std::move(given);
  if (conduct.fails) return Answer(listener.initializeFailed, "PurchasingUnavailable");

  products.clear();
  for (const CatalogueEntry& entry : catalogue) {
    products.push_back({entry.id, entry.consumable, Settings::Text("store.prices." + entry.id, "$0.99")});
  }
  Answer([this] {
    initialized = true;
    listener.initialized();
  });
}

const Store::Product* LocalStore::FindProduct(const std::string& id) const {
  const auto product = std::ranges::find(products, id, &Product::id);
  return initialized && product != products.end() ? &*product : nullptr;
}

void LocalStore::Purchase(const std::string& id) {
  const Product* product = FindProduct(id);
  if (!product) return Answer(listener.purchaseFailed, Product{.id = id}, "ProductUnavailable");
  if (conduct.fails) return Answer(listener.purchaseFailed, *product, "PaymentDeclined");
  Answer(listener.purchased, *product, std::to_string(++transactions));
}

}  // namespace engine
