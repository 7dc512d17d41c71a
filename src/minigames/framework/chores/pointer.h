// What a puzzle that follows a drag asks each frame.
#pragma once

#include "core/game.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {

/// In the plane z = 0, as the main camera sees it.
inline Vec3 PointerInWorld() { return WithZ(Camera::Main()->ScreenToWorld(Input::MousePosition()), 0); }

/// By the mouse button, or by a single finger.
inline bool IsPointerHeld() { return Input::IsHeld() || Input::TouchCount() == 1; }

}  // namespace game
