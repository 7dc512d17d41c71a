// Moves of a puzzle's pieces. Each starts from where the piece is, ends exactly on its target, and goes on without a
// piece that is destroyed meanwhile.
#pragma once

#include "core/game.h"

namespace game {

/// How most puzzles pace a move: a step at the end of each frame.
inline constexpr Pace kPuzzlePace{.endOfFrame = true};

/// Of a direction in the board's plane: degrees anticlockwise from the right.
inline float Bearing(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

Routine GlideLocal(Ref<Object> piece, Vec3 to, float seconds, Pace pace = kPuzzlePace);
Routine Glide(Ref<Object> piece, Vec3 worldTarget, float seconds, Pace pace = kPuzzlePace);
/// In local units per second.
Routine GlideLocalAtSpeed(Ref<Object> piece, Vec3 to, float speed, Pace pace = kPuzzlePace);
/// Each to where the other is now.
Routine GlideAcross(Ref<Object> one, Ref<Object> other, float seconds, Pace pace = kPuzzlePace);
/// The same at once, provided that both are there.
void ExchangePositions(const Ref<Object>& one, const Ref<Object>& other);
/// The shorter way, to a world rotation.
Routine TurnTo(Ref<Object> piece, Rotation to, float seconds, Pace pace = kPuzzlePace);

}  // namespace game
