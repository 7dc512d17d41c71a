/*
 * Builds timed moves by handing Over a step that interpolates between a fixed start and a fixed
 * target.
 */
#include "minigames/framework/chores/motion.h"

namespace game {
namespace {

// The start is read during this call, not on the first step. A missing piece takes the target as
// its start, and its steps do nothing.
template <class T>
Routine Blend(Ref<Object> piece, T (Object::*get)() const, void (Object::*set)(T), T to, float seconds, Pace pace) {
  const auto step = [=, from = piece ? (*piece.*get)() : to](float t) {
    if (piece) (*piece.*set)(Lerp(from, to, t));
  };
  return Over(seconds, step, pace);
}

}  // namespace

Routine GlideLocal(Ref<Object> piece, Vec3 to, float seconds, Pace pace) {
  return Blend(piece, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds, pace);
}

Routine Glide(Ref<Object> piece, Vec3 worldTarget, float seconds, Pace pace) {
  return Blend(piece, &Object::Position, &Object::SetPosition, worldTarget, seconds, pace);
}

// A distance of 6 at speed 3 takes 2 seconds. A speed of 0 or less gives 0 seconds, which avoids
// the division.
Routine GlideLocalAtSpeed(Ref<Object> piece, Vec3 to, float speed, Pace pace) {
  return GlideLocal(piece, to, piece && speed > 0 ? glm::distance(piece->LocalPosition(), to) / speed : 0, pace);
}

// Both objects must exist when this is called, though either may vanish during the move.
Routine GlideAcross(Ref<Object> one, Ref<Object> other, float seconds, Pace pace) {
  const auto step = [=, here = one->Position(), there = other->Position()](float t) {
    if (one) one->SetPosition(Lerp(here, there, t));
    if (other) other->SetPosition(Lerp(there, here, t));
  };
  return Over(seconds, step, pace);
}

void ExchangePositions(const Ref<Object>& one, const Ref<Object>& other) {
  if (!one || !other) return;
  const Vec3 here = one->Position();
  one->SetPosition(other->Position());
  other->SetPosition(here);
}

Routine TurnTo(Ref<Object> piece, Rotation to, float seconds, Pace pace) {
  return Blend(piece, &Object::WorldRotation, &Object::SetRotation, to, seconds, pace);
}

}  // namespace game
