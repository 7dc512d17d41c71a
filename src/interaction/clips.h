#pragma once

#include "core/game.h"

namespace game {

/// Whether the object has a clip player with a default clip.
bool HasClip(const Ref<Object>& object);
/// Plays that clip and waits for its length. Without one it does not wait at all.
Routine PlayClipOf(Ref<Object> object);
/// Sets the parameter of that name, be it a trigger or a flag. False when the object has no animator.
bool RaiseAnimatorParameter(const Ref<Object>& object, const std::string& parameter);

}  // namespace game
