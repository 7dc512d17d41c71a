/*
 * Moves the clocks on once a frame, then hands out the fixed steps that fit into the scaled time
 * gone by. BeginFrame comes first, and NextFixedStep is called until it returns false, which also
 * gives Delta the frame's length back.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace engine {

double Time::Now() { return clocks->now; }
double Time::RealNow() { return clocks->realNow; }
float Time::RealDelta() { return clocks->realDelta; }
int64_t Time::Frame() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.f); }

void Time::BeginFrame(float realSeconds) {
  ++clocks->frame;
  clocks->realDelta = realSeconds;
  // The cap comes before the scale: a frame of 0.5 s at scale 0.5 adds a sixth of a second.
  clocks->frameDelta = std::min(realSeconds, kLongestStep) * clocks->scale;
  clocks->delta = clocks->frameDelta;
  clocks->realNow += clocks->realDelta;
  clocks->now += clocks->frameDelta;
}

bool Time::NextFixedStep() {
  // What is too short for a step carries over: from 0 to 0.05 two steps run, and 0.01 is left for
  // later frames.
  const bool due = clocks->fixedNow + kFixedStep <= clocks->now;
  if (due) clocks->fixedNow += kFixedStep;
  clocks->delta = due ? kFixedStep : clocks->frameDelta;
  return due;
}

}  // namespace engine
