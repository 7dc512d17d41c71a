/*
 * Looks up pictures and digits for the locks and treats what is missing as a value, null or -1,
 * rather than a failure. ShowPicture goes through ChildAt and PictureOf, and SpellsCode through
 * DigitAt.
 */
#include "minigames/puzzles/locks/lock_face.h"

#include "engine/media/audio_source.h"

namespace game {

Ref<Object> ChildAt(const Ref<Object>& holder, int index) {
  const Ref<Object> child = ChildOrNone(holder, index);
  if (holder && !child) LogError("TQ: {} has no child {}", holder->Path(), index);
  return child;
}

std::shared_ptr<Sprite> PictureOf(const Ref<Object>& object) {
  const auto renderer = ComponentOf<SpriteRenderer>(object);
  return renderer ? renderer->sprite : nullptr;
}

void ShowPicture(const Ref<SpriteRenderer>& window, const Ref<Object>& holder, int index) {
  if (!window) return;
  // Without a picture to show, the window keeps the one it has.
  if (const auto picture = PictureOf(ChildAt(holder, index))) window->sprite = picture;
}

void ShowPicture(const Ref<Object>& window, const Ref<Object>& holder, int index) {
  ShowPicture(ComponentOf<SpriteRenderer>(window), holder, index);
}

int DigitAt(std::string_view code, int index) {
  return HasIndex(code, index) && code[index] >= '0' && code[index] <= '9' ? code[index] - '0' : -1;
}

bool SpellsCode(const std::vector<int>& digits, std::string_view code) {
  // Only as many characters as there are digits count: 1 and 2 spell "12" and also "123".
  for (int i = 0; i < Count(digits); ++i) {
    if (digits[i] != DigitAt(code, i)) return false;
  }
  return true;
}

Ref<AudioSource> ClickSourceOf(const Component& lock, const std::shared_ptr<AudioClip>& click) {
  const Ref<AudioSource> source = lock.Owner().GetOrAdd<AudioSource>();
  source->playOnEnable = false;
  source->SetClip(click);
  return source;
}

}  // namespace game
