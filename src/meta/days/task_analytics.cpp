/*
 * Builds event names from DaysController's day and task numbers and sends them to analytics, doing
 * nothing without a controller or once the current day is past kLastReportedDay.
 */
#include "meta/days/task_analytics.h"

#include "engine/services/analytics.h"
#include "meta/days/days_controller.h"

namespace game {
namespace {

constexpr int kLastReportedDay = 3;

}  // namespace

void LogEarlyTaskEvent(std::string_view prefix) {
  const auto days = DaysController::Instance();
  if (!days || days->currentDayID > kLastReportedDay) return;
  // A replay of an older task differs from the current one here and is not logged.
  if (days->playingDayID != days->currentDayID || days->playingTaskID != days->currentTaskID) return;
  Analytics::Get().LogEvent(fmt::format("{}{}_{}", prefix, days->playingDayID, days->playingTaskID));
}

void LogEarlyStoryEvent(std::string_view prefix) {
  const auto days = DaysController::Instance();
  if (!days || days->currentDayID > kLastReportedDay) return;
  const std::string event =
      fmt::format("{}{}_{}", prefix, std::max(days->currentDayID, 0), std::max(days->currentTaskID, 0));
  LogInfo("{}", event);
  Analytics::Get().LogEvent(event);
}

}  // namespace game
