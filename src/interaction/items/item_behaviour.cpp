/*
 * Takes a scene object from the tap to the picked item. From the start on, a routine waits for the
 * definition and has it make the run-time item. A tap passes the checks on hand, reach and
 * tutorial, turns the collider off and starts Pick, which plays a clip if there is one and then
 * calls the run-time item's OnClick. Pick-up events run beside it in routines of their own, and
 * `finishedEvents` is how they tell that the object is no longer needed.
 */
#include "interaction/items/item_behaviour.h"

#include "core/edition/desktop_front_end.h"
#include "core/launch/game_manager_mobile.h"
#include "engine/animation/clip_player.h"
#include "engine/host/machine.h"
#include "engine/media/audio_source.h"
#include "engine/physics/collider.h"
#include "interaction/clips.h"
#include "interaction/effects/item_effects.h"
#include "interaction/hand/hand_control.h"
#include "interaction/hidden_objects/hidden_object.h"
#include "interaction/items/collectible_item.h"
#include "interaction/items/items_manager.h"
#include "interaction/taps/tutorial_gate.h"
#include "story/audio/audio_manager_mobile.h"
#include "ui/tutorials/tutorial_controller.h"
#include "ui/tutorials/tutorial_progress_mobile.h"

namespace game {
namespace {

Ref<TutorialController> PlayingTutorial() {
  const auto tutorial = TutorialController::Instance();
  return tutorial && tutorial->isPlaying ? tutorial : nullptr;
}

void MakeInvisible(Object& object) {
  std::vector<Ref<Object>> parts = object.Children();
  parts.emplace_back(&object);
  for (const Ref<Object>& part : parts) {
    if (const auto picture = part->Get<SpriteRenderer>()) picture->color = Color::kClear;
  }
}

}  // namespace

DESCRIBE(ItemBehaviour, Component,
         FIELDS(item, pickupEvents, audioType, playCustomSound, customSound, triggerDiaryOnPickUp, usable,
                diaryTaskIndex, slotUi),
         ACTIONS(AddItemAction, SaveCollectable, UpdateCollectableCounter));

std::shared_ptr<Item> DefinitionOn(const Ref<Object>& object) {
  const auto behaviour = ComponentOf<ItemBehaviour>(object);
  return behaviour ? behaviour->item : nullptr;
}

std::shared_ptr<Item> RunTimeItemOn(const Ref<Object>& object) {
  const auto behaviour = ComponentOf<ItemBehaviour>(object);
  return behaviour ? behaviour->categorizedItem : nullptr;
}

void ItemBehaviour::OnCreate() {
  soundEffect = Owner().GetOrAdd<AudioSource>();
  // Pick finds its clip through `animation`, so a component that has its definition at this point
  // is picked without one.
  if (!item) animation = Get<ClipPlayer>();
  if (const auto audio = AudioManagerMobile::Instance()) soundEffect->volume = audio->GetVolume(audioType);
}

// ItemsList::UnlockItem adds the component first and assigns `item` afterwards, hence the wait.
// Until it ends `categorizedItem` is null, and Pick then does nothing with the item.
Routine ItemBehaviour::WaitForDefinition() {
  while (!item) co_await NextFrame();
  categorizedItem = item->GetCategorizedItem(&Owner());
}

void ItemBehaviour::AddItemAction() {
  if (GameManagerMobile::IsLoadingScene()) return;
  // Read before ResetHand, which may clear `holdingItem`. Tapping the object whose item is in the
  // hand thus only puts that item down.
  const bool isHeld = *ItemsManager::holdingItem && ItemsManager::holdingItem->Name() == Name();
  ResetHand();
  if (isHeld || IsOutOfReach()) return;
  LogInfo("Tq: Clicked item {}", Name());
  // ResetHand leaves the hand alone while a tutorial plays, so it can still be full here.
  if (HandControl::IsHolding()) return LogError("Hand is not empty");

  const TutorialVerdict verdict = PassTutorialGate(Name());
  if (verdict == TutorialVerdict::refused) return;
  if (verdict == TutorialVerdict::free && !TutorialProgressMobile::Instance()) {
    if (const auto tutorial = PlayingTutorial()) tutorial->NextSequence();
    TriggerEvents();
  } else {
    // Beside a step tutorial the events are left out.
    finishedEvents = true;
  }

  if (const auto diary = Diary::Current(); diary && verdict != TutorialVerdict::mobileStep) diary->OnItemPick(Name());
  // Pick lasts beyond this frame; with the collider left on, a second tap could start it again.
  SetColliderEnabled(&Owner(), false);
  StartRoutine(Pick());
  if (verdict == TutorialVerdict::free && soundEffect) soundEffect->Play();
}

/// A hidden object cannot be found before it has started, nor while it is morphing.
bool ItemBehaviour::IsOutOfReach() const {
  // The cast gives null for a `categorizedItem` that is still null, so an item not yet started
  // counts as out of reach too.
  if (!item || item->itemType != Item::ItemType::hiddenObject) return false;
  const auto hidden = std::dynamic_pointer_cast<HiddenObject>(categorizedItem);
  return !hidden || (hidden->categorized && hidden->categorized->locked);
}

void ItemBehaviour::ResetHand() {
  if (!*ItemsManager::holdingItem || PlayingTutorial()) return;
  LogInfo("TQ: Reset hand");
  ItemEffects::Instance()->ResetSelectedScene();
  ItemsManager::holdingItem = nullptr;
  HandControl::LetGo();
}

void ItemBehaviour::TriggerEvents() {
  // Without events no routine would ever raise the flag.
  if (pickupEvents.empty()) finishedEvents = true;
  PlayPickSound();
  // The loop variable must stay a reference: the last entry is told by its address, which a copy
  // would not share.
  for (const DelayedEvents& event : pickupEvents) StartRoutine(TriggerEvent(event, &event == &pickupEvents.back()));
}

// `event` is taken by value, so the routine owns it across the wait. The flag follows the last
// entry of the list, not the slowest: with waits of 3 s and 1 s it rises after 1 s.
Routine ItemBehaviour::TriggerEvent(DelayedEvents event, bool isLast) {
  co_await event.InvokeEvent();
  if (isLast) finishedEvents = true;
}

void ItemBehaviour::PlayPickSound() const {
  if (const auto audio = AudioManagerMobile::Instance()) {
    playCustomSound ? audio->PlaySound(audioType, customSound, false) : audio->PlayPickItemSound();
  } else if (const auto source = Get<AudioSource>(); !source) {
    LogInfo("There is no Auduio Manager,and Item doesn't have AudioSource");
  } else if (playCustomSound) {
    source->SetClip(customSound);
    source->Play();
  }
}

Routine ItemBehaviour::Pick() {
  Machine::ShowCursor(false);
  // Saved before the clip, so a collectible does not depend on the clip reaching its end.
  SaveCollectable();
  if (HasClip(ObjectOf(animation))) {
    co_await PlayClipOf(&Owner());
  } else {
    // Even without a clip the item is not picked inside the tap itself, so the rest of
    // AddItemAction runs first.
    co_await EndOfFrame();
  }

  if (const std::shared_ptr<Item> picked = categorizedItem) {
    // Settled before OnClick, which may change the flag or remove the object. Only an object that
    // still waits for its events is made invisible, so that it looks gone while they run.
    const bool staysInView = finishedEvents || picked->itemType == Item::ItemType::hiddenObject ||
                             (picked->itemType == Item::ItemType::pickable && item->NotGoingInInventory);
    picked->itemObject = &Owner();
    picked->OnClick();
    // Only now, so that the copy which a placeable item keeps of itself can be seen.
    if (!staysInView) MakeInvisible(Owner());
  }
  Machine::ShowCursor(true);
}

void ItemBehaviour::SaveCollectable() {
  if (categorizedItem && categorizedItem->itemType == Item::ItemType::collectible) categorizedItem->SaveItem();
}

void ItemBehaviour::UpdateCollectableCounter() {
  if (categorizedItem) CollectibleItem::Complete(categorizedItem->collectibleName);
}

}  // namespace game
