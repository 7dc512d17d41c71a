/*
 * Turns a saved name into an item by matching it against the addresses that the content lists, and
 * loads only an address found there.
 */
#include "desktop/progress/trackers/saved_items.h"

#include "engine/content/assets.h"

namespace game {
namespace {

constexpr std::string_view kItemsFolder = "items";

// Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole address is the name;
// "items/key" gives "key".
std::string_view NameIn(std::string_view address) { return address.substr(address.rfind('/') + 1); }

}  // namespace

std::shared_ptr<Item> SavedItem(const std::string& itemName) {
  const std::vector<std::string> known = AssetAddresses(TypeOf<std::shared_ptr<Item>>(), "");
  const std::string usual = fmt::format("{}/{}", kItemsFolder, itemName);
  auto address = std::ranges::find(known, usual);
  if (address == known.end()) {
    // Outside the usual folder the first listed address with that last part wins.
    address = std::ranges::find_if(known, [&](const std::string& each) { return NameIn(each) == itemName; });
  }
  if (address == known.end()) {
    LogInfo("The saved item \"{}\" is not in the game", itemName);
    return nullptr;
  }
  return FindAsset<Item>(*address);
}

}  // namespace game
