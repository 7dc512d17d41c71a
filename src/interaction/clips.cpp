/*
 * Plays clips and sets animator flags on objects that may lack the component for it, in which case
 * nothing happens.
 */
#include "interaction/clips.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace game {

bool HasClip(const Ref<Object>& object) {
  const auto player = ComponentOf<ClipPlayer>(object);
  return player && player->clip;
}

Routine PlayClipOf(Ref<Object> object) {
  if (!HasClip(object)) co_return;
  const auto player = object->Get<ClipPlayer>();
  player->Play();
  // The wait goes by the clip's length, not by whether it is still playing.
  co_await Seconds(player->Length());
}

bool RaiseAnimatorParameter(const Ref<Object>& object, const std::string& parameter) {
  const auto animator = ComponentOf<Animator>(object);
  if (animator) animator->SetBool(parameter, true);
  return static_cast<bool>(animator);
}

}  // namespace game
