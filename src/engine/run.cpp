#include "engine/run.h"

#include "engine/animation/animated.h"
#include "engine/base/date.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/content/loads.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/task.h"
#include "engine/scene/time.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"

namespace engine {

Run::Run(const Options& options) {
  ResetPerRunState();
  Content::Use(options.content);
  OpenStorage(options.roots, options.content.get());
  SeedRandom(options.seed);
  LoadPace::SetRepeatable(options.repeatable);
}

Run::~Run() {
  Lifecycle::RunQuitHooks();
  Scenes::CloseEverything();
  Lifecycle::ReleaseBuried();
  Preferences::Flush();
  ResetPerRunState();
}

// Start hooks run between the phases, so that whatever one phase makes has started before the next meets it.
void Run::Step(float seconds) {
  Time::BeginFrame(seconds);
  WallClock::Advance(seconds);

  DeliverServiceAnswers(seconds);
  FinishLoads();
  Scenes::CarryOutRequests();
  Lifecycle::RunStartHooks();

  while (Time::NextFixedStep()) {
    Lifecycle::RunFixedUpdateHooks();
    Task::ResumeDue(Task::Phase::FixedStep);
  }
  Lifecycle::RunStartHooks();

  // Pointer events
  Lifecycle::RunStartHooks();

  Lifecycle::RunUpdateHooks();
  Task::ResumeDue(Task::Phase::Update);

  Animated::AdvanceAll();
  Lifecycle::RunStartHooks();

  Lifecycle::RunLateUpdateHooks();

  // Layout and drawing

  Task::ResumeDue(Task::Phase::EndOfFrame);
  Lifecycle::DestroyDoomed();
  Lifecycle::ReleaseBuried();
}

void Run::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) != paused) Lifecycle::RunPauseHooks(paused);
  if (paused) Preferences::Flush();
}

}  // namespace engine
