#pragma once

#include "core/game.h"

namespace game {

/// Something with a name that the player reads.
class PassiveItem : public Asset {
 public:
  std::string itemLocalizationKey;
  std::string text;

  std::string LocalizedText() const;

 protected:
  /// Keeps `text` in the player's language from now on.
  void FollowLanguage();
};

/// A thing to pick up, use, find or collect. As a data asset it is a *definition*; a scene object or a slot turns its
/// definition into a *run-time item*, a copy of the kind that `itemType` and `usingType` call for. Items are matched by
/// Name(), and find their targets by the names of objects.
class Item : public PassiveItem {
 public:
  enum class ItemType { pickable, hiddenObject, collectible };
  enum class UsingType { usable, partial, composite, regular, minigame, morph, placeable, reusable };
  enum class TypeOfBar { silhouettes, text, counter, none };
  enum class WhenFound { playAnimation, playAndDestroy, pick, activateAnimatorParametar, triggerEvent };

  struct Target {
    void Copy(const Target& other) { *this = other; }

    std::string targetName;
    /// The animator parameter to set on it, if any.
    std::string animationName;
  };

  std::shared_ptr<Sprite> slotImage;
  /// Flies to the bar in place of `slotImage`.
  std::shared_ptr<Sprite> mid_image;
  ItemType itemType = ItemType::pickable;
  UsingType usingType = UsingType::regular;
  bool NotGoingInInventory = false;
  /// It cannot be picked until another item is used on it.
  bool locked = false;
  bool hintTriggered = false;

  // In the bar of a hidden-object scene
  TypeOfBar typeOfBar = TypeOfBar::none;
  bool scramble = false;
  /// A counter's total, and whether it has been taken.
  int count = 0;
  bool set = false;

  // With a second look
  std::string morphObjectName;
  float morphDuration = 5;
  float morphFadeDuration = 0.5f;

  // Used on a target
  std::string targetItemName;
  /// The hint points at `dummyTargetName` instead, and only while that is active.
  bool dummyHint = false;
  std::string dummyTargetName;
  bool DestroyAfterUsing = false;
  WhenFound whenFound = WhenFound::playAnimation;
  std::string parametarToActivate;

  // Assembled in a panel
  std::shared_ptr<Sprite> compositeImage;
  std::string panelName;
  std::string occlusionName = "zz_oclusion";
  /// The item whose arrival turns the sign to plus.
  std::string unlocksMe;
  bool noAction = false;
  bool stayActive = false;
  bool triggerHintOnce = false;

  std::string collectibleName;
  std::shared_ptr<Sprite> placedImage;

  // Used again and again
  std::vector<Target> allowedTargetsNames;
  bool hintColliderIgnore = false;
  bool hasFinalTarget = false;
  Target finalTarget;
  bool destoyOnFinal = false;

  // While the game runs
  Ref<Object> slot;
  Ref<Object> target;
  /// The scene object or slot that it belongs to.
  Ref<Object> itemObject;
  bool used = false;

  std::shared_ptr<Item> Shared() { return SharedAs<Item>(); }
  /// The data asset behind a run-time item; a definition is its own.
  Item& Definition() { return definition ? *definition : *this; }

  /// A new run-time item for the object that carries this definition.
  std::shared_ptr<Item> GetCategorizedItem(Ref<Object> item);
  /// The morphing part of a hidden object; null for any other.
  std::shared_ptr<Item> GetCategorizedHiddenObject(Ref<Object> item);

  /// Picks it up from the scene.
  virtual void OnClick();
  virtual void OnRightClick(Ref<Object> item);
  /// Its slot was selected.
  virtual void OnClickInventory();
  /// It was not wanted where the player tried it.
  virtual void OnRightClickInventory();
  /// Whether the pointer is on its target.
  virtual bool CheckTarget();
  /// Carries out the use. With none, the target is found by name.
  virtual void TargetFound(Ref<Object> found);
  /// With `effect` its picture flies to the new slot.
  virtual void AddItemInInventory(bool effect, bool disableSlotIcon);
  virtual void SaveItem() {}
  virtual void ChangeInventoryImage() {}
  /// The target of a use has reacted: at once, or at the end of its clip. It is not `whole` when the target left with
  /// its scene before then, and kept nothing of the use.
  virtual void TargetReacted(bool /*whole*/) {}

  /// Frees a locked target before the use.
  void Unlock();
  /// Gives it an entry in the bar of a hidden-object scene.
  void AddItemInInventoryHO(bool picked, bool loading);
  void HoSetup();
  static void RemoveItemFromScene(const std::shared_ptr<Item>& item);
  void SetInteractable(bool interactable);

 protected:
  /// What a kind does once it has its settings and its `itemObject`.
  virtual void SetUp() {}
  /// The object under the pointer, on which the player is trying this item. The bar's caption has served its turn.
  static Ref<Object> TakeTriedObject();
  static void RecordAsDestroyed(const std::shared_ptr<Item>& item);

 private:
  template <class Kind>
  std::shared_ptr<Kind> CopyAs(const Ref<Object>& object);

  void ActOn(const Ref<Object>& found);
  void SetUpCounter();

  std::shared_ptr<Item> definition;
};

}  // namespace game
