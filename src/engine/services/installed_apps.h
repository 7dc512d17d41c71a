#pragma once

#include <string>

#include "engine/services/service.h"

namespace engine {

/// The device's package manager.
class InstalledApps : public Service {
 public:
  static InstalledApps& Get();

  /// Whether the app of that package name can be started. Throws std::runtime_error when the device will not say.
  virtual bool CanLaunch(const std::string& package) const = 0;
};

}  // namespace engine
