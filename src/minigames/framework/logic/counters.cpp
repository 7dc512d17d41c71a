/*
 * Integer counters are stepped, combined and shown as lights here. StepDown and StepUp hold the
 * stepping rules for both TqCounters and TqCounterExtended, and each passes itself as the host on
 * which the events run. TqCounterOperations reads two extended counters once no touch is left and
 * picks an event list by the result. TqLightsCounter keeps a plain index of its own instead.
 */
#include "minigames/framework/logic/counters.h"

#include "engine/input/input.h"

namespace game {

DESCRIBE_RECORD(CounterObject, FIELDS(startingCounterValue, canGoOwer, OnCounterDecrese, OnCounterComplete));
DESCRIBE(TqCounters, Component, FIELDS(counters), ACTIONS(DecreseCounter, IncreseCounter, ResetCounter));
DESCRIBE(TqCounterExtended, Component,
         FIELDS(resetCurrentValueOnDisable, startingCounterValue, canGoOwer, OnCounterIncrese, OnCounterDecrese,
                OnCounterComplete),
         ACTIONS(DecreseCounter, IncreseCounter, DecreseCounterForAmmount, DecreseCounterForAmmountUnclamped,
                 IncreseCounterForAmmout, IncreseCounterForAmmountUnclamped, ResetCounter));
DESCRIBE_ENUM(TqCounterOperations::Operations, ADD, SUBTRUCT, DIVIDE, MULTIPLY);
DESCRIBE_RECORD(TqCounterOperations::CounterPair, FIELDS(slot_1, slot_2, operation));
DESCRIBE(TqCounterOperations, Component,
         FIELDS(pair, haveTargetValue, targetValue, onChangeValueEvents, onCorrectValueEvents, onWrongValueEvents),
         ACTIONS(Calcuate));
DESCRIBE_RECORD(TqLightsCounter::LightObject, FIELDS(lightOff, lightOn));
DESCRIBE(TqLightsCounter, Component, FIELDS(lightsList, runInParallel, finishedEvents),
         ACTIONS(IncreaseCounter, ResetCounter));

void CounterObject::StepDown(Component& host) {
  if (currentCounterValue <= 0) return;
  // The decrease events start before the value drops, the completion events after it. From 1, both
  // lists run and the value ends at 0; from 0, neither does.
  RunEventsOn(host, OnCounterDecrese);
  if (--currentCounterValue == 0) RunEventsOn(host, OnCounterComplete);
}

bool CounterObject::StepUp() {
  // With a starting value of 3, a counter at 3 refuses the step unless `canGoOwer` is set.
  if (!canGoOwer && currentCounterValue >= startingCounterValue) return false;
  ++currentCounterValue;
  return true;
}

void TqCounters::DecreseCounter() {
  for (CounterObject& counter : counters) counter.StepDown(*this);
}

void TqCounters::IncreseCounter() {
  for (CounterObject& counter : counters) counter.StepUp();
}

void TqCounters::ResetCounter() {
  for (CounterObject& counter : counters) counter.Restart();
}

void TqCounterExtended::IncreseCounter() {
  if (StepUp()) RunEventsOn(*this, OnCounterIncrese);
}

void TqCounterExtended::DecreseCounterForAmmount(int ammount) {
  // 3 less 5 gives 0. A value already below 0, which the unclamped call can leave, is not lifted
  // to 0.
  if (currentCounterValue > 0) currentCounterValue = std::max(currentCounterValue - ammount, 0);
}

void TqCounterExtended::IncreseCounterForAmmout(int ammount) {
  currentCounterValue += ammount;
  // 4 plus 3 with a start of 5 gives 5. The limit also pulls down a value that an unclamped call
  // had put above it.
  if (!canGoOwer) currentCounterValue = std::min(currentCounterValue, startingCounterValue);
}

void TqCounterExtended::OnDisable() {
  if (resetCurrentValueOnDisable) Restart();
}

float TqCounterOperations::CounterPair::Result() const {
  const int a = slot_1->currentCounterValue, b = slot_2->currentCounterValue;
  switch (operation) {
    case Operations::ADD:
      return static_cast<float>(a + b);
    case Operations::SUBTRUCT:
      return static_cast<float>(a - b);
    case Operations::DIVIDE:
      // Converted before dividing, so 1 by 2 gives 0.5 and not 0. Both slots must be set by now.
      return static_cast<float>(a) / static_cast<float>(b);
    case Operations::MULTIPLY:
      return static_cast<float>(a) * static_cast<float>(b);
  }
  return 0;
}

void TqCounterOperations::Calcuate() {
  // Calls made while one is still waiting are dropped, so several during one touch give a single
  // result.
  if (!calculateCoroutine) calculateCoroutine = StartRoutine(CalculateWhenReleased());
}

Routine TqCounterOperations::CalculateWhenReleased() {
  co_await Until([] { return Input::TouchCount() == 0; });
  // Read after the wait, so steps made while the screen was still touched count too.
  result = pair.Result();
  const auto& verdict = result == targetValue ? onCorrectValueEvents : onWrongValueEvents;
  RunEventsOn(*this, haveTargetValue ? verdict : onChangeValueEvents);
}

void TqLightsCounter::LightObject::Switch(bool on) const {
  SetActiveIfSet(lightOff, !on);
  SetActiveIfSet(lightOn, on);
}

void TqLightsCounter::IncreaseCounter() {
  if (finished) return;
  lightsList.at(index++).Switch(true);
  finished = index == Count(lightsList);
  // What follows runs once, as `finished` is not cleared again, so entries can be dropped from the
  // list for good. With three lights, it is the third call that gets here.
  if (!finished) return;
  // An entry without a list takes no time.
  std::erase_if(finishedEvents, [](const DelayedEvents& entry) { return !entry.eventTotrigger.IsSet(); });
  RunEventsOn(*this, finishedEvents, runInParallel);
}

void TqLightsCounter::ResetCounter() {
  if (finished) return;
  for (const LightObject& light : lightsList) light.Switch(false);
  index = 0;
}

}  // namespace game
