/*
 * Formats waiting times as clock text and measures the wait until midnight.
 */
#include "meta/countdown.h"

#include <fmt/core.h>

#include "engine/base/date.h"

namespace game {

std::string CountdownText(double seconds) {
  const auto whole = static_cast<int64_t>(std::max(seconds, 0.0));
  // 90061.9 is cut to 90061, which is 25 hours and 61 seconds, and reads "25:01:01".
  return fmt::format("{:02}:{}", whole / 3600, MinutesText(static_cast<int>(whole % 3600)));
}

std::string MinutesText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

float SecondsToMidnight() {
  const engine::DateTime now = engine::DateTime::Now();
  return static_cast<float>(std::ceil(now.SecondsUntil(now.NextMidnight())));
}

}  // namespace game
