/*
 * Collects the engine's log lines in one list from the moment CaptureLog redirects them, and lets
 * tests search, copy or empty that list. A mutex guards the lines, and LoggedLines returns a copy
 * that later logging cannot change.
 */
#include "support/log_watch.h"

#include <cstdlib>
#include <iostream>
#include <mutex>

#include "engine/base/log.h"

namespace support {
namespace {

std::mutex mutex;
std::vector<std::string> lines;
int expectedFaults = 0;

}  // namespace

void CaptureLog() {
  engine::RedirectLog([echo = std::getenv("LARKHOLLOW_LOG") != nullptr](engine::Severity, std::string_view line) {
    const std::scoped_lock lock(mutex);
    lines.emplace_back(line);
    if (echo) std::cerr << line << '\n';
  });
}

std::vector<std::string> LoggedLines() {
  const std::scoped_lock lock(mutex);
  return lines;
}

int TimesLogged(std::string_view text) {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void ClearLog() {
  const std::scoped_lock lock(mutex);
  lines.clear();
}

// Announcements add up: 1 and then 2 make 3, which TakeExpectedFaults returns once before counting
// from 0 again.
void ExpectFaults(int count) { expectedFaults += count; }
int TakeExpectedFaults() { return std::exchange(expectedFaults, 0); }

}  // namespace support
