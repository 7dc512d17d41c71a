// Every header of the game starts from this one.
#pragma once

#include "engine/essentials.h"

namespace game {
using namespace engine;  // NOLINT(google-build-using-namespace): the game is written in the engine's vocabulary.
}
