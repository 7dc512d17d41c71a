#pragma once

#include "story/cutscenes/item_hold.h"

namespace game {

/// Events that cutscenes, dialogues and won minigames call for by the name of this object.
class CutsceneEventObject : public Component {
 public:
  struct CutsceneEvent : ItemHold {
    /// Only a label for the author: steps and lines count positions in the list.
    int index = 0;
    /// It also fires when a skip passes over its step or line.
    bool includeInSkip = false;
    float eventDelay = 0;
    EventList cutsceneEvent;
    Ref<Object> item;

    /// At once.
    void Fire() const;
    /// After its delay, unless `host` has gone by then.
    RoutineHandle FireLater(Component& host) const;
  };

  std::vector<CutsceneEvent> events;
  /// Saved when a cutscene that uses this object ends.
  std::vector<Ref<TqMapObject>> usedMapObjects;

  /// The scene's event object of that name. None for no name, or without a registry.
  static Ref<CutsceneEventObject> Named(const std::string& name);

  /// Each after its own delay.
  void InvokeAll();
  /// The events at those positions; a position outside the list is passed over.
  std::vector<CutsceneEvent> At(const std::vector<int>& positions) const;
  /// Fires, at once, those of them that a skip includes.
  void FireSkipped(const std::vector<int>& positions) const;
};

}  // namespace game
