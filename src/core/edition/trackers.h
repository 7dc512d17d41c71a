// The desktop edition remembers what happened in each scene. Shared code reports to these; on mobile there are none.
#pragma once

#include "core/edition/role.h"

namespace game {

class Item;

/// The scene's items. With `instantSave`, here and below, the scene's file is written at once.
class ItemTracker : public Role<ItemTracker> {
 public:
  enum class Change { picked, unlock, lock, destroy, disable, enable, activate };

  /// The record is found by the name of the item's scene object, else by `itemName`. `item` may be null.
  virtual void ChangeItemState(const std::shared_ptr<Item>& item, const std::string& itemName, bool instantSave,
                               Change change) = 0;
  virtual void SaveSceneProgress() = 0;
  /// Takes the game manager's registry again.
  virtual void CheckGameManagerData() = 0;
};

/// The scene's other objects.
class ObjectTracker : public Role<ObjectTracker> {
 public:
  enum class Change { destroy, disable, enable, activate };

  /// Raised when a tracker has brought its scene to the saved state.
  static inline PerRun<Signal<>> onLoadFinish;

  virtual void ChangeObjectState(const std::string& name, bool instantSave, Change change) = 0;
  /// Takes the game manager's registry again and carries out the orders for this scene.
  virtual void CheckGameManagerData() = 0;
};

/// The scene's zones.
class TriggerTracker : public Role<TriggerTracker> {
 public:
  enum class Change { destroy, disable, enable };

  virtual void ChangeTriggerState(const std::string& name, bool instantSave, Change change) = 0;
  /// Takes the game manager's registry again and carries out the orders for this scene.
  virtual void CheckGameManagerData() = 0;
};

/// The inventory bar.
class InventoryTracker : public Role<InventoryTracker> {
 public:
  /// An item has landed in the bar. It is told before the scene's tracker hears that the item has left the scene.
  virtual void AddInventoryItem(const std::shared_ptr<Item>& item) = 0;
  virtual void RemoveInventoryItem(const std::shared_ptr<Item>& item) = 0;
  /// An item has left the bar on a target that is still reacting: the bag goes on keeping it until it is removed or
  /// given back.
  virtual void KeepUntilSpent(const std::shared_ptr<Item>& item) = 0;
  /// The target left before it had reacted: the item has a slot in the bar again.
  virtual void GiveBack(const std::shared_ptr<Item>& item) = 0;
};

/// The bar of a hidden-object scene.
class HiddenObjectBarTracker : public Role<HiddenObjectBarTracker> {
 public:
  virtual void SaveProgress(const std::string& sceneName) = 0;
};

/// The scene's collectibles.
class CollectiblesTracker : public Role<CollectiblesTracker> {
 public:
  virtual void SaveSceneProgress() = 0;
};

}  // namespace game
