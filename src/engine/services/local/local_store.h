#pragma once

#include "engine/services/store.h"

namespace engine {

/// Sells whatever the catalogue lists, at the price of the setting "store.prices.ID", and charges nothing.
class LocalStore final : public Store {
 public:
  void Initialize(const std::vector<CatalogueEntry>& catalogue, Listener given) override;
  bool IsInitialized() const override { return initialized; }
  const Product* FindProduct(const std::string& id) const override;
  void Purchase(const std::string& id) override;

 private:
  bool initialized = false;
  int transactions = 0;
  std::vector<Product> products;
  Listener listener;
};

}  // namespace engine
