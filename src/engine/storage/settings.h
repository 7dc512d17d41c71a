#pragma once

#include <string>
#include <vector>

namespace engine {

/// What an installation or a developer configures in "settings.yaml" (docs/saves.md lists the keys). The game only
/// reads it. Nested keys are joined by dots: "cloud.endpoint".
class Settings {
 public:
  /// Lays a settings file's text over the values so far. A faulty one is logged, under `source`, and ignored.
  static void Read(const std::string& yaml, const std::string& source);

  static std::string Text(const std::string& key, const std::string& fallback = {});
  static float Number(const std::string& key, float fallback = 0);
  static std::vector<std::string> List(const std::string& key);

  /// Overrides a value for the rest of this run.
  static void Set(const std::string& key, const std::string& value);
};

}  // namespace engine
