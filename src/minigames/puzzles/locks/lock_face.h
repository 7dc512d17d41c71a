// What the locks have in common: pictures kept as the children of a holder, and codes written as text.
#pragma once

#include "core/game.h"
#include "engine/render/sprite_renderer.h"

namespace game {

/// A missing child is logged; a missing holder just has none.
Ref<Object> ChildAt(const Ref<Object>& holder, int index);
std::shared_ptr<Sprite> PictureOf(const Ref<Object>& object);
/// Shows the picture of the holder's child in the window, when there are both.
void ShowPicture(const Ref<SpriteRenderer>& window, const Ref<Object>& holder, int index);
void ShowPicture(const Ref<Object>& window, const Ref<Object>& holder, int index);

/// -1 past the end of the code and for anything but a decimal digit.
int DigitAt(std::string_view code, int index);
bool SpellsCode(const std::vector<int>& digits, std::string_view code);
/// One step up or down on a wheel of `count` values.
inline int StepOnWheel(int value, int step, int count) { return count > 0 ? (value + step + count) % count : value; }

/// The audio source beside a lock, loaded with its click.
Ref<AudioSource> ClickSourceOf(const Component& lock, const std::shared_ptr<AudioClip>& click);

}  // namespace game
