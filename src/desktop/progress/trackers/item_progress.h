#pragma once

#include "core/edition/trackers.h"
#include "desktop/progress/trackers/scene_progress.h"

namespace game {

/// What became of each item of a scene: taken, used up, hidden, switched off, locked or free. It sits on the object
/// whose children are the items. On the first visit it writes the scene down as it was made; on later visits it brings
/// every child back to its record.
class ItemProgress : public SceneProgress<records::ItemProgressData, ItemTracker> {
 public:
  /// Set in the scene; nothing reads it.
  std::string scene;

  /// The tracker of the scene played now, or none.
  static Ref<ItemProgress> Instance() { return Current().As<ItemProgress>(); }

  void ChangeItemState(const std::shared_ptr<Item>& item, const std::string& itemName, bool instantSave,
                       Change change) override;
  void SaveSceneProgress() override { Write(); }
  /// Takes the role back when the tracker of a scene loaded on top has gone with it, and the registry as it is now.
  void CheckGameManagerData() override;

  /// Waits until every component of the scene exists, then restores or writes down the scene.
  Routine LoadScene() override;
  void LoadDefaultSceneProgress() { CheckSceneInfo(); }
  void GetItems() { Gather(); }
  void LoadSceneProgress();
  void UpdateLoadedItems();
  /// Writes down the scene as it was made.
  void CheckSceneInfo();

 private:
  records::ItemInfo* RecordOf(const std::shared_ptr<Item>& item, const std::string& itemName);
  void Picked(const Item& item, records::ItemInfo& record);
};

}  // namespace game
