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

  /// As if it were tapped.
  void AddItemAction();
  void SaveCollectable();
  void UpdateCollectableCounter();
};

}  // namespace game
