#pragma once

#include "minigames/framework/curves/bezier_curve_transform_animation.h"

namespace game {

/// Things that fly onto a scale one at a time and go back all together, with a lamp for each and their total in digits.
/// What wins is up to the puzzle that owns it.
class Scale {
 public:
  struct Load {
    /// Its first child is hidden while it is on the scale.
    Ref<Object> obj;
    int weight = 0;
    /// Otherwise it counts as landed where it lies, and glides back to `originalPosition` in `timeToPutOnScale`.
    bool usingBezier = true;
    /// From its rest place onto the scale.
    Ref<BezierCurveTransformAnimation> bezierAnim;
    float timeToPutOnScale = 0;
    Vec3 originalPosition{0};
    Ref<Object> originalParent;

    bool isOnScale = false;
    /// Cleared while it is on its way back.
    bool canClick = true;
  };

  struct Fittings {
    std::vector<Load> loads;
    /// A child for each place, units last; and a child for each of the pictures 0 to 9.
    Ref<Object> numbersDisplay, numbersGraphics;
    std::vector<Ref<Object>> lamps;
    int addLayerOrder = 0;
    bool blocksInput = false;
  };

  /// `host` owns the scale and runs its routines.
  explicit Scale(Component& host) : host(host) {}
  void SetUp(Fittings newFittings);

  Signal<> setOff, landed, resetBegun;
  /// With the new total, also for each load that a reset takes off.
  Signal<int> weighed;

  /// Includes the load that is still on its way there.
  int LoadCount() const { return count; }
  /// Nothing else is put on, and no reset begins, until this is over.
  bool IsBusy() const { return isPlaceing || isReseting; }
  bool Accepts(const Ref<Object>& object) const;

  /// Does nothing with a stranger, or with a load that is on the scale already.
  void Put(const Ref<Object>& object);
  void Reset();
  /// Once the last load has landed: calls `onRight` if all are among `correct`, and resets otherwise.
  Routine Judge(std::vector<Ref<Object>> correct, std::function<void()> onRight);

 private:
  Routine Place(Load* load);
  Routine ReturnToOriginalPosition(Load* load);
  Routine WaitForResetToFinish(float resetTime);
  void Lift(const Load& load, int direction) const;
  void SwitchLamp(int index, bool on) const;
  void SetWeight(Load& load);
  void ShowTotal() const;
  void Block(bool on) const;

  Component& host;
  Fittings fittings;
  int count = 0, total = 0;
  bool isPlaceing = false, isReseting = false;
};

}  // namespace game
