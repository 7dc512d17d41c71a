#include "engine/run.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "engine/animation/animated.h"
#include "engine/base/date.h"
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
namespace {

/// Pictures and sounds come and go in blocks of megabytes. Mapped each by itself, such a block goes back to the system
/// when it is freed; left to itself, the C library raises its threshold after the first such block and keeps later ones
/// in its heaps, so that the game grows with every scene it has shown.
///
/// Fixing that threshold also fixes the one for giving the top of the heap back, at a mere 128 kB. The window's driver
/// takes and frees a few hundred kilobytes there with every frame that it shows, so the heap would shrink and grow
/// again each frame, and every page that came back would fault. So it keeps twice the size of a large block, as the
/// library's own rule would.
void ReturnLargeBlocksToTheSystem() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  constexpr int kLargeBlock = 1 << 20;
  [[maybe_unused]] static const bool done =
      mallopt(M_MMAP_THRESHOLD, kLargeBlock) != 0 && mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock) != 0;
#endif
}

}  // namespace

Run::Run(const Options& options) : host(options.host) {
  ReturnLargeBlocksToTheSystem();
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
  Preferences::Flush();
  ResetPerRunState();
}

// Start hooks run between the phases, so that whatever one phase makes has started before the next meets it.
void Run::Step(float seconds) {
  WallClock::Advance(seconds);
  TakeEvents();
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
  if (std::exchange(isPaused, paused) != paused) Lifecycle::RunPauseHooks(paused);
  Media::SetSuspended(paused);
  if (paused) Preferences::Flush();
}

}  // namespace engine
