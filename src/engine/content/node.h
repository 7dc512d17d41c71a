#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Location {
  /// Lasts as long as the process.
  std::string_view file;
  int line = 0;
};

/// A mistake in a content file. Its message has one line for each: "file:line: what was expected".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ContentError(Location where, std::string_view what);
};

/// A piece of a YAML file that knows where it was written.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  /// Throws ContentError when the text is not YAML.
  static Node Parse(const std::string& yaml, std::string_view file);
  static Node Scalar(std::string text, Location where = {});

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// A map's entry, or null.
  const Node* Find(std::string_view wanted) const;
  Node* Find(std::string_view wanted);
  /// Adds or replaces a map's entry.
  Node& Set(std::string entryKey, Node value);
  void Remove(std::string_view entryKey);

  /// Each throws ContentError when the node is something else.
  const std::string& Text() const;
  bool Bool() const;
  int Int() const;
  uint32_t Unsigned() const;
  float Float() const;
  const std::vector<Node>& Items() const;
  /// Nothing at all counts as an empty map.
  const std::vector<Node>& Entries() const;
  const Node& Require(std::string_view wanted) const;
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  [[noreturn]] void Fail(std::string_view what) const;
  /// Fails with "expected <what>, found <this>".
  [[noreturn]] void Expected(std::string_view what) const;

  Kind kind = Kind::Null;
  /// Its name in the map that holds it.
  std::string key;
  std::string text;
  /// The items of a list or the entries of a map, as they were written.
  std::vector<Node> children;
  Location where;
};

}  // namespace engine
