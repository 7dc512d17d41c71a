#pragma once

#include "minigames/framework/delayed_events.h"

namespace game {

/// A target that runs events when an item is used on it.
class TqUsable : public Component {
 public:
  struct Usable {
    std::string usableName;
    std::vector<DelayedEvents> onUse;
  };

  /// For particular items from the bar.
  std::vector<Usable> usableEvents;
  /// For any item.
  std::vector<DelayedEvents> onUse;

  /// Runs both kinds of events of that object. False when it is no such target.
  static bool Use(const Ref<Object>& target);

  void CheckUsable() const;
  void TriggerEvents() const { RunEvents(onUse); }
};

}  // namespace game
