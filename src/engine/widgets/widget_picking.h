#pragma once

#include "engine/input/picking.h"

namespace engine {

/// Of the widgets that stop the pointer there, the one drawn last.
Pick TopWidgetAt(Vec2 screenPoint);
/// All of them, the top one first.
std::vector<Pick> WidgetsAt(Vec2 screenPoint);

}  // namespace engine
