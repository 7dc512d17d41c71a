#pragma once

#include "engine/animation/curve.h"
#include "minigames/framework/curves/bezier_curve_transform_path_point.h"

namespace game {

struct BezierCurveTransformSegment {
  void Reverse() { std::swap(startPoint, endPoint); }

  Ref<BezierCurveTransformPathPoint> startPoint, endPoint;
  float duration = 1;
  /// From the share of the time to the share of the way.
  Curve curve = Curve::Linear();
};

/// The clock of a curve flight: it runs through segments one after another, and drops what a step has left over at the
/// end of each.
class BezierCurveAnimation : public Component {
 public:
  enum class Status { Idle, Running, Paused, Stopped };
  /// `Discrete` pauses before each further segment.
  enum class LoopMode { Default, LoopAnimation, Discrete, LoopSegment };
  enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };

  std::vector<BezierCurveTransformSegment> segments;
  LoopMode loopMode = LoopMode::Default;
  UpdateMode updateMode = UpdateMode::Normal;
  bool playOnAwake = false, restartOnEnable = false;
  /// At the end of the last segment.
  Signal<> onAnimationEndEvent;

  Status GetStatus() const { return status; }
  bool IsRunning() const { return ActiveSegment() && status == Status::Running; }
  /// Null when there are none.
  const BezierCurveTransformSegment* ActiveSegment() const {
    return HasIndex(segments, segmentIndex) ? &segments[segmentIndex] : nullptr;
  }
  int SegmentIndex() const { return segmentIndex; }
  float SegmentTime() const { return segmentTime; }
  float SegmentProcess() const { return segmentProcess; }

  /// Both put the target at the segment's start at once.
  void Play() { StartSegment(segmentIndex); }
  void StartSegment(int index);
  void Pause();
  void Resume();
  /// Rewinds, but leaves the target where it is.
  void Stop();
  /// Shows that moment, and pauses there.
  void Process(float seconds);

  /// The same path, backwards.
  void ReverseSegments();
  void ReverseSegment(int segment);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

  void ProcessSegment(float deltaTime);
  void StopSegment();
  float DurationOfFirst(int count) const;
  virtual void OnSegmentUpdate() = 0;

  Status status = Status::Idle;
  int segmentIndex = 0;
  /// Since the start of the first segment, and of the active one.
  float time = 0, segmentTime = 0;
  float segmentProcess = 0;
};

}  // namespace game
