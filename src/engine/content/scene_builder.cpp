/*
 * Builds the objects and components that nodes describe, then fills in the components' fields. In
 * the first pass Populate creates the tree, sets each object's own properties and notes its
 * components with their nodes; in the second a Reader that starts at the component's owner reads
 * the fields. Mistakes from both passes gather through Attempt and are thrown together at the end.
 * The noted pointers refer into the caller's nodes, which must stay in place until Build returns.
 */
#include "engine/content/scene_builder.h"

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/content/reader.h"

namespace engine {
namespace {

/// All objects and components are made before any field is read, so a path may point anywhere in the file.
class SceneBuilder {
 public:
  void Build(Scene& scene, std::span<const Node> objects) {
    for (const Node& node : objects) Populate(scene.AddRoot(""), node);
    for (const auto& [component, fields] : components) {
      Reader reader(&component->Owner(), scene.Roots());
      Attempt([&] {
        // The outer Attempt catches a component whose node is not a map, the inner one a single
        // wrong field, so the remaining fields are still checked.
        for (const Node& entry : fields->Entries()) Attempt([&] { ReadField(*component, entry, reader); });
      });
    }
    // The scene keeps whatever was built by now, so a caller that catches this has to discard it.
    if (!mistakes.empty()) throw ContentError(Join(mistakes, "\n"));
  }

 private:
  void Populate(Object& object, const Node& node) {
    for (const Node& entry : node.children) Attempt([&] { ReadEntry(object, entry); });
  }

  void ReadEntry(Object& object, const Node& entry) {
    if (entry.key == "name") return object.SetName(entry.Text());
    if (entry.key == "active") return object.SetActive(entry.Bool());
    if (entry.key == "tag") return object.SetTag(entry.Text());
    if (entry.key == "layer") return object.SetLayer(ReadLayer(entry));
    if (entry.key == "position") return object.SetLocalPosition(Reader().Read(entry, Vec3(0)));
    if (entry.key == "rotation") return object.SetLocalRotation(Reader().Read<Rotation>(entry));
    if (entry.key == "scale") return object.SetLocalScale(ReadScale(entry));
    if (entry.key == "children") {
      for (const Node& child : entry.Items()) Populate(*Object::Create("", &object), child);
      return;
    }
    // Keys in a map are unique, so a second component of a class needs a suffix, as in "Light#2";
    // the part from "#" on is ignored here.
    const Type* type = Type::Named(entry.key.substr(0, entry.key.find('#')));
    if (!type || !type->create || !type->Extends(TypeOf<Component>())) {
      entry.Fail(
          fmt::format("unknown component \"{}\"; expected a component's class, or name, active, tag, layer, "
                      "position, rotation, scale or children",
                      entry.key));
    }
    components.emplace_back(&AddComponent(object, *type), &entry);
  }

  /// One number scales the picture plane and leaves depth alone, so that children keep their distances.
  static Vec3 ReadScale(const Node& node) {
    return node.IsScalar() ? Vec3(node.Float(), node.Float(), 1) : Reader().Read(node, Vec3(1));
  }

  static void ReadField(Component& component, const Node& entry, Reader& reader) {
    const Type& type = TypeOf(component);
    // A class's own field called "enabled" takes precedence over the component's switch.
    if (entry.key == "enabled" && !type.FindField(entry.key, nullptr)) return component.SetEnabled(entry.Bool());
    reader.ReadField(type, RecordOf(component), entry);
  }

  template <class Step>
  void Attempt(Step step) {
    try {
      step();
    } catch (const ContentError& error) {
      // A repeated object repeats its mistakes.
      if (!Contains(mistakes, error.what())) mistakes.emplace_back(error.what());
    }
  }

  std::vector<std::pair<Component*, const Node*>> components;
  std::vector<std::string> mistakes;
};

}  // namespace

void BuildObjects(Scene& scene, std::span<const Node> objects) { SceneBuilder().Build(scene, objects); }

Component& AddComponent(Object& object, const Type& type) {
  // toEntity converts the address of the new instance to its Entity part, which the cast needs.
  // The type must extend Component; that is not checked here.
  auto* component = static_cast<Component*>(type.toEntity(type.create()));
  object.Attach(std::unique_ptr<Component>(component), type.ownFarewells);
  return *component;
}

}  // namespace engine
