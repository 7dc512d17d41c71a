#include "core/game.h"

namespace game {

/// Marks the analytics' place among the managers. Components log their events to the service themselves.
class AnalyticsController : public Component {};

DESCRIBE(AnalyticsController, Component);

}  // namespace game
