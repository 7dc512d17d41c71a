/*
 * Holds the window's size in pixels, 1280 by 720 until Follow sets it, and at least 1 a side.
 */
#include "engine/render/screen.h"

#include "engine/base/per_run.h"

namespace engine {
namespace {

PerRun<Vec2> size{Vec2(1280, 720)};

}  // namespace

Vec2 Screen::Size() { return *size; }
void Screen::Follow(const Window& window) { size = glm::max(Vec2(window.Size().width, window.Size().height), 1.f); }

}  // namespace engine
