#pragma once

#include "engine/content/type.h"

namespace engine {

/// A text file under content/texts, such as a language's table.
class TextAsset : public Asset {
 public:
  static std::shared_ptr<TextAsset> Open(const std::string& address);
  static std::vector<std::string> Addresses();

  std::string text;
};

/// `pointer` describes a shared_ptr to the wanted kind. Null when there is none; ContentError when it is damaged.
std::shared_ptr<Asset> OpenAsset(const Type& pointer, const std::string& address);
/// The same, but a damaged asset is logged and reads as missing.
std::shared_ptr<Asset> TryOpenAsset(const Type& pointer, const std::string& address);
/// The addresses of that kind in `folder` and below it, sorted.
std::vector<std::string> AssetAddresses(const Type& pointer, std::string_view folder);

/// A blank data asset and the pointer that its description expects.
std::pair<std::shared_ptr<Asset>, void*> NewDataAsset(const Type& type, const Node& wantedBy);
/// Reads every data asset of a file under data/. Throws ContentError.
void OpenDataFile(const std::string& address);

/// The asset at that address, at once; null when there is none. While anyone holds it, everyone gets the same one.
template <class T>
std::shared_ptr<T> FindAsset(const std::string& address) {
  return std::dynamic_pointer_cast<T>(TryOpenAsset(TypeOf<std::shared_ptr<T>>(), address));
}

/// Every asset of that kind in a folder, such as an atlas or a bundle, in the order of their addresses.
template <class T>
std::vector<std::shared_ptr<T>> FindAssetsIn(std::string_view folder) {
  std::vector<std::shared_ptr<T>> found;
  for (const std::string& address : AssetAddresses(TypeOf<std::shared_ptr<T>>(), folder)) {
    if (std::shared_ptr<T> asset = FindAsset<T>(address)) found.push_back(std::move(asset));
  }
  return found;
}

}  // namespace engine
