#include "minigames/framework/delayed_events.h"

namespace game {

/// Turns by a step at each tap, and reports when it comes to rest at its final angle.
class TqRotate : public Component {
 public:
  enum class Axis { x, y, z };

  Axis axis = Axis::z;
  /// Whole degrees, from 0 to 359.
  float finalAngle = 0;
  float rotationStep = 0;
  float rotationDuration = 0;
  std::vector<DelayedEvents> onFinal, onRotate;

  void Rotate() { locked = StartRoutine(Turn()); }

  void CheckFinal() const {
    if (static_cast<float>(RoundToInt(Owner().LocalAngles()[static_cast<int>(axis)]) % 360) != finalAngle) return;
    LogInfo("Rotate finish for {}", Name());
    RunEvents(onFinal);
  }

 private:
  void OnPointerDown() override {
    if (!locked) Rotate();
  }

  Routine Turn() {
    const Vec3 from = Owner().LocalAngles();
    Vec3 to = from;
    to[static_cast<int>(axis)] += rotationStep;
    RunEvents(onRotate);
    // A turn that takes no time ends within the tap.
    co_await Over(rotationDuration, [&](float t) { Owner().SetLocalAngles(Lerp(from, to, t)); }, {.skipInstant = true});
    Owner().SetLocalAngles(to);
    CheckFinal();
  }

  /// The turn that is running.
  RoutineHandle locked;
};

DESCRIBE_ENUM(TqRotate::Axis, x, y, z);
DESCRIBE(TqRotate, Component, FIELDS(axis, finalAngle, rotationStep, rotationDuration, onFinal, onRotate),
         ACTIONS(Rotate, CheckFinal));

}  // namespace game
