#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value, for reading a service's answer. What is not there reads as empty: `answer["data"].Items()`.
class Json {
 public:
  /// Empty when the text cannot be read.
  static Json Parse(const std::string& text);
  /// The text as a JSON string, with its quotation marks.
  static std::string Quote(std::string_view text);

  const Json& operator[](std::string_view name) const;
  /// The elements of an array, or the values of an object.
  const std::vector<Json>& Items() const { return items; }
  /// A string, number or boolean as text.
  const std::string& Text() const { return text; }

 private:
  friend struct JsonBuilder;

  std::string key;
  std::string text;
  std::vector<Json> items;
};

}  // namespace engine
