#pragma once

#include <string>
#include <vector>

#include "engine/services/service.h"

namespace engine {

/// In-app purchases.
class Store : public Service {
 public:
  struct CatalogueEntry {
    std::string id;
    bool consumable = true;
  };

  struct Product {
    std::string id;
    bool consumable = true;
    std::string localizedPrice;
    bool availableToPurchase = true;
  };

  struct Listener {
    Reply<> initialized;
    Reply<const std::string& /*reason*/> initializeFailed;
    /// A purchase may be reported more than once, always under the same transaction.
    Reply<const Product&, const std::string& /*transactionId*/> purchased;
    Reply<const Product&, const std::string& /*reason*/> purchaseFailed;
  };

  static Store& Get();

  virtual void Initialize(const std::vector<CatalogueEntry>& catalogue, Listener listener) = 0;
  virtual bool IsInitialized() const = 0;
  /// None before the store has initialised, and for an id that is not in the catalogue.
  virtual const Product* FindProduct(const std::string& id) const = 0;
  /// The outcome goes to the listener.
  virtual void Purchase(const std::string& id) = 0;
};

}  // namespace engine
