// What a puzzle that watches the pointer itself asks each frame.
#pragma once

#include "core/game.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace game {

/// The first finger has come down in this frame.
inline bool TouchBegins() { return Input::TouchCount() > 0 && Input::GetTouch(0).phase == Touch::Phase::Began; }

/// By the mouse button, or by a single finger.
inline bool IsPointerHeld() { return Input::IsHeld() || Input::TouchCount() == 1; }

}  // namespace game
