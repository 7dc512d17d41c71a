#include "story/cutscenes/cutscene_event_object.h"

#include "core/map/tq_map_object.h"

namespace game {

DESCRIBE_RECORD(CutsceneEventObject::CutsceneEvent, FIELDS(index, includeInSkip, eventDelay, cutsceneEvent, item),
                ITEM_HOLD_FIELDS);
DESCRIBE(CutsceneEventObject, Component, FIELDS(events, usedMapObjects), ACTIONS(InvokeAll));

void CutsceneEventObject::CutsceneEvent::Fire() const {
  if (holdItem) HoldItem(item);
  cutsceneEvent.Invoke();
}

RoutineHandle CutsceneEventObject::CutsceneEvent::FireLater(Component& host) const {
  return host.After(eventDelay, [event = *this] { event.Fire(); });
}

Ref<CutsceneEventObject> CutsceneEventObject::Named(const std::string& name) {
  const Ref<SceneController> registry = SceneController::Instance();
  return registry && !name.empty() ? registry->GetCutsceneEvent(name) : nullptr;
}

void CutsceneEventObject::InvokeAll() {
  for (const CutsceneEvent& event : events) event.FireLater(*this);
}

std::vector<CutsceneEventObject::CutsceneEvent> CutsceneEventObject::At(const std::vector<int>& positions) const {
  std::vector<CutsceneEvent> found;
  for (const int position : positions) {
    if (HasIndex(events, position)) found.push_back(events[position]);
  }
  return found;
}

void CutsceneEventObject::FireSkipped(const std::vector<int>& positions) const {
  for (const CutsceneEvent& event : At(positions)) {
    if (event.includeInSkip) event.Fire();
  }
}

}  // namespace game
