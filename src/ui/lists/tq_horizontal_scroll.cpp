/*
 * Turns arrow presses into smooth horizontal scrolling by a fixed share of the way. OnEnable works
 * out that share from the number of children, so the entries must be in place by then. A press
 * moves the target, `currentLerpPos`, and restarts Transition towards it. The list's change event
 * then refreshes the arrows.
 */
#include "ui/lists/tq_horizontal_scroll.h"

#include "engine/widgets/scroll_view.h"

namespace game {
namespace {

constexpr float kAtTheEnd = 0.01f;
/// From here on the transition runs at half speed.
constexpr float kSlowFrom = 0.8f;

}  // namespace

DESCRIBE(TqHorizontalScroll, Component,
         FIELDS(scrollRect, contentHolder, leftArrow, rightArrow, transitionDuration, stepAmount, customStepValue),
         ACTIONS(TransitionLeft, TransitionRight));

void TqHorizontalScroll::OnCreate() {
  scrollRect->onValueChanged.AddListener(this, [this] { CheckArrows(); });
  rightArrow->onClick.AddListener(this, [this] { TransitionRight(); });
  leftArrow->onClick.AddListener(this, [this] { TransitionLeft(); });
}

void TqHorizontalScroll::OnEnable() {
  CalculateStepValue();
  CheckArrows();
}

void TqHorizontalScroll::CalculateStepValue() {
  const int entries = contentHolder->ChildCount();
  if (customStepValue != -1) {
    stepValue = customStepValue;
  } else if (entries <= 0 || stepAmount <= 0) {
    LogError("Content size or step amount is 0!");
  } else {
    const auto page = static_cast<float>(stepAmount), rest = static_cast<float>(entries % stepAmount);
    // With 10 entries and pages of 4, the rest is 2 and the step (0.5 + 4) / 8 = 0.5625, so two
    // presses cover the whole way. A single page gives 1.
    stepValue = stepAmount >= entries ? 1 : (rest / page + page) / (static_cast<float>(entries) - rest);
  }
}

void TqHorizontalScroll::CheckArrows() const {
  const float position = scrollRect->NormalizedPosition().x;
  if (position <= kAtTheEnd) return SetActiveIfSet(leftArrow, false);
  if (position >= 1 - kAtTheEnd) return SetActiveIfSet(rightArrow, false);
  SetActiveIfSet(leftArrow, true);
  SetActiveIfSet(rightArrow, true);
}

void TqHorizontalScroll::MoveBy(float step) {
  // During a move the step is added to the old target, not to the position reached: two quick
  // presses of 0.25 from 0 aim at 0.5. The handle must be tested before it is stopped.
  currentLerpPos = Clamp01((transitionCoroutine ? currentLerpPos : scrollRect->NormalizedPosition().x) + step);
  transitionCoroutine.Stop();
  transitionCoroutine = StartRoutine(Transition());
}

Routine TqHorizontalScroll::Transition() {
  const float start = scrollRect->NormalizedPosition().x;
  for (float elapsed = 0; elapsed < transitionDuration; co_await NextFrame()) {
    elapsed += Time::Delta();
    scrollRect->SetHorizontalPosition(Lerp(start, currentLerpPos, elapsed / transitionDuration));
    // Gives back half of the frame's time. With a duration of 0.5, the last 0.1 seconds take about
    // 0.2.
    if (elapsed / transitionDuration > kSlowFrom) elapsed -= Time::Delta() / 2;
  }
}

}  // namespace game
