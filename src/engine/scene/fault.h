#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {

/// Logs a mistake in the game's code or content. The game goes on, but a test or a headless run fails.
void ReportFault(const Entity* culprit, std::string_view during, std::string_view what);

/// Faults since the process began; it keeps counting across runs, so that those of a run's last moments are seen.
int FaultCount();

/// The net at the edge of every hook, routine step and event call: what `code` throws becomes a fault.
template <class Code>
void Guarded(const Entity* culprit, std::string_view during, Code&& code) {
  try {
    code();
  } catch (const std::exception& error) {
    ReportFault(culprit, during, error.what());
  }
}

}  // namespace engine
