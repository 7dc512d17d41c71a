/*
 * Performs effects that are set up as entries in lists and called by index: events, sprite fades,
 * switching of objects and colliders, particles, item actions and character moves. The calls on
 * single entries check the index and the reference before they act, and the calls on whole lists
 * go through the entries in order. Fades run on as routines after the call returns, while
 * switching takes effect within it. The inventory calls at the end use no list: they look slots up
 * by the name of the item held, and do nothing when no slot fits.
 */
#include "story/hooks/animation_editor.h"

#include "core/map/character_movement_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hand/hand_control.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/composite_item.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/zones/tq_panel_animations.h"
#include "story/hooks/inventory_slots.h"

namespace game {
namespace {

// Works on a copy of the entry, since the routine runs on after the call. Only the alpha moves,
// from whatever it is at the start: a fade out from 0.8 stands at 0.4 halfway, and a fade in from
// 0.8 covers just the last 0.2.
Routine RunFader(AnimationEditor::Fader fader) {
  const Color from = fader.sprite->color;
  const Color to = from.WithAlpha(fader.fading == AnimationEditor::Fader::fadeType::fadeIn ? 1 : 0);
  const auto step = [&](float t) {
    // The sprite may be destroyed during the fade, so it is checked at each step.
    if (fader.sprite) fader.sprite->color = Lerp(from, to, t);
  };
  // With `skipInstant`, a fader without time leaves the sprite as it is and does not jump to the
  // final alpha.
  co_await Over(fader.time, step, {.skipInstant = true});
}

Ref<ItemSlotBehaviour> FirstSlotHolding(const std::string& itemName) {
  const auto slots = SlotsHolding(itemName);
  return slots.empty() ? nullptr : slots.front();
}

// Null for a missing slot, for a slot without an item and for an item that is not a composite, so
// callers need just one check.
CompositeItem* CompositeIn(const Ref<ItemSlotBehaviour>& slot) {
  return slot ? dynamic_cast<CompositeItem*>(slot->item.get()) : nullptr;
}

void SetCompositeSign(const std::string& itemName, bool plus) {
  const Ref<ItemSlotBehaviour> slot = FirstSlotHolding(itemName);
  if (CompositeItem* composite = CompositeIn(slot)) {
    // The item gets its new sign first; the call on the slot carries no value of its own.
    composite->SetSign(plus);
    slot->SetSign();
  }
}

}  // namespace

DESCRIBE_ENUM(AnimationEditor::Switch, disable, enable);
DESCRIBE_ENUM(AnimationEditor::Fader::fadeType, fadeIn, fadeOut);
DESCRIBE_ENUM(AnimationEditor::ParticleObject::state, play, stop);
DESCRIBE_ENUM(AnimationEditor::CharacterEvent::CharacterEvents, teleport, face, move);
DESCRIBE_RECORD(AnimationEditor::Fader, FIELDS(sprite, time, fading));
DESCRIBE_RECORD(AnimationEditor::EventObject, FIELDS(obj, ObjectState));
DESCRIBE_RECORD(AnimationEditor::ColliderObject, FIELDS(coll, ObjectState));
DESCRIBE_RECORD(AnimationEditor::ParticleObject, FIELDS(particleSystem, particleAction));
DESCRIBE_RECORD(AnimationEditor::CharacterEvent, FIELDS(character, eventToDo, marker, faceMarker));
DESCRIBE(AnimationEditor, Component,
         FIELDS(events, faders, objects, colliders, particles, addItemAction, characterEvents),
         ACTIONS(InvokeEvent, InvokeAll, Fade, FadeAll, Enable, EnableAll, EnableCollider, PlayParticle, TriggerAll,
                 AddItemAction, InvokeCharacterEvent, AnimationPlay, Log, IsHandEmpty, ChangeInventoryImage,
                 CloseComposite, SetStayActive, EnableComposite, DisableComposite, DestroySlot));

void AnimationEditor::InvokeEvent(int eventIndex) const {
  if (eventIndex >= Count(events)) {
    // The message counts from one: index 3 in a list of three is reported as event 4 of only 3. A
    // negative index is passed over without a message.
    return LogWarning("TQ: You are trying to call event {} but there are only {} events in animation editor",
                      eventIndex + 1, events.size());
  }
  if (eventIndex >= 0) events[eventIndex].Invoke();
}

void AnimationEditor::InvokeAll() const {
  for (const EventList& list : events) list.Invoke();
}

void AnimationEditor::Fade(int fadeIndex) {
  if (!HasIndex(faders, fadeIndex)) return;
  if (faders[fadeIndex].sprite && faders[fadeIndex].fading == Fader::fadeType::fadeOut) LogInfo("Test fader");
  StartFade(fadeIndex);
}

void AnimationEditor::FadeAll() {
  for (int i = 0; i < Count(faders); ++i) StartFade(i);
}

// The index is not checked here, so callers must pass a valid one. A missing sprite is logged and
// skipped, which lets FadeAll go on with the other entries.
void AnimationEditor::StartFade(int fadeIndex) {
  if (!faders[fadeIndex].sprite) return LogError("Animation Editor: Assign sprite in fader {}", fadeIndex);
  StartRoutine(RunFader(faders[fadeIndex]));
}

void AnimationEditor::Enable(int objIndex) const {
  if (!HasIndex(objects, objIndex)) return;
  const EventObject& entry = objects[objIndex];
  if (!entry.obj) return LogError("Animation Editor: Assign object in object {}", objIndex);
  entry.obj->SetActive(entry.ObjectState == Switch::enable);
}

void AnimationEditor::EnableAll() const {
  // An entry without an object is logged by Enable and does not stop the rest.
  for (int i = 0; i < Count(objects); ++i) Enable(i);
}

void AnimationEditor::EnableCollider(int index) const {
  if (!HasIndex(colliders, index)) return;
  const ColliderObject& entry = colliders[index];
  if (!entry.coll) return LogError("Animation Editor: Assign coll in collider {}", index);
  // A collider can be switched only while its object is active in the hierarchy. Otherwise the
  // call warns and the collider keeps its state, so the object has to be activated first.
  if (!entry.coll->Owner().IsActiveInHierarchy()) {
    return LogWarning("Animation Editor: Object of coll is not active on scene in collider {}", index);
  }
  entry.coll->SetEnabled(entry.ObjectState == Switch::enable);
}

void AnimationEditor::PlayParticle(int index) const {
  if (!HasIndex(particles, index)) return LogError("No particle system {}", index);
  // The names bind to the members in the order of their declaration, so reordering ParticleObject
  // would swap them here.
  const auto& [system, action] = particles[index];
  if (!system) return;
  // Stopping leaves the object active; playing activates it first, so an entry may start out on an
  // inactive object.
  if (action == ParticleObject::state::stop) return system->Stop();
  system->Owner().SetActive(true);
  system->Play();
}

// Colliders, particles, item actions and character events are not part of this and need calls of
// their own.
void AnimationEditor::TriggerAll() {
  InvokeAll();
  FadeAll();
  EnableAll();
}

void AnimationEditor::AddItemAction(int index) const {
  if (HasIndex(addItemAction, index) && addItemAction[index]) addItemAction[index]->AddItemAction();
}

void AnimationEditor::InvokeCharacterEvent(int index) const {
  if (!HasIndex(characterEvents, index)) return;
  const auto& [character, eventToDo, marker, faceMarker] = characterEvents[index];
  // A marker is required for all three kinds of event. `faceMarker` counts for move and teleport,
  // and is not read for face.
  if (!character || !marker) return;
  constexpr bool kNotify = false;
  constexpr int kToken = 1;
  switch (eventToDo) {
    case CharacterEvent::CharacterEvents::move:
      character->WalkToMarker(marker, faceMarker, kNotify, kToken, false);
      return LogInfo("Animation event: Character moving to marker.");
    case CharacterEvent::CharacterEvents::face:
      character->FaceMarker(marker, kNotify, kToken, false);
      return LogInfo("Animation event: Character faced marker.");
    case CharacterEvent::CharacterEvents::teleport:
      character->Teleport(marker, faceMarker, kNotify, kToken);
      return LogInfo("Animation event: Character teleported.");
  }
}

// Replaces the clip of the player on this same object; without a ClipPlayer there, nothing
// happens.
void AnimationEditor::AnimationPlay(const std::shared_ptr<AnimationClip>& clip) const {
  if (const auto player = Get<ClipPlayer>()) {
    player->SetClip(clip);
    player->Play();
  }
}

void AnimationEditor::Log(const std::string& s) { LogInfo("{}", s); }

// Despite its name this is a setter: it writes the given state to the hand and returns nothing.
void AnimationEditor::IsHandEmpty(bool state) {
  if (const auto hand = HandControl::Instance()) hand->isEmpty = state;
}

void AnimationEditor::ChangeInventoryImage(const std::string& itemName) {
  for (const Ref<ItemSlotBehaviour>& slot : SlotsHolding(itemName)) {
    // Slots whose item has no composite image are passed over, so the slot that changes need not
    // be the first one that holds the item.
    if (slot->item->compositeImage) return slot->slotUi->SetSlotImage(slot->item->compositeImage, false);
  }
}

void AnimationEditor::CloseComposite(const std::string& itemName) {
  const CompositeItem* composite = CompositeIn(FirstSlotHolding(itemName));
  if (!composite || !composite->panelAnimator) return;
  // The occluding object is looked up by name at each call, so the item need not hold a reference
  // into the scene.
  composite->panelAnimator->Close(composite->GetPositionOnScene(), CompositeItem::ANIM_DURATION,
                                  ComponentOf<SpriteRenderer>(FindObject(composite->occlusionName)));
}

void AnimationEditor::SetStayActive(const std::string& itemName) {
  if (const auto slot = FirstSlotHolding(itemName)) slot->item->stayActive = true;
}

void AnimationEditor::EnableComposite(const std::string& itemName) { SetCompositeSign(itemName, true); }

void AnimationEditor::DisableComposite(const std::string& itemName) { SetCompositeSign(itemName, false); }

void AnimationEditor::DestroySlot(const std::string& itemName) {
  // The whole slot object goes, and not just the item in it.
  for (const Ref<ItemSlotBehaviour>& slot : SlotsHolding(itemName)) Destroy(ObjectOf(slot));
}

}  // namespace game
