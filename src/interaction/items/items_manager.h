#pragma once

#include "core/game.h"

namespace game {

/// Tries the scene object that the player holds on whatever is tapped next, and animates the targets of items.
class ItemsManager : public Component, public Single<ItemsManager> {
 public:
  /// A scene object that is held in place, not through the bar, and its glow.
  static inline PerRun<Ref<Object>> holdingItem;
  static inline PerRun<Ref<Object>> holdingItemHighlight;

  /// The active object of that name, or none.
  static Ref<Object> FindItem(const std::string& name) { return name.empty() ? nullptr : FindObject(name); }

  /// Gives every hidden object under "Items" its entry in the bar.
  void AddItemsInInventory();
  void MoveAndPlay(Ref<Object> obj, Ref<Object> target, bool play);
  /// Plays the object's clip, if it has one. Once the clip is over, `over` hears whether the object played it out or
  /// left before.
  void PlayAndDestory(Ref<Object> obj, bool destroy, std::function<void(bool)> over = {});
  /// The use of a reusable item on `obj`; a `final` one costs the slot. `animator` names a parameter to set instead.
  void PlayAndDestory(Ref<Object> obj, Ref<Object> slot, bool destroy, bool final, std::optional<std::string> animator);

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnUpdate() override;
};

}  // namespace game
