/*
 * Runs the visible effects on items: the flight into the inventory bar, the pulse of a held item,
 * the reaction to a found object and the endless change of a morphing one. Most start a routine
 * and return at once, so the effect goes on over later frames. Objects can vanish during a wait,
 * which is why the routines check their references again afterwards. The held item and its
 * highlight are shared through ItemsManager, and pulse holds the one routine that animates them.
 */
#include "interaction/effects/item_effects.h"

#include "core/edition/trackers.h"
#include "engine/physics/collider.h"
#include "interaction/hidden_objects/hidden_object.h"
#include "interaction/hidden_objects/minigame_ho.h"
#include "interaction/inventory/bars.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/items/items_manager.h"
#include "interaction/items/morph_item.h"
#include "interaction/morphs/look_fades.h"

namespace game {
namespace {

constexpr int kPickedOrder = 100, kFoundOrderRise = 15;
constexpr float kGrowSeconds = 0.2f, kShrinkSeconds = 0.3f, kParticleSeconds = 5;

// Gives the bar's look of the held slot, or null with a warning when no slot is held.
Ref<TqSlot> HeldSlot() {
  const auto slot = ComponentOf<ItemSlotBehaviour>(*ItemSlotBehaviour::holdingItem);
  if (!slot) LogWarning("TQ : Slot is null");
  return slot ? slot->slotUi : nullptr;
}

Routine ScaleTo(Ref<Object> object, Vec3 scale, float seconds) {
  if (!object) co_return;
  const Vec3 from = object->LocalScale();
  co_await Over(seconds, [&](float t) {
    // Checked at each step, as the object may be destroyed while it is being scaled.
    if (object) object->SetLocalScale(Lerp(from, scale, t));
  });
}

// Raises the picture above its neighbours, grows it, shrinks it, and only then reports the find,
// so PickedHo runs after the whole effect.
Routine ScaleHo(Ref<Object> item) {
  if (const auto picture = ComponentOf<SpriteRenderer>(item)) picture->order += kFoundOrderRise;
  co_await ScaleTo(item, MinigameHo::scaleMax, kGrowSeconds);
  co_await ScaleTo(item, MinigameHo::scaleMin, kShrinkSeconds);
  if (const auto found = std::dynamic_pointer_cast<HiddenObject>(RunTimeItemOn(item))) found->PickedHo();
}

void PlayParticleEffect(const Ref<Object>& item) {
  const auto search = MinigameHo::Current();
  // Particles appear only during a search that has an effect set; they are removed again after
  // kParticleSeconds.
  if (!item || !search || !search->particleEffect) return;
  const Ref<Object> particles = Instantiate(search->particleEffect, item->Position(), Rotation());
  particles->SetLocalScale(Vec3(1));
  DestroyAfter(particles, kParticleSeconds);
}

Routine FadeColorOut(Ref<Object> look, float seconds) {
  co_await FadeLookOut(look, seconds);
  SetActiveIfSet(look, false);
}

// Shows a look and makes it the current one when the fade is over. The item is unlocked only once
// its normal look is fully back, so it stays locked as long as the morphed look is shown.
Routine FadeColorIn(Ref<Object> look, float seconds, std::shared_ptr<MorphItem> item) {
  co_await EndOfFrame();
  SetActiveIfSet(look, true);
  co_await FadeLookIn(look, seconds);
  if (!look) co_return;
  if (look == item->itemNormal) item->locked = false;
  item->current = look;
}

}  // namespace

DESCRIBE(ItemEffects, Component,
         FIELDS(flyingPicture, canvas, bezierCurve, waitInCenter, waitTime, itemSpeed, scaleDuration, minScaleScene,
                maxScaleScene, glowMaterial));

// Into the bar

void ItemEffects::PickUpItemImmediately(const std::shared_ptr<Item>& item, Ref<Object> slot) {
  item->itemObject->Get<SpriteRenderer>()->order = kPickedOrder;
  // The flying picture starts from the item's position, so it is made before the routine takes the
  // item out of the scene.
  CreateImage(*item, slot);
  StartRoutine(MoveItemImmediately(item, slot));
}

void ItemEffects::CreateImage(const Item& item, Ref<Object> slot) const {
  const auto flight = Instantiate(flyingPicture, canvas);
  flight->Owner().SetPosition(item.itemObject->Position());
  if (const auto definition = DefinitionOn(item.itemObject)) {
    // The middle-sized picture is preferred, and the slot's picture serves when there is none.
    flight->SetPicture(definition->mid_image ? definition->mid_image : definition->slotImage);
  }
  flight->MoveItem(bezierCurve, slot);
}

Routine ItemEffects::MoveItemImmediately(std::shared_ptr<Item> item, Ref<Object> slot) {
  const auto definition = DefinitionOn(item->itemObject);
  co_await EndOfFrame();
  // The slot may have gone during the wait. If it is there, it must have both a TqSlot and an
  // ItemSlotBehaviour, as neither is checked.
  if (slot) {
    slot->Get<TqSlot>()->SetSlotImage((definition ? definition : item)->slotImage, true);
    slot->Get<ItemSlotBehaviour>()->item = item;
    // The bar is told first: should the game stop between the two, the item is left in both places, not in neither.
    if (const auto inventory = InventoryTracker::Current()) inventory->AddInventoryItem(item);
  }
  RemoveItemFromScene(item->itemObject);
}

Routine ItemEffects::RemoveItemFromSceneCor(Ref<Object> itemObj) {
  const auto behaviour = ComponentOf<ItemBehaviour>(itemObj);
  // Ends when the item's events have finished or when its behaviour is gone; in the latter case
  // there is nothing left to remove.
  co_await Until([behaviour] { return !behaviour || behaviour->finishedEvents; });
  if (behaviour) Item::RemoveItemFromScene(behaviour->categorizedItem);
}

Vec2 ItemEffects::GetSlotPosition(int index) {
  // An index without a slot gives the zero vector, which a caller cannot tell from a slot at the
  // origin.
  if (const Ref<Object> slot = ChildOrNone(InventoryBar(), index)) return slot->Position();
  LogInfo("Rect is null");
  return {};
}

void ItemEffects::EnableSlot(const Ref<Object>& slot) {
  if (!slot) return LogWarning("TQ: Slot is null");
  // A slot that lands in a hidden bar has not been set up yet, but its own look is there all the same.
  if (const auto look = slot->Get<TqSlot>()) look->EnableSlotImage();
}

// What is held

void ItemEffects::SelectedInventoryItemEffect() {
  if (const auto slot = HeldSlot()) slot->Select();
}

void ItemEffects::ResetSelectedInventory() {
  if (const auto slot = HeldSlot()) slot->Deselect();
}

void ItemEffects::SelectedItemEffect() {
  const Ref<Object> held = *ItemsManager::holdingItem;
  if (!held) return;
  LogInfo("Selected {}", held->Name());
  const auto picture = held->Get<SpriteRenderer>();
  if (!picture) return;

  // The old pulse and highlight go first, so that two pulses never scale at the same time.
  pulse.Stop();
  Destroy(*ItemsManager::holdingItemHighlight);
  const auto highlight = MakeHighlight(*picture);
  ItemsManager::holdingItemHighlight = ObjectOf(highlight);
  pulse = StartRoutine(Pulse(held, highlight));
}

Ref<SpriteRenderer> ItemEffects::MakeHighlight(const SpriteRenderer& held) const {
  // The highlight is a child of the held object and copies its picture, so it follows each move
  // and scaling; it is drawn one step above.
  const auto highlight = Object::Create("Highlight", &held.Owner())->Add<SpriteRenderer>();
  highlight->sprite = held.sprite;
  highlight->size = held.size;
  highlight->flipX = held.flipX;
  highlight->flipY = held.flipY;
  highlight->order = held.order + 1;
  highlight->material = glowMaterial.value_or(Material::Normal);
  return highlight;
}

Routine ItemEffects::Pulse(Ref<Object> held, Ref<SpriteRenderer> highlight) {
  // Each turn is one swing, up or down, and the test between swings ends the loop once another
  // item or none is held.
  for (bool grows = true; held && held == *ItemsManager::holdingItem; grows = !grows) {
    // Starts from the present scale, so the first swing does not jump. Only x and y change; z
    // keeps its value.
    const Vec3 from = held->LocalScale(), to(Vec2(grows ? maxScaleScene : minScaleScene), from.z);
    co_await Over(scaleDuration, [&](float t) {
      if (held) held->SetLocalScale(Lerp(from, to, t));
      // The glow brightens while the item grows and fades while it shrinks.
      if (highlight) highlight->SetAlpha(grows ? t : 1 - t);
    });
  }
  // It has been used, and may be staying in the scene.
  Destroy(ObjectOf(highlight));
  if (held) held->SetLocalScale(Vec3(1));
}

void ItemEffects::ResetSelectedScene() {
  const Ref<Object> held = *ItemsManager::holdingItem;
  if (!held) return;
  LogInfo("Deselected {}", held->Name());
  // A stopped pulse does not reach its own clean-up, so the highlight and the scale are put right
  // here.
  pulse.Stop();
  SetColliderEnabled(held, true);
  Destroy(*ItemsManager::holdingItemHighlight);
  held->SetLocalScale(Vec3(1));
  held->SetAngles(Vec3(0));
}

// Finds and morphs

void ItemEffects::HoEffect(Ref<Object> item) {
  StartRoutine(ScaleHo(item));
  PlayParticleEffect(item);
}

void ItemEffects::MorphEffect(const std::shared_ptr<MorphItem>& item) {
  // The flag lets only the first call through, so an item has a single morphing routine.
  if (std::exchange(item->started, true)) return;
  item->itemMorph->SetActive(false);
  StartRoutine(KeepMorphing(item));
}

// Swaps the two looks for as long as both exist. Each half of the fade duration serves for one
// look, and both fades start together: a fade duration of 1 gives two fades of 0.5.
Routine ItemEffects::KeepMorphing(std::shared_ptr<MorphItem> item) {
  co_await RealSeconds(item->morphDuration);
  while (item->itemNormal && item->itemMorph) {
    const float fade = item->morphFadeDuration / 2;
    item->locked = true;
    StartRoutine(FadeColorOut(item->current, fade));
    // AllowedToPick chooses the look that comes in: the morphed one if it says yes, the normal one
    // otherwise.
    StartRoutine(FadeColorIn(item->AllowedToPick() ? item->itemMorph : item->itemNormal, fade, item));
    // Waits at least as long as one fade: with a morph duration of 0.2 and a fade of 1 the wait is
    // 1.
    co_await Seconds(std::max(item->morphDuration, fade));
  }
}

}  // namespace game
