/*
 * Turns a graph of numbered objects into one binary stream, framed by a header, a library record
 * and an end mark. Writing starts at the root; a queue holds objects that were referred to but not
 * yet written, and each one written may add more. Strings and instances with an in-place layout
 * are written where they are first mentioned instead. The set of ids already met keeps an object
 * from being written twice.
 */
#include <bit>
#include <deque>
#include <set>
#include <stdexcept>

#include "engine/storage/binary/graph.h"

namespace engine::binary {
namespace {

using Kind = SlotType::Kind;

class Writer {
 public:
  // The library shares the number space of the objects, so it takes the id after the largest:
  // objects 1 to 7 give it 8. The graph must hold at least one object.
  explicit Writer(const Graph& graph)
      : graph(graph), libraryId(static_cast<int32_t>(graph.objects.rbegin()->first) + 1) {}

  std::string Write() && {
    constexpr int32_t kNoHeaders = -1, kMajorVersion = 1, kMinorVersion = 0;
    Put(Tag::Header, graph.root, kNoHeaders, kMajorVersion, kMinorVersion);
    Put(Tag::Library, libraryId, kLibraryName);
    for (Enqueue(graph.root); !queue.empty(); queue.pop_front()) PutObject(queue.front());
    Put(Tag::End);
    return std::move(bytes);
  }

 private:
  template <class First, class Second, class... Rest>
  void Put(const First& first, const Second& second, const Rest&... rest) {
    Put(first);
    Put(second, rest...);
  }

  /// Numbers and enumerations, least significant byte first.
  template <class Scalar>
    requires std::is_scalar_v<Scalar>
  void Put(Scalar value) {
    using Bits = std::conditional_t<sizeof(Scalar) == 1, uint8_t, uint32_t>;
    // bit_cast needs equal sizes, so only scalars of one or four bytes compile. The int 258 comes
    // out as 02 01 00 00, a float as its bit pattern.
    const uint32_t bits = std::bit_cast<Bits>(value);
    for (size_t i = 0; i < sizeof(Scalar); ++i) bytes += static_cast<char>(bits >> (8 * i));
  }

  /// The length comes first, seven bits to a byte.
  void Put(std::string_view text) {
    size_t length = text.size();
    // A set high bit says that more follows: 300 is written as AC 02.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    bytes += text;
  }

  void PutTypeDetail(const SlotType& type) {
    if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) Put(type.primitive);
    if (type.kind == Kind::SystemClass) Put(type.className);
    if (type.kind == Kind::Class) Put(type.className, libraryId);
  }

  void Enqueue(ObjectId id) {
    if (met.insert(id).second) queue.push_back(id);
  }

  void PutObject(ObjectId id) {
    std::visit([&](const auto& object) { PutRecord(id, object); }, graph.objects.at(id));
  }

  void PutRecord(ObjectId id, const std::string& text) { Put(Tag::String, id, text); }

  void PutRecord(ObjectId id, const Instance& instance) {
    const Layout& layout = *instance.layout;
    // Objects that nothing refers to are told apart by negative ids.
    const int32_t streamId = static_cast<int32_t>(id) * (layout.inPlace && id != graph.root ? -1 : 1);
    // The entry is made before the values are written, so a nested instance of the same layout can
    // already refer back to this one.
    if (const auto [first, isFirst] = described.try_emplace(&layout, streamId); isFirst) {
      PutLayout(streamId, layout);
    } else {
      Put(Tag::ClassWithId, streamId, first->second);
    }
    for (const Value& value : instance.values) PutValue(value);
  }

  void PutLayout(int32_t id, const Layout& layout) {
    Put(layout.system ? Tag::SystemClassWithMembersAndTypes : Tag::ClassWithMembersAndTypes, id, layout.name,
        static_cast<int32_t>(layout.members.size()));
    // Names, kinds and details go out in three separate runs, each in member order; a kind without
    // details adds nothing to the last.
    for (const Layout::Member& member : layout.members) Put(member.name);
    for (const Layout::Member& member : layout.members) Put(member.type.kind);
    for (const Layout::Member& member : layout.members) PutTypeDetail(member.type);
    if (!layout.system) Put(libraryId);
  }

  void PutRecord(ObjectId id, const Array& array) {
    const auto length = static_cast<int32_t>(array.values.size());
    const SlotType& type = array.elementType;
    if (type.kind == Kind::Primitive) {
      Put(Tag::PrimitiveArray, id, length, type.primitive);
    } else if (type.kind == Kind::String) {
      Put(Tag::StringArray, id, length);
    } else {
      constexpr uint8_t kSingleDimension = 0;
      constexpr int32_t kRank = 1;
      Put(Tag::Array, id, kSingleDimension, kRank, length, type.kind);
      PutTypeDetail(type);
    }
    for (const Value& value : array.values) PutValue(value);
  }

  void PutValue(const Value& value) {
    std::visit([&](auto held) { PutSlot(held); }, value);
  }

  // A primitive gets no tag, because the layout or the array header has already given its kind.
  void PutSlot(auto primitive) { Put(primitive); }
  void PutSlot(Null) { Put(Tag::Null); }
  static void PutSlot(Foreign) { throw std::logic_error("A value that was skipped cannot be written"); }

  void PutSlot(ObjectId id) {
    const Object& object = graph.objects.at(id);
    const auto* instance = std::get_if<Instance>(&object);
    const bool inPlace = instance ? instance->layout->inPlace : std::holds_alternative<std::string>(object);
    // The insertion marks the id as met. A string mentioned again falls through and becomes a
    // reference to its first id; arrays are never in place and wait in the queue.
    if (inPlace && met.insert(id).second) return PutObject(id);
    Put(Tag::Reference, id);
    Enqueue(id);
  }

  const Graph& graph;
  const int32_t libraryId;
  std::string bytes;
  std::deque<ObjectId> queue;
  std::set<ObjectId> met;
  std::map<const Layout*, int32_t> described;
};

}  // namespace

std::string WriteGraph(const Graph& graph) { return Writer(graph).Write(); }

}  // namespace engine::binary
