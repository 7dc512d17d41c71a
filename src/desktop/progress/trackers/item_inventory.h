#pragma once

#include "core/edition/trackers.h"
#include "desktop/progress/save_records.h"
#include "engine/scene/scenes.h"

namespace game {

/// Keeps what the player carries in the profile's inventory file. It sits on the interface's inventory bar, whose
/// children are the slots: each time the bar is hidden (and its slots destroyed), and each time an item lands in it,
/// it writes them; each time the bar is shown it fills it again from the file.
class ItemInventory : public Component, public InventoryTracker, public Single<ItemInventory> {
 public:
  /// The slots as they were when the bar was last hidden.
  static inline PerRun<std::vector<Ref<Object>>> itemsInInventory;
  static inline PerRun<std::vector<records::ItemInventoryData>> itemInfo;
  /// The names of items whose slots went on a target that has not finished with them.
  static inline PerRun<std::vector<std::string>> beingSpent;

  /// Writes what the bar holds with the item, before the scene's file says that it has gone from there.
  void AddInventoryItem(const std::shared_ptr<Item>& item) override;
  /// Forgets an item that has been used up, and writes what the bar holds without it.
  void RemoveInventoryItem(const std::shared_ptr<Item>& item) override;
  /// Each write of the bar holds the item, though its slot has gone, until it is removed or given back.
  void KeepUntilSpent(const std::shared_ptr<Item>& item) override;
  void GiveBack(const std::shared_ptr<Item>& item) override;

  void Load();
  void LoadSceneProgress();
  void LoadDefaultSceneProgress();
  /// One record for each captured slot that still holds an item, and for each item being spent that none holds.
  void CheckSceneInfo();
  void SaveSceneProgress();
  /// A slot for each record, but for the things being used, at once; then the slots whose picture is off go to the end
  /// of the bar.
  void UpdateLoadedItems();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  /// A scene loaded alone has ended, with the scenes that held them, the uses whose targets had not yet reacted and
  /// the flights of things picked up.
  void LoadScene(const std::string& scene, LoadMode mode);

  /// The captured slots, without those that have gone since.
  static void DropDestroyed();
  /// Whether the item was being spent.
  static bool ForgetSpending(const std::string& itemName);
  /// A slot for the item again, unless the bar holds one other than `leaving`.
  void ReturnToBar(const std::string& itemName, const Ref<Object>& leaving) const;
  /// The bar holds an item that the file, as last read or written, does not name.
  bool HoldsUnwritten() const;

  bool started = false;
  /// The bar holds what the file says. A bar hidden before it was filled has nothing to write.
  bool filled = false;
};

}  // namespace game
