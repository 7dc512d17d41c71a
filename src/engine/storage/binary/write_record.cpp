/*
 * Walks a value along its type description and builds the graph that WriteGraph then turns into
 * bytes. Numbers stay inside the instance or array that holds them, while texts, enums, lists,
 * maps and records become objects of their own, mentioned by id. The schema is built from the root
 * type first, since each instance takes its layout from there. Children are added before the
 * object that holds them, so the root comes last.
 */
#include <algorithm>

#include "engine/storage/binary/schema.h"
#include "engine/storage/records.h"

namespace engine::binary {
namespace {

using detail::As;
using Kind = Type::Kind;

/// Turns a described value into a graph. The values of each instance follow the order of its layout.
class Encoder {
 public:
  explicit Encoder(const Type& root) : schema(root) {}

  Graph Encode(const Type& type, void* value) && {
    // The outermost value must become an object: a plain number or an absent optional holds no id,
    // and std::get throws.
    graph.root = std::get<ObjectId>(ValueOf(type, value));
    return std::move(graph);
  }

 private:
  Value ValueOf(const Type& type, void* value) {
    switch (type.kind) {
      case Kind::Bool:
        return As<bool>(value);
      case Kind::Int:
        return As<int>(value);
      case Kind::Float:
        return As<float>(value);
      case Kind::Text:
        return Add(As<std::string>(value));
      case Kind::Enum:
        return Add(Instance{schema.LayoutOf(type), {As<int>(value)}});
      case Kind::Optional:
        return type.size(value) > 0 ? ValueOf(*type.element, type.at(value, 0)) : Null();
      case Kind::List:
        // Braces evaluate from left to right, so the array has its id before the list that
        // mentions it.
        return Add(Instance{schema.LayoutOf(type), {ArrayOf(type, value), type.size(value), /*_version*/ 0}});
      case Kind::Map:
        return DictionaryOf(type, value);
      default:
        return RecordOf(type, value);
    }
  }

  ObjectId RecordOf(const Type& type, void* record) {
    Instance instance{schema.LayoutOf(type)};
    type.ForEachField(record, [&](const Field& field, void* value) {
      // An array field refers straight to its elements, without the list instance that would also
      // hold a size and a version.
      instance.values.push_back(field.storage.isArray ? ArrayOf(*field.type, value) : ValueOf(*field.type, value));
    });
    return Add(std::move(instance));
  }

  ObjectId ArrayOf(const Type& type, void* list) {
    Array array{Schema::SlotOf(*type.element)};
    for (int i = 0; i < type.size(list); ++i) array.values.push_back(ValueOf(*type.element, type.at(list, i)));
    return Add(std::move(array));
  }

  ObjectId DictionaryOf(const Type& type, void* map) {
    const std::shared_ptr<const Layout>& pair = schema.PairLayoutOf(type);
    Array pairs{{.kind = SlotType::Kind::SystemClass, .className = pair->name}};
    type.forEachEntry(map, [&](const void* key, void* value) {
      pairs.values.emplace_back(
          Add(Instance{pair, {ValueOf(*type.key, const_cast<void*>(key)), ValueOf(*type.element, value)}}));
    });
    constexpr int kSmallestTable = 3;
    // The count is taken before the pairs are moved away below. An empty map gives 3, a map of
    // five entries gives 5.
    const int hashSize = std::max(static_cast<int>(pairs.values.size()), kSmallestTable);
    const ObjectId comparer = Add(Instance{schema.ComparerLayoutOf(type)});
    return Add(Instance{schema.LayoutOf(type), {/*Version*/ 0, comparer, hashSize, Add(std::move(pairs))}});
  }

  ObjectId Add(Object object) {
    // Ids run from 1 without gaps because nothing is ever removed: a record whose one field is the
    // first text gets 2, the text 1.
    const auto id = static_cast<ObjectId>(graph.objects.size() + 1);
    graph.objects.emplace(id, std::move(object));
    return id;
  }

  Schema schema;
  Graph graph;
};

}  // namespace
}  // namespace engine::binary

namespace engine::detail {

std::string WriteBinary(const Type& type, const void* value) {
  // Descriptions have no const accessors; nothing is changed.
  return binary::WriteGraph(binary::Encoder(type).Encode(type, const_cast<void*>(value)));
}

}  // namespace engine::detail
