// What the restaurant's puzzles share: the pulse of a selected piece, and flights along authored curves.
#pragma once

#include "minigames/framework/curves/bezier_curve_transform_animation.h"

namespace game {

/// Swells and shrinks one object at a time.
class SelectionPulse {
 public:
  /// Local scales, and the seconds from one to the other.
  Vec3 minScale{0}, maxScale{0};
  float scaleDuration = 1;

 protected:
  /// Ends the pulse before. `highlight`, if any, shows meanwhile. The pulse starts from the scale of `scaleOf`, the
  /// object itself unless given, and the object takes that scale when the pulse ends.
  void StartPulse(Component& host, Ref<Object> object, Ref<SpriteRenderer> highlight = nullptr,
                  Ref<Object> scaleOf = nullptr);
  /// The object gets its own scale back.
  void StopPulse();

 private:
  Routine ScaleAnimation() const;

  Ref<Object> pulsed;
  Ref<SpriteRenderer> shownHighlight;
  Vec3 startScale{1};
  RoutineHandle pulse;
};

/// One segment of a curve, as a way for a piece: the curve flies its own target, in its own time and loop mode.
struct FlightPath {
  Ref<BezierCurveTransformAnimation> curve;
  int segment = 0;

  bool Exists() const;
  // These need a path that exists.
  Vec3 Start() const { return curve->segments.at(segment).startPoint->Position(); }
  Vec3 End() const { return curve->segments.at(segment).endPoint->Position(); }
  /// Seconds; 0 without a path.
  float Duration() const { return Exists() ? curve->segments[segment].duration : 0; }

  /// Starts the curve on this segment, which puts its target at the start at once. Without a curve nothing moves.
  void Fly() const;
};

/// Ends once the curve has left the path's segment: it has landed, gone on, paused, stopped or begun the segment again.
/// A wait of the segment's time can end a frame before the curve's own clock does, and a curve turned round on that
/// frame would take its last step on the turned segment.
Routine Landing(FlightPath path);

/// Only waits, in scaled time: a move that stands for a flight whose curve runs it.
Routine Pass(float seconds);

/// Runs the moves side by side on `host`, and ends with the last of them.
Routine Together(Component* host, std::vector<Routine> moves);

/// Brings a piece to the front while it moves, or with a negative amount puts it back.
void Raise(const Ref<Object>& piece, int orders);

}  // namespace game
