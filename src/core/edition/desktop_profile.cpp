/*
 * Describes the two enums of the desktop profile by their values' names.
 */
#include "core/edition/desktop_profile.h"

namespace game {

DESCRIBE_ENUM(TutorialState, UNDECIDED, FULL, SPECIAL, DONTPLAY);
DESCRIBE_ENUM(Difficulty, casual, advanced, expert);

}  // namespace game
