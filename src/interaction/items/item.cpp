// Definitions, and the run-time items that are made of them.
#include "interaction/items/item.h"

#include "core/localization/localization_manager.h"
#include "engine/render/sprite.h"
#include "interaction/hidden_objects/hidden_object.h"
#include "interaction/inventory/item_slot_behaviour.h"
#include "interaction/items/collectible_item.h"
#include "interaction/items/composite_item.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/items/morph_item.h"
#include "interaction/items/reusable_item.h"
#include "interaction/items/usable_item.h"

namespace game {

DESCRIBE(PassiveItem, Asset, FIELDS(itemLocalizationKey, text));

DESCRIBE_ENUM(Item::ItemType, pickable, hiddenObject, collectible);
DESCRIBE_ENUM(Item::UsingType, usable, partial, composite, regular, minigame, morph, placeable, reusable);
DESCRIBE_ENUM(Item::TypeOfBar, silhouettes, text, counter, none);
DESCRIBE_ENUM(Item::WhenFound, playAnimation, playAndDestroy, pick, activateAnimatorParametar, triggerEvent);
DESCRIBE_RECORD(Item::Target, FIELDS(targetName, animationName));
DESCRIBE(Item, PassiveItem,
         FIELDS(slotImage, mid_image, itemType, usingType, NotGoingInInventory, locked, hintTriggered),
         FIELDS(typeOfBar, scramble, count, morphObjectName, morphDuration, morphFadeDuration),
         FIELDS(targetItemName, dummyHint, dummyTargetName, DestroyAfterUsing, whenFound, parametarToActivate),
         FIELDS(compositeImage, panelName, occlusionName, unlocksMe, noAction, stayActive, triggerHintOnce),
         FIELDS(collectibleName, placedImage, allowedTargetsNames, hintColliderIgnore, hasFinalTarget, finalTarget,
                destoyOnFinal));

// With a key, the present `text` is also handed to Localized as its second argument; without one
// it comes back as it is.
std::string PassiveItem::LocalizedText() const {
  return itemLocalizationKey.empty() ? text : Localized(itemLocalizationKey, text);
}

// shared_from_this needs an owner, so this may run only on an item that a shared_ptr already
// holds, never in a constructor.
void PassiveItem::FollowLanguage() {
  text = LocalizedText();
  LocalizationManager::onLangChange->Connect(shared_from_this(), [this] { text = LocalizedText(); });
}

// Assigns through an Item reference, so only the Item part is copied; what Kind adds keeps its
// defaults until SetUp. The assignment overwrites the links to definition, object and slot, so
// these have to be set after it.
template <class Kind>
std::shared_ptr<Kind> Item::CopyAs(const Ref<Object>& object) {
  const auto made = std::make_shared<Kind>();
  Item& copy = *made;
  // An object that is both a thing and a slot is made of the thing's definition, on either side.
  const std::shared_ptr<Item> thing = DefinitionOn(object);
  Item& source = thing ? *thing : *this;
  copy = source;
  // Goes through Definition() so that a source which is itself a run-time copy still leads to the
  // data asset: the link stays one step long.
  copy.definition = source.Definition().Shared();
  // Pictures are always taken from the definition.
  copy.slotImage = copy.mid_image = copy.placedImage = nullptr;
  copy.itemObject = object;
  if (object->Get<ItemSlotBehaviour>()) copy.slot = object;

  // Only `usable` gets the first tag; a `reusable` item, for one, is tagged Pickable.
  object->SetTag(copy.usingType == UsingType::usable ? "Usable" : "Pickable");
  copy.FollowLanguage();
  // Comes last, because a kind's override may read the text, slot and object set above.
  copy.SetUp();
  return made;
}

// `itemType` is asked first, so a collectible whose `usingType` is composite becomes a
// CollectibleItem. Among the pickable ones, partial, regular and minigame end as a plain Item.
std::shared_ptr<Item> Item::GetCategorizedItem(Ref<Object> item) {
  // Cleared before copying, so that a copy of this item starts with its total not yet taken.
  set = false;
  if (itemType == ItemType::collectible) return CopyAs<CollectibleItem>(item);
  if (itemType == ItemType::hiddenObject) {
    const auto hidden = CopyAs<HiddenObject>(item);
    // The cast holds because the call returns a MorphItem or null. This is a second copy for the
    // same object; ItemBehaviour reads its `locked`.
    hidden->categorized = std::static_pointer_cast<MorphItem>(GetCategorizedHiddenObject(item));
    return hidden;
  }
  switch (usingType) {
    case UsingType::usable:
      return CopyAs<UsableItem>(item);
    case UsingType::composite:
      return CopyAs<CompositeItem>(item);
    case UsingType::morph:
      return CopyAs<MorphItem>(item);
    case UsingType::placeable:
      return CopyAs<PlaceableItem>(item);
    case UsingType::reusable:
      return CopyAs<ReusableItem>(item);
    default:
      return CopyAs<Item>(item);
  }
}

std::shared_ptr<Item> Item::GetCategorizedHiddenObject(Ref<Object> item) {
  return usingType == UsingType::morph ? CopyAs<MorphItem>(item) : nullptr;
}

}  // namespace game
