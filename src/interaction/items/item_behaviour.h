#pragma once

#include "interaction/items/item.h"
#include "minigames/framework/delayed_events.h"
#include "story/audio/audio_source_type.h"

namespace game {

/// Makes its object an item that the player picks with a tap.
class ItemBehaviour : public Component {
 public:
  /// The definition.
  std::shared_ptr<Item> item;
  /// The run-time item, from the start on.
  std::shared_ptr<Item> categorizedItem;
  std::vector<DelayedEvents> pickupEvents;
  AudioSourceType audioType = AudioSourceType::SFX;
  bool playCustomSound = false;
  std::shared_ptr<AudioClip> customSound;
  /// The last of `pickupEvents` has fired, so the object may go.
  bool finishedEvents = false;

  // Scenes may set these; nothing reads them.
  bool triggerDiaryOnPickUp = false, usable = false;
  int diaryTaskIndex = 0;
  Ref<Object> slotUi;

  /// As if it were tapped.
  void AddItemAction();
  void SaveCollectable();
  void UpdateCollectableCounter();

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(WaitForDefinition()); }
  void OnPointerDown() override { AddItemAction(); }

  Routine WaitForDefinition();
  bool IsOutOfReach() const;
  static void ResetHand();
  void TriggerEvents();
  Routine TriggerEvent(DelayedEvents event, bool isLast);
  void PlayPickSound() const;
  Routine Pick();

  Ref<AudioSource> soundEffect;
  /// Only of a component that was created without its definition.
  Ref<ClipPlayer> animation;
};

/// The definition or the run-time item on a scene object; null when it has none.
std::shared_ptr<Item> DefinitionOn(const Ref<Object>& object);
std::shared_ptr<Item> RunTimeItemOn(const Ref<Object>& object);

}  // namespace game
