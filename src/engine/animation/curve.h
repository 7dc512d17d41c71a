#pragma once

#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InBounce,
  OutBounce,
};

/// Exactly 0 up to t = 0 and exactly 1 from t = 1 on. The back and elastic kinds overshoot in between.
float Eased(Ease ease, float t);

/// A smooth function through keys, which holds its end values outside them. Scenes write `linear`, `smooth`, or keys as
/// `[time, value]` or `[time, value, slope in, slope out]`; a key without slopes runs straight to its neighbours.
struct Curve {
  struct Key {
    float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
  };

  /// From (0, 0) to (1, 1).
  static Curve Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }
  static Curve Smooth() { return {{{0, 0}, {1, 1}}}; }

  /// 0 when there are no keys.
  float Evaluate(float time) const;

  std::vector<Key> keys;
};

}  // namespace engine
