#pragma once

#include <functional>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/scene/object.h"

namespace engine {

/// A handle to a change over scaled time that runs by itself, from the next animation phase on, until it is complete
/// or killed or its target is destroyed.
///
///     Tween::Scale(object, Vec3(2), 0.5f).Eased(Ease::OutBack).OnComplete([this] { Land(); });
class Tween {
 public:
  /// Applies the eased fraction.
  using Step = std::function<void(float t)>;

  Tween() = default;

  /// `begin` is called when the tween's turn comes, so that it can take its start value then.
  static Tween Custom(AnyRef target, float seconds, std::function<Step()> begin);

  template <class T>
  static Tween To(AnyRef target, std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
    return Custom(target, seconds, [=]() -> Step {
      return [set, end, start = get()](float t) { set(t == 1 ? end : LerpUnclamped(start, end, t)); };
    });
  }

  /// These work on the local pose. Each angle takes the shorter way.
  static Tween Position(Ref<Object> object, Vec3 end, float seconds);
  static Tween Scale(Ref<Object> object, Vec3 end, float seconds);
  static Tween Angles(Ref<Object> object, Vec3 end, float seconds);

  /// For any component with a `color`.
  template <class T>
  static Tween Tint(Ref<T> tinted, Color end, float seconds) {
    return To<Color>(
        tinted, [tinted] { return tinted->color; }, [tinted](Color now) { tinted->color = now; }, end, seconds);
  }

  /// Takes over tweens that have not begun, and plays them one after another.
  static Tween Sequence(const std::vector<Tween>& parts);

  /// Linear unless set.
  const Tween& Eased(Ease ease) const;
  const Tween& Eased(Curve curve) const;
  /// Starts over whenever it ends, from the start values that it took the first time.
  const Tween& Looping() const;
  const Tween& OnComplete(std::function<void()> callback) const;

  /// False once it is complete or killed.
  explicit operator bool() const;
  /// From 0 to 1; within the present round when looping.
  float ElapsedFraction() const;
  /// Stops where it is, without completing.
  void Kill() const;

  /// Once a frame.
  static void AdvanceAll();

  struct State;

 private:
  std::shared_ptr<State> state;
};

}  // namespace engine
