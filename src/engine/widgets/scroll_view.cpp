/*
 * Moves content inside its viewport by wheel, drag, fling, scrollbar or code, all through MoveBy,
 * which enforces the bounds. Pointer events move the content at once, while the late update
 * measures the speed of a drag and carries it on after release. Rebuild then corrects the position
 * after layout, updates the bars and reports a change. The position methods need content with a
 * parent; the event and frame methods return early without content.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// The share of its speed that a fling keeps after a second.
constexpr float kFlingKept = 0.135f;
constexpr float kSlowestFling = 2, kWheelStep = 60;
/// Content that is larger by less than this fits.
constexpr float kNoSlack = 0.01f;

PerRun<Roster<ScrollView>> scrollViews;

}  // namespace

DESCRIBE(ScrollView, Component,
         FIELDS(content, horizontal, vertical, inertia, horizontalScrollbar, verticalScrollbar, hideBars,
                onValueChanged),
         ACTIONS(SetHorizontalPosition, SetVerticalPosition));

Roster<ScrollView>& ScrollView::All() { return *scrollViews; }

Rect ScrollView::ContentBounds() const {
  const Rect local = content->LocalBounds();
  const Vec2 position = content->Owner().LocalPosition(), scale = content->Owner().LocalScale();
  return {position + local.min * scale, position + local.max * scale};
}

Vec2 ScrollView::NormalizedPosition() const {
  // The part hidden past the left and bottom edges. Content 500 high in a view of 200 has a slack
  // of 300, so 300 hidden below gives 1, the top.
  const Vec2 hidden = Viewport().LocalBounds().min - ContentBounds().min, slack = Slack();
  return {slack.x > kNoSlack ? Clamp01(hidden.x / slack.x) : 0, slack.y > kNoSlack ? Clamp01(hidden.y / slack.y) : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  velocity = {};
  // The lower left corner belongs at the view's corner less the hidden share; the offset is the
  // way there from where it is now.
  MoveBy(Viewport().LocalBounds().min - position * Slack() - ContentBounds().min);
}

void ScrollView::MoveBy(Vec2 offset) const {
  const Rect view = Viewport().LocalBounds(), bounds = ContentBounds();
  const Vec2 toMin = view.min - bounds.min, toMax = view.max - bounds.max;
  // Content that fits lies as its pivot says.
  const Vec2 resting = glm::mix(toMin, toMax, content->pivot);
  for (int axis = 0; axis < 2; ++axis) {
    // Larger content may move only until an edge meets the view's. With a view from 0 to 200 and
    // content from -300 to 200, the offset stays within 0 and 300.
    offset[axis] = toMax[axis] < toMin[axis] ? Clamp(offset[axis], toMax[axis], toMin[axis]) : resting[axis];
  }
  // Comes after the bounds, so an axis that does not scroll is not even corrected.
  offset *= Vec2(horizontal, vertical);
  if (!Near(offset, Vec2(0), 1e-3f)) content->SetAnchoredPosition(content->AnchoredPosition() + offset);
}

void ScrollView::Rebuild() {
  if (!content) return;
  // A zero offset still pulls content back if a layout left it out of bounds.
  MoveBy({});
  ShowOnBar(horizontalScrollbar, 0);
  ShowOnBar(verticalScrollbar, 1);
  const Vec2 position = NormalizedPosition();
  // Empty after a disable, so the first rebuild after that always reports.
  if (std::exchange(reported, position) != position) onValueChanged.Invoke(position);
}

void ScrollView::ShowOnBar(const Ref<Scrollbar>& bar, int axis) {
  if (!bar) return;
  const bool fits = Slack()[axis] <= kNoSlack;
  // Without this flag, a bar's listener would take the update for the player's and set the
  // position, which stops a fling.
  isSettingBars = true;
  bar->SetSize(fits ? 1 : Viewport().Size()[axis] / ContentBounds().Size()[axis]);
  bar->SetValue(NormalizedPosition()[axis]);
  isSettingBars = false;
  if (hideBars) bar->Owner().SetActive(!fits);
}

void ScrollView::OnPointerEvent(PointerEvent event) {
  if (!content || !IsActiveAndEnabled()) return;
  if (event == PointerEvent::Scroll) {
    const Vec2 wheel = Input::WheelDelta() * kWheelStep;
    velocity = {};
    // A view that scrolls only sideways takes the ordinary vertical wheel as horizontal movement.
    return MoveBy(vertical ? -wheel : Vec2(wheel.y - wheel.x, 0));
  }
  // If the pointer has no point in the viewport, the last grab stands in and the content stays
  // put.
  const Vec2 grab = Viewport().ScreenToLocal(Pointer::Position()).value_or(lastGrab);
  if (event == PointerEvent::BeginDrag) {
    draggedFrom = content->AnchoredPosition();
    // Starting from the press, the first drag also covers the distance moved before the drag was
    // recognised.
    lastGrab = Viewport().ScreenToLocal(Pointer::PressPosition()).value_or(grab);
    velocity = {};
  }
  if (event == PointerEvent::Drag) MoveBy(grab - std::exchange(lastGrab, grab));
  // The velocity stays, and the late update turns it into a fling.
  if (event == PointerEvent::EndDrag) draggedFrom.reset();
}

void ScrollView::OnCreate() {
  Widget::Of(Owner());
  if (!content) return;
  Viewport().clips = true;
  const auto follow = [this](const Ref<Scrollbar>& bar, void (ScrollView::*move)(float)) {
    if (!bar) return;
    bar->onValueChanged.AddListener(this, [=, this] {
      if (!isSettingBars) (this->*move)(bar->value);
    });
  };
  follow(horizontalScrollbar, &ScrollView::SetHorizontalPosition);
  follow(verticalScrollbar, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnDisable() {
  All().Remove(this, scrollViewPlace);
  velocity = {};
  draggedFrom.reset();
  reported.reset();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (!content || !inertia || seconds <= 0) return;
  // A press in the viewport catches content in flight.
  if (Input::WentDown() && Viewport().ContainsScreenPoint(Pointer::Position())) velocity = {};
  if (draggedFrom) {
    const Vec2 moved = content->AnchoredPosition() - *std::exchange(draggedFrom, content->AnchoredPosition());
    // Blending evens out jerky frames: at 60 frames a second each new sample weighs 15 / 60 =
    // 0.25.
    velocity = Lerp(velocity, moved / seconds, seconds * 15);
  } else if (glm::length(velocity) > kSlowestFling) {
    // The power makes the slowdown independent of the frame rate: two frames of half a second keep
    // as much speed as one of a full second.
    velocity *= std::pow(kFlingKept, seconds);
    MoveBy(velocity * seconds);
  }
}

}  // namespace engine
