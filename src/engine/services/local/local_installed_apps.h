#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/services/installed_apps.h"
#include "engine/storage/settings.h"

namespace engine {

/// Takes the packages of the setting "apps.installed" for installed.
class LocalInstalledApps final : public InstalledApps {
 public:
  bool CanLaunch(const std::string& package) const override {
    if (conduct.fails) throw std::runtime_error("The package manager does not answer");
    return std::ranges::count(Settings::List("apps.installed"), package) > 0;
  }
};

}  // namespace engine
