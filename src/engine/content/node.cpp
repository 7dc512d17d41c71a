/*
 * Turns YAML text into a tree of nodes that remember their file and line, and gives checked access
 * to it. Parse loads the text with yaml-cpp, and Converter copies it recursively into nodes of its
 * own. The accessors return the value in the wanted form or throw a ContentError through Expected
 * and Fail. Lists and maps share the children vector; in a parsed tree only map entries have a
 * key.
 */
#include "engine/content/node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <mutex>
#include <set>

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// Aliases let a short file describe an enormous tree, or an endless one.
constexpr int kDeepest = 100;
// Each visit counts, so a part reached through ten aliases costs ten times its nodes. The root has
// depth 0, so depth 100 still passes and 101 fails.
constexpr int kMostNodes = 500'000;

// Locations hold only a view of the file name, so the name needs an owner that is never destroyed.
// A set does not move its strings when it grows, and a name given twice is stored once.
std::string_view Lasting(std::string_view file) {
  static std::mutex mutex;
  static auto* const names = new std::set<std::string, std::less<>>;
  const std::scoped_lock lock(mutex);
  return *names->emplace(file).first;
}

struct Converter {
  Node Convert(const YAML::Node& yaml, int depth) {
    Node node{.where = {file, yaml.Mark().line + 1}};
    if (depth > kDeepest || ++count > kMostNodes) node.Fail("the file is too large or nested too deeply");
    if (yaml.IsScalar()) return Node::Scalar(yaml.Scalar(), node.where);
    if (yaml.IsSequence()) {
      node.kind = Node::Kind::List;
      for (const YAML::Node& item : yaml) node.children.push_back(Convert(item, depth + 1));
    } else if (yaml.IsMap()) {
      node.kind = Node::Kind::Map;
      for (const auto& entry : yaml) AddEntry(node, Convert(entry.first, depth + 1), Convert(entry.second, depth + 1));
    }
    return node;
  }

  static void AddEntry(Node& map, const Node& key, Node value) {
    if (map.Find(key.Text())) key.Fail(fmt::format("\"{}\" is given twice", key.text));
    value.where = key.where;
    map.Set(key.text, std::move(value));
  }

  std::string_view file;
  int count = 0;
};

}  // namespace

ContentError::ContentError(Location where, std::string_view what)
    : runtime_error(where.file.empty() ? std::string(what) : fmt::format("{}:{}: {}", where.file, where.line, what)) {}

Node Node::Parse(const std::string& yaml, std::string_view file) {
  try {
    return Converter{Lasting(file)}.Convert(YAML::Load(yaml), 0);
  } catch (const YAML::Exception& error) {
    throw ContentError({file, error.mark.line + 1}, error.msg);
  }
}

Node Node::Scalar(std::string text, Location where) {
  return {.kind = Kind::Scalar, .text = std::move(text), .where = where};
}

const Node* Node::Find(std::string_view wanted) const {
  const auto found = std::ranges::find(children, wanted, &Node::key);
  // List items are in children too, with empty keys, so without the kind check an empty name would
  // match the first item.
  return IsMap() && found != children.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view wanted) { return const_cast<Node*>(std::as_const(*this).Find(wanted)); }

Node& Node::Set(std::string entryKey, Node value) {
  // Find sees entries only in a map, so the kind is set first; that also turns a null node into a
  // map.
  kind = Kind::Map;
  Node* present = Find(entryKey);
  value.key = std::move(entryKey);
  // A replaced entry keeps its place in the order. Adding one may move the others, which
  // invalidates pointers from Find.
  return present ? *present = std::move(value) : children.emplace_back(std::move(value));
}

void Node::Remove(std::string_view entryKey) {
  std::erase_if(children, [&](const Node& entry) { return entry.key == entryKey; });
}

const std::string& Node::Text() const {
  if (!IsScalar()) Expected("a text");
  return text;
}

bool Node::Bool() const {
  if (text != "true" && text != "false") Expected("true or false");
  return text == "true";
}

int Node::Int() const {
  const std::optional<int> number = ParseInt(text);
  if (!number) Expected("a whole number");
  return *number;
}

uint32_t Node::Unsigned() const {
  const std::optional<uint32_t> number = ParseUnsigned(text);
  if (!number) Expected("a whole number from 0");
  return *number;
}

float Node::Float() const {
  const std::optional<float> number = ParseFloat(text);
  if (!number) Expected("a number");
  return *number;
}

const std::vector<Node>& Node::Items() const {
  if (!IsList()) Expected("a list");
  return children;
}

const std::vector<Node>& Node::Entries() const {
  if (!IsMap() && !IsNull()) Expected("a map");
  return children;
}

const Node& Node::Require(std::string_view wanted) const {
  const Node* entry = Find(wanted);
  if (!entry) Expected(fmt::format("a map with \"{}\"", wanted));
  return *entry;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Node& entry : Entries()) {
    if (!Contains(keys, entry.key)) {
      entry.Fail(fmt::format("unknown key \"{}\"; expected one of: {}", entry.key, fmt::join(keys, ", ")));
    }
  }
}

void Node::Fail(std::string_view what) const { throw ContentError(where, what); }

void Node::Expected(std::string_view what) const {
  // For the key "speed" and the text "fast", Int gives: speed: expected a whole number, found
  // "fast".
  const std::string found = IsScalar() ? '"' + text + '"' : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
  Fail(fmt::format("{}expected {}, found {}", key.empty() ? "" : key + ": ", what, found));
}

}  // namespace engine
