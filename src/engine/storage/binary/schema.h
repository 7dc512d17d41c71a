#pragma once

#include "engine/content/type.h"
#include "engine/storage/binary/graph.h"

namespace engine::binary {

/// The classes under which the binary format knows a described type and everything within it.
class Schema {
 public:
  explicit Schema(const Type& root) { Add(root); }

  /// Of a record, enum, list or map.
  const std::shared_ptr<const Layout>& LayoutOf(const Type& type) const { return Named(ClassName(type)); }
  const std::shared_ptr<const Layout>& PairLayoutOf(const Type& map) const { return Named(PairName(map)); }
  const std::shared_ptr<const Layout>& ComparerLayoutOf(const Type& map) const { return Named(ComparerName(map)); }

  /// The class that a stream means by this name, whichever libraries and versions it mentions; null when unknown.
  const Layout* Find(std::string_view className) const;

  static SlotType SlotOf(const Type& type);

 private:
  static std::string ClassName(const Type& type);
  static std::string Generic(std::string_view name, std::initializer_list<const Type*> arguments);
  static std::string PairName(const Type& map) { return Generic("KeyValuePair", {map.key, map.element}); }
  static std::string ComparerName(const Type& map) { return Generic("GenericEqualityComparer", {map.key}); }
  static SlotType ArraySlotOf(const Type& element);

  const std::shared_ptr<const Layout>& Named(std::string_view className) const;
  void Add(const Type& type);
  void AddRecord(const Type& type);
  void AddMap(const Type& type);
  /// False when the class was known already.
  bool Add(Layout layout);

  std::map<std::string, std::shared_ptr<const Layout>> layouts;
};

}  // namespace engine::binary
