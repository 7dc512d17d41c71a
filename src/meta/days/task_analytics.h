#pragma once

#include "core/game.h"

namespace game {

/// Logs `prefix` with the played day and task, as in "select_skip_2_4", but only for the newest task of the first days.
void LogEarlyTaskEvent(std::string_view prefix);
/// The same with the current day and task, in which "none yet" is 0.
void LogEarlyStoryEvent(std::string_view prefix);

}  // namespace game
