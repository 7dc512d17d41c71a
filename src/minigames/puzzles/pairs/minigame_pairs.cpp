/*
 * Destroys two pieces tapped in succession if they stand at the same position in first and second,
 * whichever was tapped first.
 */
#include "minigames/puzzles/pairs/minigame_pairs.h"

#include "engine/widgets/image.h"

namespace game {

DESCRIBE(MinigamePairs, Component, FIELDS(first, second, coinImgs, coinBackImg), ACTIONS(Clicked));

void MinigamePairs::Clicked(Ref<Object> piece) {
  // An even tap ends the attempt, match or not, so the tap after a miss chooses a new first piece.
  if (++*counter % 2 == 1) {
    firstPart = piece;
  } else if (AreListedTogether(firstPart, piece) || AreListedTogether(piece, firstPart)) {
    Destroy(firstPart);
    Destroy(piece);
  }
}

bool MinigamePairs::AreListedTogether(const Ref<Object>& inFirst, const Ref<Object>& inSecond) const {
  const int position = IndexOf(first, inFirst);
  // Without the check for 0, two unlisted pieces would pass as partners.
  return position >= 0 && position == IndexOf(second, inSecond);
}

}  // namespace game
