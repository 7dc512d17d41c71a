#pragma once

#include <optional>

#include "engine/content/event_list.h"
#include "engine/input/pointer.h"

namespace engine {

/// Runs event lists when the pointer acts on its object's collider or widget.
class EventTrigger : public Component, public PointerHandler {
 public:
  EventList pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag, scroll;

  EventList& ListFor(PointerEvent event);
  /// Drops the scene's entries and those from code.
  void Clear();

  /// The kind of the first entry that it was given: the scene's lists in the order in which the scene wrote them,
  /// then those that code began. None when it has no entry.
  std::optional<PointerEvent> FirstEntry() const;

  bool Handles(PointerEvent event) const override;
  void OnPointerEvent(PointerEvent event) override { ListFor(event).Invoke(); }
};

/// Adds an entry to the object's trigger, which is added when it has none. It runs after the scene's own entries.
void AddPointerEntry(const Ref<Object>& object, PointerEvent event, ListenerOwner owner,
                     std::function<void()> callback);

}  // namespace engine
