#pragma once

#include <string>

namespace engine {

/// Small values that outlive the run, by key. A key holds a number or a text; asked for as the other kind it gives the
/// fallback. Changes reach the disk on Flush, when the app is paused and when it quits.
class Preferences {
 public:
  static bool Has(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static std::string GetText(const std::string& key, const std::string& fallback = {});

  static void SetInt(const std::string& key, int value);
  static void SetText(const std::string& key, const std::string& value);
  static void Delete(const std::string& key);

  /// Writes the file if anything has changed. False when that failed.
  static bool Flush();
};

}  // namespace engine
