/*
 * Turns an address into one shared asset. A pointer type with an `open` function goes through a
 * table of weak pointers; one without is looked up in the data files, and its asset is kept in a
 * table of strong ones. Both tables belong to the run. A data asset is created blank, listed and
 * only then read, so references met while reading can find it. Errors travel up as ContentError,
 * and TryOpenAsset turns them into a log line and null.
 */
#include "engine/content/assets.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/content/content.h"
#include "engine/content/expansion.h"
#include "engine/content/reader.h"

namespace engine {
namespace {

struct OpenAssets {
  /// File assets last while someone holds them; data assets last for the run, with whatever the game wrote in them.
  std::map<std::pair<const Type*, std::string>, std::weak_ptr<Asset>> files;
  // Keyed by address alone, so an address stands for one data asset whatever kind is asked for.
  std::map<std::string, std::shared_ptr<Asset>> data;
};

PerRun<OpenAssets> assets;

bool IsOfKind(const Asset& asset, const Type& kind) { return Type::For(typeid(asset)).Extends(kind); }

const Type& DataType(const Node& group) {
  const Type* type = Type::Named(group.key);
  if (!type) group.Fail(fmt::format("unknown kind of data asset \"{}\"", group.key));
  return *type;
}

/// A data file is a map of class names, each holding that class's assets by name.
const Node* DataFile(std::string_view address) {
  const std::optional<std::string> path = Content::Current().PathOf("data", address, {".yaml"});
  return path ? &Content::Current().ReadYaml(*path) : nullptr;
}

std::shared_ptr<Asset> ReadDataAsset(const Type& type, const Node& node, const std::string& address) {
  // A reference back to an asset that is still being read ends here with the unfinished one, which
  // keeps a ring from recursing forever.
  if (assets->data.contains(address)) return assets->data[address];
  const auto [asset, record] = NewDataAsset(type, node);
  asset->SetAddress(address);
  // Listed before it is read, since assets may refer to each other in a ring.
  assets->data[address] = asset;
  try {
    Reader().Read(type, record, ExpandValue(node));
  } catch (const ContentError&) {
    // A half-read asset must not be found later; the next request reads it anew.
    assets->data.erase(address);
    throw;
  }
  return asset;
}

std::shared_ptr<Asset> OpenDataAsset(const Type& kind, const std::string& address) {
  // "things/lantern" is the entry "lantern" in data/things.yaml. An address without a slash names
  // no file and gives null.
  const size_t slash = address.rfind('/');
  const Node* file = slash == address.npos ? nullptr : DataFile(address.substr(0, slash));
  if (!file) return nullptr;
  for (const Node& group : file->Entries()) {
    if (const Node* node = group.Find(address.substr(slash + 1))) {
      std::shared_ptr<Asset> asset = ReadDataAsset(DataType(group), *node, address);
      // The first group that has the name decides: if its class is not of the wanted kind, later
      // groups are not tried.
      return IsOfKind(*asset, kind) ? asset : nullptr;
    }
  }
  return nullptr;
}

std::vector<std::string> DataAddresses(const Type& kind) {
  std::vector<std::string> addresses;
  for (const std::string& file : Content::Current().AddressesIn("data", {".yaml"})) {
    for (const Node& group : DataFile(file)->Entries()) {
      const Type* type = Type::Named(group.key);
      // Listing skips a group of unknown class, while opening an asset from it fails in DataType.
      if (!type || !type->Extends(kind)) continue;
      for (const Node& node : group.Entries()) addresses.push_back(file + "/" + node.key);
    }
  }
  return addresses;
}

}  // namespace

std::shared_ptr<TextAsset> TextAsset::Open(const std::string& address) {
  const std::optional<std::string> path = Content::Current().PathOf("texts", address, {".txt"});
  if (!path) return nullptr;
  auto asset = std::make_shared<TextAsset>();
  asset->text = Content::Current().ReadFile(*path);
  return asset;
}

std::vector<std::string> TextAsset::Addresses() { return Content::Current().AddressesIn("texts", {".txt"}); }

std::shared_ptr<Asset> OpenAsset(const Type& pointer, const std::string& address) {
  if (!pointer.open) return OpenDataAsset(*pointer.element, address);
  // The pointer type is part of the key, so assets of different kinds may share an address. The
  // reference stays valid if opening adds further entries, since std::map does not move its
  // elements.
  std::weak_ptr<Asset>& known = assets->files[{&pointer, address}];
  std::shared_ptr<Asset> asset = known.lock();
  if (asset) return asset;
  // A null result leaves the weak pointer empty, so the next request tries again.
  known = asset = pointer.open(address);
  if (asset) asset->SetAddress(address);
  return asset;
}

std::shared_ptr<Asset> TryOpenAsset(const Type& pointer, const std::string& address) {
  try {
    return OpenAsset(pointer, address);
  } catch (const ContentError& error) {
    LogError("{}", error.what());
    return nullptr;
  }
}

std::vector<std::string> AssetAddresses(const Type& pointer, std::string_view folder) {
  std::vector<std::string> addresses = pointer.addresses ? pointer.addresses() : DataAddresses(*pointer.element);
  // The slash keeps "things" from matching "thingsold/x"; an empty prefix matches every address.
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::erase_if(addresses, [&](const std::string& address) { return !address.starts_with(prefix); });
  std::ranges::sort(addresses);
  return addresses;
}

std::pair<std::shared_ptr<Asset>, void*> NewDataAsset(const Type& type, const Node& wantedBy) {
  if (!type.toAsset || !type.create) wantedBy.Fail(type.name + " is not described as a data asset");
  void* record = type.create();
  // The shared_ptr takes ownership, so the raw record is valid only as long as the asset is held.
  return {std::shared_ptr<Asset>(type.toAsset(record)), record};
}

void OpenDataFile(const std::string& address) {
  std::set<std::string> names;
  for (const Node& group : DataFile(address)->Entries()) {
    for (const Node& node : group.Entries()) {
      // Names must be unique across all groups of a file, since the address leaves out the class
      // name.
      if (!names.insert(node.key).second) node.Fail(fmt::format("\"{}\" is given twice", node.key));
      ReadDataAsset(DataType(group), node, address + "/" + node.key);
    }
  }
}

}  // namespace engine
