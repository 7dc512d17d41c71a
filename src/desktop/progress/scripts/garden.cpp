#include "desktop/progress/scripts/garden.h"

#include "core/edition/trackers.h"
#include "engine/animation/clip_player.h"

namespace game {

DESCRIBE(Garden, Component, FIELDS(dragon, box));

Routine Garden::WakeDragon() {
  // The object tracker brings the scene to its saved state at the end of the first frame; this waits one longer.
  co_await EndOfFrame();
  co_await EndOfFrame();
  if (const auto clip = ComponentOf<ClipPlayer>(dragon)) clip->SetEnabled(true);
  SetActiveIfSet(box, true);
  if (const auto tracker = ObjectTracker::Current())
    tracker->ChangeObjectState(Name(), true, ObjectTracker::Change::destroy);
  Owner().SetActive(false);
}

}  // namespace game
