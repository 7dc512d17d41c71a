/*
 * Only the copy that claims the single instance runs the base set-up.
 */
#include "minigames/puzzles/locks/minigame_input_numbers.h"

namespace game {

DESCRIBE(MinigameInputNumbers, Minigame);

void MinigameInputNumbers::OnCreate() {
  if (ClaimInstance(SecondCopy::DestroyObject)) Minigame::OnCreate();
}

}  // namespace game
