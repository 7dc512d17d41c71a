/*
 * Turns the state of the mouse into hover, press, drag, click and scroll calls once a frame.
 * Dispatch picks what is under the pointer, reports the hover changes, and then runs one of press,
 * hold or release. A press records its targets in the per-run state, and the later hold and
 * release talk to those targets wherever the pointer has gone since. Colliders' components hear of
 * it through hooks, handlers through events, and the two are tracked side by side.
 */
#include "engine/input/pointer.h"

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/fault.h"
#include "engine/scene/lifecycle.h"

namespace engine {

/// Calls a pointer hook of an object's components.
class PointerHooks {
 public:
  using Hook = void (Component::*)();
  static constexpr Hook kEnter = &Component::OnPointerEnter, kOver = &Component::OnPointerOver,
                        kExit = &Component::OnPointerExit, kDown = &Component::OnPointerDown,
                        kDrag = &Component::OnPointerDrag, kUp = &Component::OnPointerUp,
                        kClick = &Component::OnPointerClick;

  static void Send(std::span<const Ref<Object>> objects, Hook hook) {
    // Drag and up complete a press that was already reported, so they also reach a component that
    // has been disabled since, provided it was started.
    const bool followsPress = hook == kDrag || hook == kUp;
    for (const Ref<Object>& object : objects) {
      // The reference and the component count are tested again on each pass, since a hook may
      // destroy the object or change its components.
      for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        Lifecycle::EnsureStarted(component);
        if (followsPress ? component.wasStarted : component.isRunning && component.wasStarted) {
          Guarded(&component, "a pointer hook", [&] { (component.*hook)(); });
        }
      }
    }
  }
};

namespace {

using Objects = std::vector<Ref<Object>>;

/// As a fraction of the screen's height.
constexpr float kDragThreshold = 10.f / 720;

// Walks from the object itself up through its parents and returns the first object with an active,
// enabled handler that passes the test, or null when there is none. Disabled handlers are passed
// over, so an ancestor may take their place.
template <class Test>
Ref<Object> NearestWithHandler(Ref<Object> object, Test test) {
  for (; object; object = object->Parent()) {
    for (int i = 0; i < object->ComponentCount(); ++i) {
      const auto* handler = dynamic_cast<const PointerHandler*>(&object->ComponentAt(i));
      if (handler && object->ComponentAt(i).IsActiveAndEnabled() && test(*handler)) return object;
    }
  }
  return nullptr;
}

// One of the events is enough: a handler that takes only EndDrag still makes its object the drag
// target.
Ref<Object> NearestHandling(Ref<Object> object, std::initializer_list<PointerEvent> events) {
  return NearestWithHandler(object, [&](const PointerHandler& handler) {
    return std::ranges::any_of(events, [&](PointerEvent event) { return handler.Handles(event); });
  });
}

void Send(const Ref<Object>& object, PointerEvent event) {
  if (!object) return;
  const bool followsPress = event == PointerEvent::Up || event == PointerEvent::Drag || event == PointerEvent::EndDrag;
  // Several handlers may sit on one object, and finding the object took just one that handles the
  // event, so each is asked again here. An earlier handler may also have disabled or destroyed a
  // later one.
  for (const Ref<PointerHandler>& handler : object->GetAll<PointerHandler>()) {
    const Ref<Component> component = handler.As<Component>();
    if (!component || !(followsPress || component->IsActiveAndEnabled()) || !handler->Handles(event)) continue;
    Guarded(component.Get(), "a pointer event", [&] { handler->OnPointerEvent(event); });
  }
}

/// The objects that the pointer is over, and those that it was over a frame ago.
struct Hover {
  // Swapping reuses the storage of both lists. It must run once a frame, before `now` is filled.
  void Begin() {
    before.swap(now);
    now.clear();
  }

  // Exits come before enters. When the pointer moves from button A to button B in the same panel,
  // `before` is {A, panel} and `now` is {B, panel}: A exits, B enters and the panel hears nothing.
  template <class Exit, class Enter>
  void Report(Exit exit, Enter enter) const {
    for (const Ref<Object>& object : before) {
      if (!Contains(now, object)) exit(object);
    }
    for (const Ref<Object>& object : now) {
      if (!Contains(before, object)) enter(object);
    }
  }

  Objects now, before;
};

struct State {
  void FollowHover() {
    handlers.Begin();
    colliders.Begin();
    for (Ref<Object> object = hit.object; object; object = object->Parent()) {
      handlers.now.push_back(object);
      const Ref<Collider> collider = hit.isWidget ? object->Get<Collider>() : nullptr;
      // Under a widget, each object of the chain with an enabled collider counts. A hit in the
      // world counts only for the object of the collider itself, not for its parents.
      if (hit.isWidget ? collider && collider->Enabled() : object == hit.object) colliders.now.push_back(object);
    }
    colliders.Report([](const Ref<Object>& object) { PointerHooks::Send({&object, 1}, PointerHooks::kExit); },
                     [](const Ref<Object>& object) { PointerHooks::Send({&object, 1}, PointerHooks::kEnter); });
    handlers.Report([](const Ref<Object>& object) { Send(object, PointerEvent::Exit); },
                    [](const Ref<Object>& object) { Send(object, PointerEvent::Enter); });
    // An object that has just been entered gets its first over in the same frame, right after the
    // enter.
    PointerHooks::Send(colliders.now, PointerHooks::kOver);
  }

  void Press() {
    using enum PointerEvent;
    pressPosition = position;
    // A copy, because `colliders.now` changes with the hover while these stay the targets until
    // the release.
    pressedColliders = colliders.now;
    // Null when nothing selectable was pressed, which clears the selection.
    selected = NearestWithHandler(hit.object, std::mem_fn(&PointerHandler::IsSelectable));
    // All targets are looked up before any hook or event goes out, so what the game does in answer
    // to the press can't change who receives the rest of it.
    const Ref<Object> down = NearestHandling(hit.object, {Down});
    release = NearestHandling(hit.object, {Up});
    click = NearestHandling(hit.object, {Click});
    drag = NearestHandling(hit.object, {BeginDrag, Drag, EndDrag});
    isDragging = false;
    PointerHooks::Send(pressedColliders, PointerHooks::kDown);
    Send(down, Down);
  }

  void Hold() {
    // The drag hook runs in each held frame, even when the pointer rests, while the drag events
    // below need movement.
    PointerHooks::Send(pressedColliders, PointerHooks::kDrag);
    if (!drag || delta == Vec2(0)) return;
    // On a screen 720 pixels high the pointer must be 10 pixels from where it was pressed, on one
    // of 1440 it must be 20. Once the drag has begun, the distance no longer matters, so it may
    // return to its start.
    if (!isDragging && glm::distance(position, pressPosition) < kDragThreshold * Screen::Size().y) return;
    // The exchange lets BeginDrag out once for each press, and the first Drag follows it in the
    // same frame.
    if (!std::exchange(isDragging, true)) {
      // A drag that an ancestor takes, such as a scroll view, is no longer a press of what lies in it.
      if (click != drag) click = nullptr;
      // Emptied as it is sent, so that Release doesn't send a second Up.
      if (release != drag) Send(std::exchange(release, nullptr), PointerEvent::Up);
      Send(drag, PointerEvent::BeginDrag);
    }
    Send(drag, PointerEvent::Drag);
  }

  void Release() {
    for (const Ref<Object>& object : pressedColliders) {
      if (Contains(colliders.now, object)) PointerHooks::Send({&object, 1}, PointerHooks::kClick);
    }
    PointerHooks::Send(pressedColliders, PointerHooks::kUp);
    // Worked out before Up is sent, since its handler may hide or move the very object that is to
    // be clicked. A click that a drag has taken away is null and so differs from a handler still
    // under the pointer; when both are null, Send ignores the null.
    const bool clicks = NearestHandling(hit.object, {PointerEvent::Click}) == click;
    Send(release, PointerEvent::Up);
    if (clicks) Send(click, PointerEvent::Click);
    if (isDragging) Send(drag, PointerEvent::EndDrag);
  }

  Vec2 position{-1}, delta{0}, pressPosition{0};
  Pick hit;
  Hover handlers, colliders;
  Objects pressedColliders;
  Ref<Object> release, click, drag, selected;
  bool isDragging = false;
};

PerRun<State> state;

}  // namespace

Vec2 Pointer::Position() { return Input::MousePosition(); }
Vec2 Pointer::Delta() { return state->delta; }
Vec2 Pointer::PressPosition() { return state->pressPosition; }
Pick Pointer::Hit() { return state->hit; }
Ref<Object> Pointer::Selected() { return state->selected; }
void Pointer::Select(Ref<Object> object) { state->selected = object; }

// Solves the ray for z: from an origin at z -10 with a direction of z 0.5, the plane z 0 is
// reached at 20. A ray parallel to the plane never meets it, so distance 0 is used. WithZ then
// sets z exactly, free of rounding. There must be a main camera.
Vec3 Pointer::WorldPoint(float z) {
  const Ray ray = Camera::Main()->ScreenPointToRay(Position());
  return WithZ(ray.PointAt(ray.direction.z != 0 ? (z - ray.origin.z) / ray.direction.z : 0), z);
}

void Pointer::Dispatch() {
  // The exchange stores the new position and yields the old one: from x 100 to x 130 the delta is
  // 30.
  state->delta = Position() - std::exchange(state->position, Position());
  state->hit = PickAt(Position());
  // Must follow the pick and precede the press, which copies the colliders that this gathers.
  state->FollowHover();
  if (Input::WentDown()) {
    state->Press();
  } else if (Input::IsHeld()) {
    state->Hold();
  } else if (Input::WentUp()) {
    state->Release();
  }
  // Independent of the button, so the wheel also scrolls during a drag, and it goes to what is
  // under the pointer rather than to what was pressed.
  if (Input::WheelDelta() != Vec2(0)) Send(NearestHandling(Hit().object, {PointerEvent::Scroll}), PointerEvent::Scroll);
}

}  // namespace engine
