#pragma once

#include "interaction/items/morph_item.h"

namespace game {

/// One of the things that the player looks for in a hidden-object scene.
class HiddenObject : public Item {
 public:
  /// What the shared counter shows.
  static inline PerRun<int> current;

  /// Its morphing part, if it has a second look.
  std::shared_ptr<MorphItem> categorized;

  /// The children of "Items" that are hidden objects.
  static std::vector<Ref<Object>> AllUnderItems();

  void OnClick() override;
  void AddItemInInventory(bool effect, bool disableSlotIcon) override;
  /// Its flourish has ended: it leaves the bar and the scene.
  void PickedHo();

 private:
  void SetUp() override;

  void GetSlot();
  void StrikeText();
  void StrikeSilhouette();
  void SetCount();
  void SaveHoItems();
  /// Finishes the scene when nothing is left to find, and says so.
  static bool Finished();

  /// Its object lingers to the end of the frame.
  bool wasFound = false;
};

}  // namespace game
