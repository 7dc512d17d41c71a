// The hint button's own source is still to come. This empty body lets the desktop tests link until then; the file
// goes as soon as it is there.
#include "desktop/ui/hints/hint_system.h"

namespace game {

void HintSystem::ResetHintTrail() {}

}  // namespace game
