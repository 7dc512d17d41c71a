// Counters that a scene's wiring steps, and that fire events of their own.
#pragma once

#include "minigames/framework/delayed_events.h"

namespace game {

/// A value that counts down to 0.
struct CounterObject {
  int startingCounterValue = 0;
  /// It may be raised above the starting value.
  bool canGoOwer = false;
  std::vector<EventToInvoke> OnCounterDecrese;
  /// On the step to 0.
  std::vector<EventToInvoke> OnCounterComplete;
  int currentCounterValue = 0;

  void Restart() { currentCounterValue = startingCounterValue; }
  /// The events run on `host`.
  void StepDown(Component& host);
  /// False when it is at its limit.
  bool StepUp();
};

/// Several counters that are stepped together.
class TqCounters : public Component {
 public:
  std::vector<CounterObject> counters;

  void DecreseCounter();
  void IncreseCounter();
  void ResetCounter();

 private:
  void OnCreate() override { ResetCounter(); }
};

/// One counter that also reports its steps up.
class TqCounterExtended : public Component, public CounterObject {
 public:
  bool resetCurrentValueOnDisable = false;
  std::vector<EventsToInvoke> OnCounterIncrese;

  void DecreseCounter() { StepDown(*this); }
  void IncreseCounter();
  void ResetCounter() { Restart(); }

  // These fire no events.
  void DecreseCounterForAmmount(int ammount);
  void DecreseCounterForAmmountUnclamped(int ammount) { currentCounterValue -= ammount; }
  void IncreseCounterForAmmout(int ammount);
  void IncreseCounterForAmmountUnclamped(int ammount) { currentCounterValue += ammount; }

 private:
  void OnCreate() override { Restart(); }
  void OnDisable() override;
};

/// A sum on two counters, worked out once the player has let go of the screen.
class TqCounterOperations : public Component {
 public:
  enum class Operations { ADD, SUBTRUCT, DIVIDE, MULTIPLY };

  struct CounterPair {
    Ref<TqCounterExtended> slot_1, slot_2;
    Operations operation = Operations::ADD;

    float Result() const;
  };

  CounterPair pair;
  /// The result is compared with the target, exactly. Otherwise `onChangeValueEvents` fire.
  bool haveTargetValue = false;
  float targetValue = 0;
  std::vector<EventsToInvoke> onChangeValueEvents, onCorrectValueEvents, onWrongValueEvents;
  float result = 0;

  void Calcuate();

 private:
  Routine CalculateWhenReleased();

  RoutineHandle calculateCoroutine;
};

/// A row of lights that come on one by one. Once the last is lit it no longer changes.
class TqLightsCounter : public Component {
 public:
  struct LightObject {
    /// Either may be none.
    Ref<Object> lightOff, lightOn;

    void Switch(bool on) const;
  };

  std::vector<LightObject> lightsList;
  bool runInParallel = true;
  std::vector<DelayedEvents> finishedEvents;

  void IncreaseCounter();
  void ResetCounter();

 private:
  int index = 0;
  bool finished = false;
};

}  // namespace game
