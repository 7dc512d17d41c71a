/*
 * Gives animation clips hooks that change the scene and record the change, so that the trackers of
 * items, objects and triggers know of it. Hooks whose names begin with Save only record, and most
 * of the others act, some of them recording as well. Records of scene objects go through Record,
 * which picks the tracker by the name of the object's parent, so the hierarchy decides where a
 * change is kept. The remaining hooks pass a request to the blocker, inventory, gravity or music,
 * and do nothing when that is absent.
 */
#include "story/hooks/animation_events.h"

#include "core/edition/desktop_front_end.h"
#include "core/edition/either_edition.h"
#include "core/edition/trackers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/media/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "interaction/items/item.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/items/items_list.h"
#include "interaction/showing.h"
#include "minigames/framework/gravity/gravity_system.h"
#include "story/audio/audio_manager.h"
#include "story/hooks/inventory_slots.h"

namespace game {
namespace {

constexpr float kBlockerAlpha = 0.5f;
constexpr float kBlockerFadeTime = 0.5f;

/// One change as each tracker calls it; none where that tracker keeps no record of it.
struct Change {
  // Empty means that this kind is passed over, and the object is tested against the next one.
  std::optional<ItemTracker::Change> ofItem;
  ObjectTracker::Change ofObject;
  std::optional<TriggerTracker::Change> ofTrigger;
  /// When the tracker of the first kind that fits is missing, the next kind is tried.
  bool triesNextKind = false;
};

constexpr Change kDestroy{ItemTracker::Change::destroy, ObjectTracker::Change::destroy,
                          TriggerTracker::Change::destroy};
constexpr Change kEnable{ItemTracker::Change::enable, ObjectTracker::Change::enable, TriggerTracker::Change::enable,
                         true};
constexpr Change kDisable{ItemTracker::Change::disable, ObjectTracker::Change::disable, TriggerTracker::Change::disable,
                          true};
// Without a trigger change, activating something under a trigger parent leaves no record.
constexpr Change kActivate{ItemTracker::Change::activate, ObjectTracker::Change::activate};

/// The name of an object's parent tells what kind of thing it is.
bool IsOfKind(const Object& object, std::string_view word) {
  // The parent's name is put in lower case, so `word` must be too: a parent called "Level Items"
  // matches "item". An object without a parent is of no kind.
  return object.Parent() && Lowercase(object.Parent()->Name()).find(word) != std::string::npos;
}

void RecordItem(const Object& object, ItemTracker& tracker, ItemTracker::Change change) {
  // An object with a behaviour is recorded under its own name with the change asked for. One that
  // has neither a behaviour nor a locked entry is not recorded.
  if (const auto behaviour = object.Get<ItemBehaviour>()) {
    return tracker.ChangeItemState(behaviour->item, object.Name(), true, change);
  }
  // A locked item is recorded as gone, whatever the hook.
  const Ref<ItemsList> list = ItemsList::Instance();
  if (const auto locked = list ? list->GetLockedItem(object.Name()) : nullptr)
    tracker.ChangeItemState(locked, "", true, ItemTracker::Change::destroy);
}

// Kinds are tested in the order item, object, trigger, and the first tracker found ends the
// search. Under a parent named "Item Objects" with no item tracker, an enable goes on to the
// object tracker, while a destroy stops and records nothing. Under plain "Items" the enable goes
// on too, but matches no other kind.
void Record(const Ref<Object>& changed, const Change& change) {
  if (!changed) return;
  const Object& object = *changed;
  if (change.ofItem && IsOfKind(object, "item")) {
    if (const auto tracker = ItemTracker::Current()) return RecordItem(object, *tracker, *change.ofItem);
    if (!change.triesNextKind) return;
  }
  if (IsOfKind(object, "object")) {
    if (const auto tracker = ObjectTracker::Current())
      return tracker->ChangeObjectState(object.Name(), true, change.ofObject);
    if (!change.triesNextKind) return;
  }
  const auto tracker = TriggerTracker::Current();
  if (tracker && change.ofTrigger && IsOfKind(object, "trigger"))
    tracker->ChangeTriggerState(object.Name(), true, *change.ofTrigger);
}

// The blocker is found by its tag at each call, so a scene without one is left alone.
void FadeBlocker(float alpha, float seconds) {
  if (const auto blocker = ComponentOf<Image>(FindWithTag("Blocker"))) blocker->CrossFadeAlpha(alpha, seconds);
}

}  // namespace

DESCRIBE(AnimationEvents, Component, FIELDS(particles, objectToEnable, objectToDisable, dontSaveAtTheEndOfAnimation),
         ACTIONS(ResetBlocker, FadeInBlocker, DestroyObject, EnableObject, DisableObject, ActivateObject,
                 PlayParticleEffect, StopParticleEffect, SpawnParticleEffect, PlaySoundEffect, UnlockItem,
                 SaveDestroyObject, SaveObjectToEnable, SaveObjectToDisable, SaveActivateObject, SaveEnableParticle,
                 SaveDisableParticle, SaveUnlockItem, DestroyItemSlot, FadeOut, DestroyAnimation, UnloadScene,
                 GravityItemUnlock, PauseBackgroundMusic, UnpauseBackgroundMusic, StopBackgroundMusic,
                 PlayBackgroundMusic));

// With no duration the blocker goes transparent without a visible fade.
void AnimationEvents::ResetBlocker() { FadeBlocker(0, 0); }

void AnimationEvents::FadeInBlocker() { FadeBlocker(kBlockerAlpha, kBlockerFadeTime); }

void AnimationEvents::SaveDestroyObject() const { Record(&Owner(), kDestroy); }
void AnimationEvents::SaveObjectToEnable() const { Record(objectToEnable, kEnable); }
void AnimationEvents::SaveObjectToDisable() const { Record(objectToDisable, kDisable); }
void AnimationEvents::SaveActivateObject(const std::string& name) { Record(FindObject(name), kActivate); }
void AnimationEvents::SaveEnableParticle(int i) const {
  // Just the object change is filled in, so a particle is recorded only when its parent counts as
  // an object and that tracker exists.
  Record(Particle(i), {.ofObject = ObjectTracker::Change::enable});
}
void AnimationEvents::SaveDisableParticle(int i) const {
  Record(Particle(i), {.ofObject = ObjectTracker::Change::disable});
}

void AnimationEvents::DestroyObject() const {
  // The record comes first, because it reads the name and parent of the object that is about to
  // go.
  if (!dontSaveAtTheEndOfAnimation) SaveDestroyObject();
  Destroy(&Owner());
}

void AnimationEvents::EnableObject() const {
  // Record ignores an unset object, so the hook may be called with the field empty.
  if (!dontSaveAtTheEndOfAnimation) SaveObjectToEnable();
  SetActiveIfSet(objectToEnable, true);
}

void AnimationEvents::DisableObject() const {
  // `dontSaveAtTheEndOfAnimation` is not consulted here: the change is recorded either way.
  SaveObjectToDisable();
  SetActiveIfSet(objectToDisable, false);
}

void AnimationEvents::ActivateObject(const std::string& name) {
  const Ref<Object> object = FindObject(name);
  if (!object) return;
  ShowObject(object, true);
  // The record looks the object up again by the same name, after it has been shown.
  SaveActivateObject(name);
}

void AnimationEvents::PlayParticleEffect(int i) const {
  SaveEnableParticle(i);
  SetActiveIfSet(Particle(i), true);
}

void AnimationEvents::StopParticleEffect(int i) const {
  SaveDisableParticle(i);
  SetActiveIfSet(Particle(i), false);
}

// Makes a copy at this object's position but with the effect's own rotation. The copy is
// activated, so the effect itself can stay inactive as a template; nothing is recorded.
void AnimationEvents::SpawnParticleEffect(int i) const {
  if (const Ref<Object> effect = Particle(i))
    Instantiate(effect, Owner().Position(), effect->WorldRotation())->SetActive(true);
}

void AnimationEvents::PlaySoundEffect() const {
  if (const auto source = Get<AudioSource>(); source && source->clip) source->Play();
}

void AnimationEvents::UnlockItem(const std::string& name) {
  if (const auto list = ItemsList::Instance()) list->UnlockItem(name);
}

// Records the unlocking without doing it; UnlockItem is the hook that does it. `name` is that of
// the locked object, while the record is kept under the name of the item.
void AnimationEvents::SaveUnlockItem(const std::string& name) {
  const Ref<ItemsList> list = ItemsList::Instance();
  const Ref<ItemTracker> tracker = ItemTracker::Current();
  if (!list || !tracker) return;
  for (const auto& [item, object] : list->lockedItems) {
    // Entries that lack an item or an object are skipped. The first object of that name ends the
    // search, even if its parent is not of the item kind and nothing is recorded.
    if (!item || !object || object->Name() != name) continue;
    if (IsOfKind(*object, "item")) tracker->ChangeItemState(item, item->Name(), true, ItemTracker::Change::unlock);
    return;
  }
}

// The slot is taken out of its parent and is not destroyed here. Without the desktop inventory the
// first slot that holds an item of that name is taken.
void AnimationEvents::DestroyItemSlot(const std::shared_ptr<Item>& item) {
  if (!item) return;
  const Ref<DesktopHud> desktop = DesktopHud::Current();
  if (!desktop) {
    if (const auto slots = SlotsHolding(item->Name()); !slots.empty()) slots.front()->Owner().SetParent(nullptr);
    return;
  }
  // A clip names the definition, and a slot holds the run-time copy made of it; another item of the same name is not
  // that one.
  for (const auto& slot : desktop->Inventory->GetAllInChildren<ItemSlotBehaviour>()) {
    // Matches the very item passed in, or a copy whose definition it is. The return after the
    // first match also ends the walk before the changed hierarchy is read again.
    if (slot->item && (slot->item == item || &slot->item->Definition() == item.get()))
      return slot->Owner().SetParent(nullptr);
  }
}

void AnimationEvents::FadeOut() const {
  if (const auto renderer = Get<SpriteRenderer>(); renderer && renderer->color.a > 0) renderer->color.a -= 1;
}

void AnimationEvents::DestroyAnimation() const {
  // The clip player is preferred, and the animator goes only when there is none. The object itself
  // stays.
  const Ref<Component> player = Get<ClipPlayer>();
  Destroy(player ? player : Get<Animator>());
}

// The name is read at the time of the call, so this unloads whichever scene is active then.
void AnimationEvents::UnloadScene() { edition::UnloadScene(Scenes::ActiveName()); }

// Releases the gravity lock of this object, provided that it carries a GravityObject.
void AnimationEvents::GravityItemUnlock() const {
  if (const auto system = GravitySystem::Instance(); system && Get<GravityObject>())
    system->SetObjectGravityLock(false, &Owner());
}

void AnimationEvents::PauseBackgroundMusic() {
  if (const auto audio = AudioManager::Instance()) audio->PauseBackgroundMusic();
}

void AnimationEvents::UnpauseBackgroundMusic() {
  if (const auto audio = AudioManager::Instance()) audio->UnpauseBackgroundMusic();
}

void AnimationEvents::StopBackgroundMusic() {
  if (const auto audio = AudioManager::Instance()) audio->StopBackgroundMusic();
}

void AnimationEvents::PlayBackgroundMusic() {
  if (const auto audio = AudioManager::Instance()) audio->PlayBackgroundMusic();
}

}  // namespace game
