#include "engine/scene/time.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace engine {
namespace {

struct Clocks {
  double now = 0, realNow = 0, fixedNow = 0;
  float delta = 0, realDelta = 0, scale = 1;
  int64_t frame = 0;
  bool inFixedStep = false;
};

PerRun<Clocks> clocks;

}  // namespace

double Time::Now() { return clocks->now; }
double Time::RealNow() { return clocks->realNow; }
float Time::Delta() { return clocks->inFixedStep ? kFixedStep : clocks->delta; }
float Time::RealDelta() { return clocks->realDelta; }
int64_t Time::Frame() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.f); }

void Time::BeginFrame(float realSeconds) {
  ++clocks->frame;
  clocks->realDelta = realSeconds;
  clocks->delta = std::min(realSeconds, kLongestStep) * clocks->scale;
  clocks->realNow += clocks->realDelta;
  clocks->now += clocks->delta;
}

bool Time::NextFixedStep() {
  clocks->inFixedStep = clocks->fixedNow + kFixedStep <= clocks->now;
  if (clocks->inFixedStep) clocks->fixedNow += kFixedStep;
  return clocks->inFixedStep;
}

}  // namespace engine
