#pragma once

#include <string>

#include "engine/services/service.h"

namespace engine {

class Analytics : public Service {
 public:
  static Analytics& Get();

  /// An event is only its name.
  virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace engine
