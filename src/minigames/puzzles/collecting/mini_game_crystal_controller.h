#pragma once

#include "minigames/framework/minigame.h"

namespace game {

/// A crystal to find. The scene binds its tap to PickCrystal.
class MiniGameCrystalObject : public Component {
 public:
  /// With one, the crystal counts only after it has played.
  Ref<ClipPlayer> animationObject;

  void PickCrystal();

 private:
  Routine WaitForAnimation(float duration);

  bool picked = false;
};

/// Counts the crystals, and finishes when all have been picked.
class MiniGameCrystalController : public Minigame, public Single<MiniGameCrystalController> {
 public:
  struct DelayEvent {
    Routine InvokeEvent() const { return InvokeAfter(eventDelay, delayEvent); }

    float eventDelay = 0;
    EventList delayEvent;
  };

  /// Only their number matters.
  std::vector<Ref<MiniGameCrystalObject>> crystals;
  /// One after another, before the finish.
  std::vector<DelayEvent> crystalsCompletedEvents;

  void CollectCrystal();

 private:
  void OnCreate() override;
  Routine InvokeEvents();

  int collectedCount = 0;
  int crystalsCount = 0;
};

}  // namespace game
