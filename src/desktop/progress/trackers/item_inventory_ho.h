#pragma once

#include "core/edition/trackers.h"
#include "desktop/progress/save_records.h"
#include "engine/scene/scenes.h"

namespace game {

/// Keeps the list of a hidden-object scene, entry by entry with what has been found, in a file of that scene. It sits
/// on the interface's hidden-object bar, whose children are the entries. On the first visit the bar is built from the
/// scene's items.
class ItemInventoryHO : public Component, public HiddenObjectBarTracker, public Single<ItemInventoryHO> {
 public:
  /// The entries, and their records, as last captured.
  std::vector<Ref<Object>> itemsInInventory;
  std::vector<records::ItemInventoryHOData> itemInfo;

  /// Writes the bar as it is now. It always goes to the file of the scene that the bar was filled for, which the
  /// scene named here is only while no bar has been filled.
  void SaveProgress(const std::string& scene) override;

  /// Two frames after the bar is shown, restores or builds it.
  Routine LoadScene();
  void LoadSceneProgress();
  void LoadDefaultSceneProgress();
  /// No piece of any whole has been found.
  void ResetSceneInfo();
  /// One record for each captured entry that shows an item.
  void CheckSceneInfo();
  void SaveSceneProgress(const std::string& scene);
  void GetInventoryItems() { itemsInInventory = Owner().Children(); }

 private:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(LoadScene()); }
  /// A lasting bar that goes from one hidden-object scene straight to the next stays shown.
  void OnActiveSceneChanged();
  void OnDisable() override { SaveProgress(Scenes::ActiveName()); }

  /// The hidden-object scene whose list the bar shows.
  std::string loadedFor;
};

}  // namespace game
