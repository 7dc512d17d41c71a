#pragma once

#include <vector>

#include "engine/services/analytics.h"

namespace engine {

/// Writes each event, after its time and a tab, as a line of "analytics.log". Nothing leaves the machine.
class LocalAnalytics final : public Analytics {
 public:
  /// The names in the file, oldest first; those of earlier runs too.
  static std::vector<std::string> Events();

  LocalAnalytics();
  void LogEvent(const std::string& name) override;
};

}  // namespace engine
