#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/ref.h"

namespace engine {

class Task;

/// A started routine. It reads as false once the routine has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(AnyRef task) : task(task) {}

  explicit operator bool() const { return static_cast<bool>(task); }
  bool operator==(const RoutineHandle&) const = default;

  /// The step that is running still finishes. Does nothing when the routine has ended.
  void Stop() const;

 private:
  friend class Task;
  AnyRef task;
};

/// What a routine waits for. Every wait takes time, even one for 0 seconds or for a condition that already holds.
struct Pause {
  enum class Kind { Frame, EndOfFrame, FixedStep, ScaledTime, RealTime, Condition, OtherRoutine };

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> frame);
  void await_resume() const {}

  Kind kind = Kind::Frame;
  double until = 0;
  std::function<bool()> condition;
  RoutineHandle other;
};

[[nodiscard]] Pause NextFrame();
/// After this frame is drawn; after the next when asked at the end of a frame.
[[nodiscard]] Pause EndOfFrame();
[[nodiscard]] Pause FixedStep();
[[nodiscard]] Pause Seconds(float seconds);
[[nodiscard]] Pause RealSeconds(float seconds);
/// The condition is tested once a frame, from the next frame on.
[[nodiscard]] Pause Until(std::function<bool()> condition);
[[nodiscard]] Pause While(std::function<bool()> condition);
/// `co_await StartRoutine(...)` goes on as soon as that routine has ended.
[[nodiscard]] Pause operator co_await(RoutineHandle other);

/// A function that can wait. Hand it to Component::StartRoutine, or `co_await` it to run it as a part of the calling
/// routine, like a call. It ends early with its host, and with the component of which it is a member.
///
/// Take arguments by value, and never make a lambda with captures a coroutine: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
  };

  struct promise_type {
    promise_type() = default;
    template <std::derived_from<Entity> Self, class... Args>
    explicit promise_type(Self& self, Args&...) : self(&self), isMember(true) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    AnyRef self;
    bool isMember = false;
    Frame caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  /// Runs to the first wait; false, so that the caller goes straight on, when there was none.
  bool await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class Task;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// The ways in which a blend can be paced. Each step adds the frame's time, applies the fraction, then waits.
struct Pace {
  /// Wait for the end of the frame after each step, not for the next frame.
  bool endOfFrame = false;
  /// Go on while elapsed <= duration, not only while elapsed < duration.
  bool inclusive = false;
  bool realTime = false;
  /// Apply the fraction before adding the frame's time: the first step is t = 0, and the last falls short of 1.
  bool fromZero = false;
  /// Let the last step's fraction pass 1.
  bool overshoot = false;
  /// A duration of 0 makes no step at all, not one step at t = 1.
  bool skipInstant = false;
};

/// Calls `step` once a frame, starting now, with the fraction of `seconds` that has passed.
///
///     co_await Over(0.3f, [&](float t) { glow->SetAlpha(t); });
Routine Over(float seconds, std::function<void(float t)> step, Pace pace = {});

}  // namespace engine
