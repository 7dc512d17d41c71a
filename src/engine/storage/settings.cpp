/*
 * Keeps one flat map from dotted keys to lists of texts, which Read fills from YAML and Set
 * overrides. The getters look values up at each call, so whatever was read or set last wins, key
 * by key.
 */
#include "engine/storage/settings.h"

#include <yaml-cpp/yaml.h>

#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

/// A single value is a list of one.
using Values = std::map<std::string, std::vector<std::string>>;
PerRun<Values> values;

constexpr int kMaxDepth = 4;

// The top section has depth 1, so a key has at most four parts: "a.b.c.d" is taken, but a further
// section below "d" throws. An empty section adds nothing.
void Flatten(const YAML::Node& section, const std::string& prefix, int depth, Values& into) {
  if (section.IsNull()) return;
  if (!section.IsMap() || depth > kMaxDepth) throw YAML::Exception(section.Mark(), "expected `name: value` lines");
  for (const auto& entry : section) {
    const std::string key = prefix + entry.first.as<std::string>();
    if (entry.second.IsScalar()) {
      into[key] = {entry.second.Scalar()};
    } else if (entry.second.IsSequence()) {
      into[key] = entry.second.as<std::vector<std::string>>();
    } else {
      Flatten(entry.second, key + ".", depth + 1, into);
    }
  }
}

}  // namespace

void Settings::Read(const std::string& yaml, const std::string& source) {
  try {
    // Gathered apart first, so that a fault halfway through the text leaves the earlier values
    // untouched.
    Values read;
    Flatten(YAML::Load(yaml), "", 1, read);
    for (auto& [key, value] : read) (*values)[key] = std::move(value);
  } catch (const YAML::Exception& error) {
    LogError("Ignoring {}: {}", source, error.what());
  }
}

std::string Settings::Text(const std::string& key, const std::string& fallback) {
  const std::vector<std::string> list = List(key);
  // The fallback is for a missing key or an empty list; a key set to an empty text gives that
  // text.
  return list.empty() ? fallback : list.front();
}

float Settings::Number(const std::string& key, float fallback) { return ParseFloat(Text(key)).value_or(fallback); }

std::vector<std::string> Settings::List(const std::string& key) {
  const auto entry = values->find(key);
  return entry == values->end() ? std::vector<std::string>() : entry->second;
}

void Settings::Set(const std::string& key, const std::string& value) { (*values)[key] = {value}; }

}  // namespace engine
