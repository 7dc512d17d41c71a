/*
 * Enabled components join a per-run roster, and each is advanced under its own guard.
 */
#include "engine/animation/animated.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/base/per_run.h"
#include "engine/scene/fault.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

PerRun<Roster<Animated>> moving;

}  // namespace

// A subclass that overrides these two hooks must call them, or it never joins the roster or never
// leaves it.
void Animated::OnEnable() { moving->Add(this, &movingPlace); }
void Animated::OnDisable() { moving->Remove(this, movingPlace); }

void Animated::AdvanceAll() {
  moving->ForEach([](Animated& each) { Guarded(&each, "the animation", [&] { each.Advance(Time::Delta()); }); });
  Tween::AdvanceAll();
  ParticleSystem::AdvanceAll();
}

}  // namespace engine
