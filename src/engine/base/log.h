#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Severity { Info, Warning, Error };

/// Writes one line to the standard error stream. Any thread may log.
void Log(Severity severity, std::string_view line);

/// Sends the log to `sink` instead; an empty one restores the standard error stream.
void RedirectLog(std::function<void(Severity, std::string_view)> sink);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(Severity::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(Severity::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(Severity::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine
