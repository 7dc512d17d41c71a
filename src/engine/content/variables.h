#pragma once

#include <map>

#include "engine/content/node.h"

namespace engine {

/// The values that a repetition or a template's parameters give to "$name" and "$(arithmetic)".
class Variables {
 public:
  void Set(const std::string& name, Node value) { values[name] = std::move(value); }

  /// A scalar that is exactly one variable becomes that value, even a list or a map. Otherwise they are written into
  /// the text. A "$" that no known name or bracket follows is left alone, so prices need no escape.
  Node Substitute(const Node& scalar) const;

 private:
  std::map<std::string, Node, std::less<>> values;
};

}  // namespace engine
