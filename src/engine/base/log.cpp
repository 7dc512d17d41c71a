/*
 * Passes each line, under one lock, either to the redirected sink or to a coloured spdlog console
 * on standard error.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace engine {
namespace {

struct Output {
  Output() { console.set_pattern("%T.%e %^%-7l%$ %v"); }

  std::mutex mutex;
  spdlog::logger console{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::function<void(Severity, std::string_view)> redirected;
};

// Never destroyed, so that destructors of static objects can still log.
Output& TheOutput() {
  static auto* const output = new Output;
  return *output;
}

}  // namespace

void Log(Severity severity, std::string_view line) {
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  // The sink runs with the lock held, so it must not log or redirect the log itself.
  if (output.redirected) return output.redirected(severity, line);
  output.console.log(kLevels.at(static_cast<size_t>(severity)), line);
}

void RedirectLog(std::function<void(Severity, std::string_view)> sink) {
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  output.redirected = std::move(sink);
}

}  // namespace engine
