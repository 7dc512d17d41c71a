#include "meta/days/task_analytics.h"

#include "engine/services/analytics.h"
#include "meta/days/days_controller.h"

namespace game {

void LogEarlyTaskEvent(std::string_view prefix) {
  constexpr int kLastReportedDay = 3;
  const auto days = DaysController::Instance();
  if (!days || days->currentDayID > kLastReportedDay) return;
  if (days->playingDayID != days->currentDayID || days->playingTaskID != days->currentTaskID) return;
  Analytics::Get().LogEvent(fmt::format("{}{}_{}", prefix, days->playingDayID, days->playingTaskID));
}

}  // namespace game
