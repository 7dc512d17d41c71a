/*
 * Starts, steps and ends one run of the game by calling the engine's subsystems in a fixed order.
 * A step takes the host's events, then goes through loads, fixed steps, pointer, updates,
 * animation and layout before it shows the frame, and clears away what was destroyed after that.
 * Much of the state lies in the subsystems, not in the run, so the constructor and the destructor
 * both reset it.
 */
#include "engine/run.h"

#include "engine/animation/animated.h"
#include "engine/base/date.h"
#include "engine/base/heap.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/content/loads.h"
#include "engine/host/machine.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/media/media.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/task.h"
#include "engine/scene/time.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/layout.h"

namespace engine {

Run::Run(const Options& options) : host(options.host) {
  KeepTheHeapSmall();
  ResetPerRunState();
  Content::Use(options.content);
  OpenStorage(options.roots, options.content.get());
  SeedRandom(options.seed);
  LoadPace::SetRepeatable(options.repeatable);
  Machine::SetHandheld(options.handheld);
  if (!host) return;
  Screen::Follow(host->GetWindow());
  Media::UseSoundDevice(host->GetSoundDevice());
}

Run::~Run() {
  Lifecycle::RunQuitHooks();
  Scenes::CloseEverything();
  Lifecycle::ReleaseBuried();
  // After the hooks, so that preferences they change are written too.
  Preferences::Flush();
  // Last, because the hooks above may still use per-run state: a SpriteMask leaves its roster when
  // it is disabled.
  ResetPerRunState();
}

// Start hooks run between the phases, so that whatever one phase makes has started before the next meets it.
void Run::Step(float seconds) {
  WallClock::Advance(seconds);
  TakeEvents();
  // Events are taken even in a paused run, since one of them can end the pause.
  if (isPaused) return;
  Time::BeginFrame(seconds);
  Input::BeginFrame();
  Media::BeginFrame(seconds);

  DeliverServiceAnswers(seconds);
  FinishLoads();
  Scenes::CarryOutRequests();
  Lifecycle::RunStartHooks();

  while (Time::NextFixedStep()) {
    Lifecycle::RunFixedUpdateHooks();
    // Bodies move after the hooks and before the routines, so a routine resumed in this step finds
    // them already moved.
    RigidBody::StepAll();
    Task::ResumeDue(Task::Phase::FixedStep);
  }
  Lifecycle::RunStartHooks();

  Pointer::Dispatch();
  Lifecycle::RunStartHooks();

  Lifecycle::RunUpdateHooks();
  Task::ResumeDue(Task::Phase::Update);

  Animated::AdvanceAll();
  Lifecycle::RunStartHooks();

  Lifecycle::RunLateUpdateHooks();

  LayOutWidgets();
  if (host && host->GetWindow().IsWatched()) host->GetWindow().Present(ComposeFrame());

  Task::ResumeDue(Task::Phase::EndOfFrame);
  Lifecycle::DestroyDoomed();
  Lifecycle::ReleaseBuried();
  Media::EndFrame();
}

void Run::TakeEvents() {
  if (!host) return;
  for (const HostEvent& event : host->PollEvents()) {
    if (std::holds_alternative<events::QuitRequested>(event)) Machine::Quit();
    const auto* change = std::get_if<events::MinimisedChanged>(&event);
    if (change && Machine::IsHandheld()) SetPaused(change->minimised);
    Input::Take(event);
  }
  Screen::Follow(host->GetWindow());
}

bool Run::WantsToQuit() const { return Machine::IsQuitting(); }

void Run::SetPaused(bool paused) {
  // The hooks run only on a change; a repeated call still passes the state to the media and, when
  // pausing, flushes again.
  if (std::exchange(isPaused, paused) != paused) Lifecycle::RunPauseHooks(paused);
  Media::SetSuspended(paused);
  if (paused) Preferences::Flush();
}

}  // namespace engine
