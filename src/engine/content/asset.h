#pragma once

#include <memory>
#include <string>

namespace engine {

/// Something in the content that is found by its address, shared by all who use it, and held by shared_ptr.
///
/// A *data asset* is a described subclass, written under content/data or in place in a scene; there is one mutable
/// instance of each per run. A *file asset* has two static functions instead:
///
///     static std::shared_ptr<Sprite> Open(const std::string& address);   // null or ContentError when it cannot
///     static std::vector<std::string> Addresses();                       // all that there are
class Asset : public std::enable_shared_from_this<Asset> {
 public:
  virtual ~Asset() = default;

  /// As in "things/lantern".
  const std::string& Address() const { return assetAddress; }
  /// The last part of the address, as in "lantern".
  std::string Name() const { return assetAddress.substr(assetAddress.rfind('/') + 1); }
  void SetAddress(std::string address) { assetAddress = std::move(address); }

  /// One more hold on this asset, as the class that it is.
  template <class Self>
  std::shared_ptr<Self> SharedAs() {
    return std::static_pointer_cast<Self>(shared_from_this());
  }

  /// Begins any slow work in the background and says whether it is done. An asynchronous load waits for that.
  virtual bool Prepare() { return true; }

 private:
  std::string assetAddress;
};

}  // namespace engine
