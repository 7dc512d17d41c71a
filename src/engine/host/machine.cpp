/*
 * Quitting, quality and the handheld flag are per-run values kept here, while the rest is passed
 * on to the current Host or its window.
 */
#include "engine/host/machine.h"

#include "engine/base/per_run.h"
#include "engine/host/host.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

PerRun<bool> quitting, isHandheld;
PerRun<int> quality{Machine::kHighestQuality};

}  // namespace

void Machine::Quit() { quitting = true; }
bool Machine::IsQuitting() { return *quitting; }
int Machine::MemoryMegabytes() { return Host::Current().MemoryMegabytes(); }
std::string Machine::ApplicationName() { return Host::Current().ApplicationName(); }
void Machine::KeepAwake(bool awake) { Host::Current().GetWindow().KeepAwake(awake); }
int Machine::Quality() { return *quality; }
// A level of 7 is stored as 3 and one of -1 as 0.
void Machine::SetQuality(int level) { quality = Clamp(level, 0, kHighestQuality); }
void Machine::ShowCursor(bool shown) { Host::Current().GetWindow().ShowCursor(shown || IsHandheld()); }
bool Machine::IsHandheld() { return *isHandheld; }
void Machine::SetHandheld(bool handheld) { isHandheld = handheld; }

void Machine::SetCursor(const Sprite* picture, Vec2 hotSpot) {
  // The picture's pixels are held by a temporary, which lasts until the window's call returns.
  Host::Current().GetWindow().SetCursor(picture ? picture->GetTexture()->Pixels().get() : nullptr, hotSpot);
}

}  // namespace engine
