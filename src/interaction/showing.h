#pragma once

#include "core/game.h"

namespace game {

/// Switches what makes an object seen and tappable: its sprite renderer, and its box collider or else its polygon one.
/// Nothing without an object.
void ShowObject(const Ref<Object>& object, bool on);

}  // namespace game
