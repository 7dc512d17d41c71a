#pragma once

#include "core/game.h"

namespace game {

/// Moves a horizontal list page by page, with two arrows. Quick presses add up.
class TqHorizontalScroll : public Component {
 public:
  Ref<ScrollView> scrollRect;
  /// Its children are the entries.
  Ref<Object> contentHolder;
  Ref<Button> leftArrow, rightArrow;
  float transitionDuration = 0.5f;
  /// Entries to a page.
  int stepAmount = 0;
  /// Unless -1, the step itself, as a share of the whole way.
  float customStepValue = -1;

  void TransitionLeft() { MoveBy(-stepValue); }
  void TransitionRight() { MoveBy(stepValue); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void CalculateStepValue();
  void CheckArrows() const;
  void MoveBy(float step);
  Routine Transition();

  float stepValue = 0, currentLerpPos = 0;
  RoutineHandle transitionCoroutine;
};

}  // namespace game
