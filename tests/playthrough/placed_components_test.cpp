#include "engine/content/expansion.h"
#include "engine/content/type.h"
#include "engine/scene/component.h"

namespace game {
namespace {

using engine::Content;
using engine::Node;
using engine::Type;
using Names = std::set<std::string, std::less<>>;

/// Pieces that their game makes and fits with a component of its own at run time, so that no file names them.
const Names kAddedByCode{
    "ClutterItem",        // each piece that a clutter search lays out
    "PartBehaviour",      // each part of the statue that the figure puzzle cuts from its picture
    "RectOverlapCheck",   // the visibility test that a long list's row brings along
    "TqFlower",           // the flower beds' tap targets
    "TqFlowerPest",       // the pests on the flowers
    "TqPanelAnimations",  // the panel that a composite item opens on its game's object
    "TqSwapObject",       // the tiles of a swap puzzle
    "TqTokenBehaviour",   // the tokens of an ordering puzzle
};

/// The component classes that the objects of one expanded file place.
void CollectPlaced(const Node& object, Names& placed) {
  for (const Node& entry : object.children) {
    if (entry.key != "children") {
      placed.insert(entry.key.substr(0, entry.key.find('#')));
      continue;
    }
    for (const Node& child : entry.Items()) CollectPlaced(child, placed);
  }
}

Names PlacedBySampleContent() {
  const Content content(Content::FindFolder());
  Names placed;
  for (const std::string& scene : content.SceneNames()) {
    for (const Node& root : ExpandScene(content, content.ScenePath(scene).value())) CollectPlaced(root, placed);
  }
  for (const std::string& address : content.AddressesIn("templates", {".yaml"}))
    CollectPlaced(ExpandTemplate(content, "templates/" + address + ".yaml"), placed);
  return placed;
}

std::vector<const Type*> ComponentClasses() {
  std::vector<const Type*> classes;
  for (const Type* type : Type::AllNamed()) {
    if (type->Extends(engine::TypeOf<engine::Component>())) classes.push_back(type);
  }
  return classes;
}

/// A class serves the content when a scene or template places it or a class that extends it.
TEST(SampleContent, PlacesEveryComponentClassThatTheGameDoesNotAddItself) {
  const Names placed = PlacedBySampleContent();
  const std::vector<const Type*> classes = ComponentClasses();
  std::vector<std::string> unused, needlesslyListed;
  for (const Type* type : classes) {
    const bool serves = std::ranges::any_of(
        classes, [&](const Type* other) { return other->Extends(*type) && placed.contains(other->name); });
    if (!serves && !kAddedByCode.contains(type->name)) unused.push_back(type->name);
    if (serves && kAddedByCode.contains(type->name)) needlesslyListed.push_back(type->name);
  }
  for (const std::string& name : kAddedByCode) {
    if (std::ranges::none_of(classes, [&](const Type* type) { return type->name == name; }))
      needlesslyListed.push_back(name);
  }
  EXPECT_THAT(unused, testing::IsEmpty()) << "no scene or template places these";
  EXPECT_THAT(needlesslyListed, testing::IsEmpty()) << "content places these, or they are gone: take them off the list";
}

}  // namespace
}  // namespace game
