#include "engine/services/json.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace engine {

/// JSON is a subset of YAML, so the scene files' parser serves.
struct JsonBuilder {
  Json Build(const YAML::Node& node, int depth) {
    // YAML's aliases could make a short text endless.
    if (depth > 32 || --valuesLeft < 0) throw YAML::Exception(node.Mark(), "too large");
    Json value;
    if (node.IsScalar()) value.text = node.Scalar();
    for (const auto& item : node) {
      value.items.push_back(Build(node.IsMap() ? item.second : item, depth + 1));
      if (node.IsMap()) value.items.back().key = item.first.Scalar();
    }
    return value;
  }

  int valuesLeft = 100'000;
};

Json Json::Parse(const std::string& text) {
  try {
    return JsonBuilder().Build(YAML::Load(text), 0);
  } catch (const YAML::Exception&) {
    return {};
  }
}

std::string Json::Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int{c}) : std::string(1, c);
  }
  return quoted + '"';
}

const Json& Json::operator[](std::string_view name) const {
  static const Json kNothing;
  const auto item = std::ranges::find(items, name, &Json::key);
  return item == items.end() ? kNothing : *item;
}

}  // namespace engine
