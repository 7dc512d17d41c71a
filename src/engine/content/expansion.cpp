/*
 * Expands content files into plain node trees. File reads one file and settles its parameters,
 * Object writes out one object with its children and their repetitions, and Value does the same
 * for other values. An object that uses a template has it expanded through File again, and the
 * object's own entries are then merged over the result. A template sees its arguments, but not the
 * variables around the place of use. A public call makes its own Expander, so the limits on depth
 * and size hold for one call.
 */
#include "engine/content/expansion.h"

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/content/variables.h"

namespace engine {
namespace {

// The depth counts files open within one another, the first included. The limit on rounds holds
// for a single repetition; nested ones multiply, and the limit on nodes stops those.
constexpr int kDeepestUse = 32;
constexpr int kMostRounds = 10'000;
constexpr int kMostNodes = 2'000'000;

/// Keys that steer the expansion and are gone afterwards.
constexpr std::array<std::string_view, 8> kSteeringKeys{"use",  "with", "params", "repeat",
                                                        "grid", "each", "step",   "as"};

// Seven significant digits hide the noise of float sums, so 0.1f + 0.2f is written as 0.3.
Node Number(double value, Location where) { return Node::Scalar(fmt::format("{:.7g}", value), where); }

std::string NameOf(const Node& object) {
  const Node* name = object.Find("name");
  return name ? name->Text() : "";
}

// The list is added when missing. The reference points into the object's own entries, so adding
// another entry can invalidate it.
Node& ChildrenOf(Node& object) {
  Node* children = object.Find("children");
  return children ? *children : object.Set("children", {.kind = Node::Kind::List, .where = object.where});
}

float Axis(const Node* vector, int axis) {
  return vector && HasIndex(vector->Items(), axis) ? vector->children[axis].Float() : 0;
}

void Shift(Node& object, Vec3 offset) {
  if (offset == Vec3(0)) return;
  Node position{.kind = Node::Kind::List, .where = object.where};
  for (int axis = 0; axis < 3; ++axis) {
    position.children.push_back(Number(Axis(object.Find("position"), axis) + offset[axis], object.where));
  }
  object.Set("position", std::move(position));
}

/// Maps merge key by key; anything else is replaced.
void MergeValue(Node& base, Node changes) {
  if (!base.IsMap() || !changes.IsMap()) {
    base = std::move(changes);
    return;
  }
  for (Node& entry : changes.children) {
    Node* present = base.Find(entry.key);
    present ? MergeValue(*present, std::move(entry)) : void(base.children.push_back(std::move(entry)));
  }
}

void MergeObject(Node& base, Node changes);

/// A child named like one of the template's changes that one; "Panel/Title" reaches further down. Others are added.
void MergeChildren(Node& base, std::vector<Node> changes) {
  // Changes match the template's own children, not those added in this loop, so two new children
  // may share a name.
  const int inherited = Count(ChildrenOf(base).children);
  for (Node& change : changes) {
    std::vector<Node>& children = ChildrenOf(base).children;
    const std::string path = NameOf(change);
    const size_t slash = path.find('/');
    // Taken anew for each change, since push_back may have moved the children.
    const auto last = children.begin() + inherited;
    const auto match = std::ranges::find(children.begin(), last, path.substr(0, slash), NameOf);
    if (match == last && slash != path.npos) change.Fail(fmt::format("the template has no \"{}\"", path));

    if (match == last) {
      if (change.Find("remove")) change.Fail(fmt::format("the template has no \"{}\"", path));
      children.push_back(std::move(change));
    } else if (slash == path.npos) {
      MergeObject(*match, std::move(change));
    } else {
      // Panel/Title has matched Panel; the change goes on as Title among the children of Panel.
      change.Find("name")->text = path.substr(slash + 1);
      MergeChildren(*match, {std::move(change)});
    }
  }
  // Removal waits until the end, because the inherited count must hold throughout the loop. The
  // key remove marks a child whatever its value.
  std::erase_if(ChildrenOf(base).children, [](const Node& child) { return child.Find("remove") != nullptr; });
}

void MergeObject(Node& base, Node changes) {
  for (Node& entry : changes.children) {
    Node* present = base.Find(entry.key);
    if (entry.key == "children") {
      MergeChildren(base, std::move(entry.children));
    } else if (!present) {
      base.children.push_back(std::move(entry));
    } else if (present->IsMap() && entry.text == "remove") {
      // Glow: remove drops a whole map, such as a component. Over a plain value the word is just
      // the new value.
      base.Remove(entry.key);
    } else {
      MergeValue(*present, std::move(entry));
    }
  }
}

/// One pass of a repetition.
struct Round {
  Variables variables;
  Vec3 offset{0};
  /// Appended to the object's name; empty when nothing repeats.
  std::string suffix;
};

class Expander {
 public:
  explicit Expander(const Content* content) : content(content) {}

  // A list entry with an item and repeat: 3 leaves three copies of the item, made with i at 0, 1
  // and 2. A map that has an item but no repetition is copied like other values.
  Node Value(const Node& node, const Variables& variables) {
    if (node.IsScalar()) return Counted(variables.Substitute(node));
    Node result = Counted({.kind = node.kind, .key = node.key, .where = node.where});
    for (const Node& child : node.children) {
      const Node* item = node.IsList() ? child.Find("item") : nullptr;
      if (!item || !Repeats(child)) {
        result.children.push_back(Value(child, variables));
        continue;
      }
      child.AllowOnly({"item", "repeat", "grid", "each", "as"});
      for (const Round& round : Rounds(child, variables)) result.children.push_back(Value(*item, round.variables));
    }
    return result;
  }

  /// A whole file as one object, named after the file unless it says otherwise.
  Node File(std::string_view path, const Node& arguments) {
    const Node& file = content->ReadYaml(path);
    if (++depth > kDeepestUse) file.Fail("templates use each other in a ring");
    Node object = Object(file, Parameters(file, arguments));
    --depth;
    // Without a name of its own, a file that uses another template already has that one's name
    // here.
    if (!object.Find("name")) object.Set("name", Node::Scalar(std::filesystem::path(path).stem(), file.where));
    return object;
  }

 private:
  static bool Repeats(const Node& node) { return node.Find("repeat") || node.Find("grid") || node.Find("each"); }

  Node Counted(Node node) {
    Spend(node);
    return node;
  }

  void Spend(const Node& node) {
    if (++nodes > kMostNodes) node.Fail("the file expands to too much");
    for (const Node& child : node.children) Spend(child);
  }

  Node Optional(const Node& map, std::string_view key, const Variables& variables) {
    const Node* entry = map.Find(key);
    return entry ? Value(*entry, variables) : Node{.where = map.where};
  }

  Variables Parameters(const Node& file, const Node& arguments) {
    const Node* declared = file.Find("params");
    for (const Node& argument : arguments.Entries()) {
      if (!declared || !declared->Find(argument.key)) argument.Fail(fmt::format("no parameter \"{}\"", argument.key));
    }
    Variables variables;
    if (!declared) return variables;
    for (const Node& parameter : declared->Entries()) {
      const Node* argument = arguments.Find(parameter.key);
      // An argument was already expanded with the caller's variables. A default is expanded here
      // and sees the parameters declared before it, not those after it.
      variables.Set(parameter.key, argument ? *argument : Value(parameter, variables));
    }
    return variables;
  }

  std::vector<Round> Rounds(const Node& node, const Variables& outer) {
    if (!Repeats(node)) return {{outer}};
    const Node each = Optional(node, "each", outer), grid = Optional(node, "grid", outer);
    const Node repeat = Optional(node, "repeat", outer), step = Optional(node, "step", outer);
    grid.AllowOnly({"columns", "rows", "step"});

    const int columns = grid.IsNull() ? 1 : grid.Require("columns").Int();
    // An each list decides the count before repeat, and repeat before the grid's rows. The product
    // is taken in 64 bits, so that a huge grid reaches the check below instead of overflowing.
    const int64_t count = !each.IsNull()     ? Count(each.Items())
                          : !repeat.IsNull() ? repeat.Int()
                                             : int64_t{columns} * grid.Require("rows").Int();
    if (columns < 1 || count < 0 || count > kMostRounds) node.Fail("expected a repetition of 0 to 10000 rounds");

    const Node* stride = step.IsNull() ? grid.Find("step") : &step;
    const Node* index = node.Find("as");
    std::vector<Round> rounds;
    for (int i = 0; i < count; ++i) {
      Round& round = rounds.emplace_back(Round{outer, {}, std::to_string(i)});
      const int column = i % columns, row = i / columns;
      // Counting the index makes each round cost at least one node, however little it holds.
      round.variables.Set(index ? index->Text() : "i", Counted(Number(i, node.where)));
      round.variables.Set("rounds", Number(static_cast<double>(count), node.where));
      if (!grid.IsNull()) {
        round.variables.Set("column", Number(column, node.where));
        round.variables.Set("row", Number(row, node.where));
      }
      if (!each.IsNull()) round.variables.Set("it", each.children[i]);
      if (!each.IsNull() && each.children[i].IsMap()) {
        for (const Node& entry : each.children[i].children) round.variables.Set(entry.key, entry);
      }
      // With 3 columns and a step of [2, 0, 1], round 4 is column 1, row 1 and moves by (2, 0, 1).
      // Without a grid, i multiplies the step on every axis.
      const Vec3 steps = grid.IsNull() ? Vec3(static_cast<float>(i)) : Vec3(column, row, row);
      round.offset = steps * Vec3(Axis(stride, 0), Axis(stride, 1), Axis(stride, 2));
    }
    return rounds;
  }

  void AppendObjects(std::vector<Node>& objects, const Node& node, const Variables& variables) {
    // Asked of the name as written, since Object fills variables in. Three rounds of Lamp become
    // Lamp0, Lamp1 and Lamp2, while a name with a $ gets no number.
    const bool namedByVariable = ContainsText(NameOf(node), "$");
    for (const Round& round : Rounds(node, variables)) {
      Node& object = objects.emplace_back(Object(node, round.variables));
      if (!object.Find("name")) node.Expected("an object with a name");
      if (!namedByVariable) object.Find("name")->text += round.suffix;
      // The shift comes after the template is merged, so it adds to a position from there too.
      Shift(object, round.offset);
    }
  }

  Node Object(const Node& node, const Variables& variables) {
    Node object = Counted({.kind = Node::Kind::Map, .where = node.where});
    for (const Node& entry : node.Entries()) {
      if (entry.key == "children" || entry.key == "objects") {
        for (const Node& child : entry.Items()) AppendObjects(ChildrenOf(object).children, child, variables);
      } else if (!Contains(kSteeringKeys, entry.key)) {
        object.children.push_back(Value(entry, variables));
        object.children.back().key = variables.Substitute(Node::Scalar(entry.key, entry.where)).Text();
      }
    }
    const Node use = Optional(node, "use", variables);
    if (use.IsNull()) return object;

    const std::optional<std::string> path = content->PathOf("templates", use.Text(), {".yaml"});
    if (!path) use.Expected("the address of a template");
    Node base = File(*path, Optional(node, "with", variables));
    MergeObject(base, std::move(object));
    return base;
  }

  const Content* content;
  int depth = 0;
  int nodes = 0;
};

}  // namespace

std::vector<Node> ExpandScene(const Content& content, std::string_view path) {
  Node scene = Expander(&content).File(path, {});
  // Checked after the expansion, when objects has become children and File has added a name.
  scene.AllowOnly({"name", "children"});
  return std::move(ChildrenOf(scene).children);
}

Node ExpandTemplate(const Content& content, std::string_view path) { return Expander(&content).File(path, {}); }

// Value does not touch the content, so none is needed here.
Node ExpandValue(const Node& node) { return Expander(nullptr).Value(node, {}); }

}  // namespace engine
