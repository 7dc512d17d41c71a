/*
 * Rebuilds a described value from its stored bytes. ReadBinary derives a Schema from the wanted
 * type, lets ReadGraph parse the bytes against it, and has Decoder walk the graph and the Type
 * side by side, writing into the caller's memory. An object is decoded anew wherever it is
 * referred to, so depth and two budgets bound the work. Whatever does not match the type throws
 * DamagedRecord, and what was filled before that stays in the value.
 */
#include <algorithm>
#include <span>

#include "engine/storage/binary/schema.h"
#include "engine/storage/records.h"

namespace engine::binary {
namespace {

using detail::As;
using Kind = Type::Kind;

constexpr int kMaxDepth = 64;
/// Many references may share one object, so what is built from a graph is bounded apart from the graph itself.
constexpr size_t kMaxValues = size_t{1} << 19;

/// Fills a described value from a graph.
class Decoder {
 public:
  Decoder(const Schema& schema, const Graph& graph) : schema(schema), graph(graph) {}

  // A null leaves the target as it was, so a record's field that is null or absent from the stream
  // keeps its initial value.
  void Fill(const Value& from, const Type& type, void* to) {
    Spend(valuesLeft, 1);
    if (++depth > kMaxDepth) throw DamagedRecord("its references run in a circle");
    if (!std::holds_alternative<Null>(from)) FillPresent(from, type, to);
    --depth;
  }

 private:
  void FillPresent(const Value& from, const Type& type, void* to) {
    switch (type.kind) {
      case Kind::Bool:
        As<bool>(to) = Expect<bool>(from);
        return;
      case Kind::Int:
        As<int>(to) = Expect<int32_t>(from);
        return;
      case Kind::Float:
        As<float>(to) = Expect<float>(from);
        return;
      case Kind::Text:
        // Paid before copying, and again for each reference, since a single long string may be
        // shared by many fields.
        Spend(textLeft, Follow<std::string>(from).size());
        As<std::string>(to) = Follow<std::string>(from);
        return;
      case Kind::Enum:
        As<int>(to) =
            Expect<int32_t>(std::holds_alternative<ObjectId>(from) ? Member(InstanceOf(from, type), "value__") : from);
        return;
      case Kind::Optional:
        // The element must exist before it can be filled. The same value is then decoded as the
        // element's type, which costs a further level of depth.
        type.resize(to, 1);
        return Fill(from, *type.element, type.at(to, 0));
      case Kind::List:
        return FillList(InstanceOf(from, type), type, to);
      case Kind::Map:
        return FillMap(InstanceOf(from, type), type, to);
      default:
        return FillRecord(InstanceOf(from, type), type, to);
    }
  }

  void FillRecord(const Instance& record, const Type& type, void* to) {
    type.ForEachField(to, [&](const Field& field, void* value) {
      // Members are matched by name, so their order in the stream does not matter and extra ones
      // are ignored.
      const Value from = Member(record, field.name);
      if (!field.storage.isArray) return Fill(from, *field.type, value);
      // Unlike a null list, which Fill skips, a null array empties the field.
      FillElements(Elements(from), *field.type, value);
    });
  }

  void FillList(const Instance& list, const Type& type, void* to) {
    const std::span<const Value> items = Elements(Member(list, "_items"));
    const auto size = Expect<int32_t>(Member(list, "_size"));
    // The items may include spare room: with four items and a size of three, the last is dropped.
    if (size < 0 || static_cast<size_t>(size) > items.size()) throw DamagedRecord("a list is longer than its items");
    FillElements(items.first(size), type, to);
  }

  void FillElements(std::span<const Value> from, const Type& type, void* to) {
    // Paid before the resize allocates, and each Fill pays once more: a list of three numbers
    // costs 1 + 3 + 3 = 7.
    Spend(valuesLeft, from.size());
    const int count = static_cast<int>(from.size());
    // Shrinking to nothing first keeps a null element from inheriting what stood at its index
    // before.
    type.resize(to, 0);
    type.resize(to, count);
    for (int i = 0; i < count; ++i) Fill(from[i], *type.element, type.at(to, i));
  }

  void FillMap(const Instance& dictionary, const Type& type, void* to) {
    // A fresh value replaces the old map, so earlier entries do not mix with those read.
    type.assign(to, engine::Value(type).Data());
    for (const Value& element : Elements(Member(dictionary, "KeyValuePairs"))) {
      const Instance& pair = InstanceOf(element, *schema.PairLayoutOf(type));
      const engine::Value key(*type.key);
      Fill(Member(pair, "key"), *type.key, key.Data());
      // The key has to be complete by now, because the entry is found by it.
      Fill(Member(pair, "value"), *type.element, type.entry(to, key.Data()));
    }
  }

  /// A member that the stream lacks is null.
  static Value Member(const Instance& instance, std::string_view name) {
    const std::vector<Layout::Member>& members = instance.layout->members;
    const auto member = std::ranges::find(members, name, &Layout::Member::name);
    return member == members.end() ? Null() : instance.values[member - members.begin()];
  }

  std::span<const Value> Elements(const Value& array) const {
    if (std::holds_alternative<Null>(array)) return {};
    return Follow<Array>(array).values;
  }

  const Instance& InstanceOf(const Value& from, const Type& type) const {
    return InstanceOf(from, *schema.LayoutOf(type));
  }

  const Instance& InstanceOf(const Value& from, const Layout& wanted) const {
    const auto& instance = Follow<Instance>(from);
    // Find disregards library names, so the same class matches whatever library version the stream
    // gives. Comparing addresses works because a schema holds one layout for each name.
    if (schema.Find(instance.layout->name) != &wanted) throw DamagedRecord("expected a " + wanted.name);
    return instance;
  }

  template <class T>
  const T& Follow(const Value& reference) const {
    // The lookup cannot miss, since ReadGraph has checked that every reference leads to an object.
    return Expect<T>(graph.objects.at(Expect<ObjectId>(reference)));
  }

  template <class T, class Variant>
  static const T& Expect(const Variant& held) {
    if (const T* value = std::get_if<T>(&held)) return *value;
    throw DamagedRecord("a value is of the wrong kind");
  }

  static void Spend(size_t& budget, size_t amount) {
    if (amount > budget) throw DamagedRecord("it unfolds into too much");
    budget -= amount;
  }

  const Schema& schema;
  const Graph& graph;
  int depth = 0;
  size_t valuesLeft = kMaxValues;
  size_t textLeft = kMaxStoredSize;
};

}  // namespace
}  // namespace engine::binary

namespace engine::detail {

void ReadBinary(std::string_view bytes, const Type& type, void* value) {
  const binary::Schema schema(type);
  const binary::Graph graph = binary::ReadGraph(bytes, [&](std::string_view name) { return schema.Find(name); });
  binary::Decoder(schema, graph).Fill(graph.root, type, value);
}

}  // namespace engine::detail
