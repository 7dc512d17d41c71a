#pragma once

#include "engine/content/node.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"

namespace engine {

/// Turns nodes into values of described types. Everything here throws ContentError.
class Reader {
 public:
  /// For files without objects, where only templates can be referred to.
  Reader() = default;
  /// Paths start at `self`; those that begin with "/" start at `roots`.
  Reader(Ref<Object> self, std::vector<Ref<Object>> roots) : self(self), roots(std::move(roots)) {}

  /// Fields that the node does not name keep their values.
  void Read(const Type& type, void* value, const Node& node);
  /// The plain map of fields, for a record whose own notation includes it.
  void ReadFields(const Type& type, void* record, const Node& node);
  void ReadField(const Type& type, void* record, const Node& entry);

  template <class T>
  T Read(const Node& node, T value = T()) {
    Read(TypeOf<T>(), &value, node);
    return value;
  }

  /// The objects that a path names: "." and "..", "./Child", "/Root/Child", "Nearest/Child" or "template:ui/panel".
  /// There is at least one, and more only when the path has a "*".
  std::vector<Ref<Object>> FindObjects(std::string_view path, const Node& node) const;
  Ref<Object> Self() const { return self; }

 private:
  void ReadList(const Type& type, void* list, const Node& node);
  void ReadMap(const Type& type, void* map, const Node& node);
  void ReadAsset(const Type& type, void* value, const Node& node);
  std::vector<AnyRef> FindTargets(const Type& reference, const Node& node) const;
  std::vector<Ref<Object>> FindNearest(std::string_view path) const;

  Ref<Object> self;
  std::vector<Ref<Object>> roots;
};

/// The component that "Class" or "Class#2" names on `object`; none when it has no such one.
Ref<Component> FindComponent(const Object& object, std::string_view selector, const Node& node);

/// A layer by its name or number.
int ReadLayer(const Node& node);

}  // namespace engine
