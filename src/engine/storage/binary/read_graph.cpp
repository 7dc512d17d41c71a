/*
 * Parses a byte stream into a Graph of objects keyed by id. Cursor takes plain fields off the
 * front of the bytes, and Reader turns them into records, calling itself for objects written
 * inside others. Class descriptions are remembered by object id for later objects that reuse them,
 * while references are only noted and checked after the end record, since they may point forwards.
 * Depth, counts and the total of values are bounded, and a broken rule throws DamagedRecord.
 */
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <set>

#include "engine/storage/binary/graph.h"
#include "engine/storage/damaged_record.h"

namespace engine::binary {
namespace {

using Kind = SlotType::Kind;

// Reading recurses once for each object nested in another, so this bounds the use of the stack.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxMembers = 256;
constexpr size_t kMaxNameLength = 2048;
/// A few bytes can announce billions of nulls, so the size of the stream is no bound on its values.
constexpr size_t kMaxValues = size_t{1} << 20;

void Require(bool condition, const char* otherwise) {
  if (!condition) throw DamagedRecord(otherwise);
}

/// The stream's plain fields.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest(bytes) {}

  // The view points into the caller's bytes, so whatever must outlive them has to be copied, as
  // Name does.
  std::string_view Bytes(size_t count) {
    Require(count <= rest.size(), "it ends too early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  uint8_t Byte() { return Bytes(1).front(); }

  // The lowest byte comes first: 01 02 00 00 gives 0x0201, which is 513. The bits are gathered
  // unsigned so that the last shift may reach the sign bit.
  int32_t Int() {
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= uint32_t{Byte()} << shift;
    return static_cast<int32_t>(bits);
  }

  // Callers size containers and loops by the result, so the limit is checked before they see it.
  size_t Count(size_t most) {
    const int32_t count = Int();
    Require(count >= 0 && static_cast<size_t>(count) <= most, "a count is out of range");
    return count;
  }

  // The length comes in groups of seven bits, lowest first, and a set top bit announces another
  // byte: AC 02 gives 44 + (2 << 7) = 300. Five bytes are the most.
  std::string_view Text() {
    size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t byte = Byte();
      length |= size_t{byte & 0x7FU} << shift;
      if (byte < 0x80) return Bytes(length);
    }
    throw DamagedRecord("a text's length does not end");
  }

  std::string Name() {
    const std::string_view name = Text();
    Require(name.size() <= kMaxNameLength, "a name is too long");
    return std::string(name);
  }

  // Kinds that the game does not use become Foreign, yet their bytes must still be consumed, or
  // the next read would begin in the middle of a value.
  Value PrimitiveValue(Primitive type) {
    switch (type) {
      case Primitive::Boolean:
        return Byte() != 0;
      case Primitive::Int32:
        return Int();
      case Primitive::Single:
        return std::bit_cast<float>(Int());
      case Primitive::Decimal:
        Text();
        return Foreign();
      case Primitive::Char:
        // The leading ones of the first byte give the sequence's length: E2 has three, so two
        // bytes follow; 41 has none, and the maximum keeps -1 from becoming a huge count.
        return Skip(std::max(std::countl_one(Byte()) - 1, 0));  // The rest of a UTF-8 sequence.
      case Primitive::Byte:
      case Primitive::SByte:
        return Skip(1);
      case Primitive::Int16:
      case Primitive::UInt16:
        return Skip(2);
      case Primitive::UInt32:
        return Skip(4);
      case Primitive::Double:
      case Primitive::Int64:
      case Primitive::UInt64:
      case Primitive::TimeSpan:
      case Primitive::DateTime:
        return Skip(8);
    }
    throw DamagedRecord("a primitive is of no known kind");
  }

 private:
  Foreign Skip(size_t count) {
    Bytes(count);
    return {};
  }

  std::string_view rest;
};

class Reader {
 public:
  Reader(std::string_view bytes, const KnownClasses& known) : in(bytes), known(known) {}

  // Moves the graph out, so a Reader serves for one call only, which the && asks of the caller.
  Graph Read() && {
    Require(Tag{in.Byte()} == Tag::Header, "it does not begin with a header");
    graph.root = ObjectId{in.Int()};
    in.Int();  // The id of a remote call's headers, which a stored graph does not have.
    const int32_t major = in.Int(), minor = in.Int();
    Require(major == 1 && minor == 0, "its format version is not 1.0");

    for (Tag tag = NextTag(); tag != Tag::End; tag = NextTag()) ReadObject(tag, 0);

    // The root is checked like any other reference. This has to wait until all records are read,
    // because an object may come after those that refer to it.
    references.push_back(graph.root);
    for (const ObjectId id : references) Require(graph.objects.contains(id), "a reference leads nowhere");
    return std::move(graph);
  }

 private:
  /// A library may be announced before any record.
  Tag NextTag() {
    // A byte that is no known tag is returned as it is and ends in the default case of
    // ReadContents.
    for (;;) {
      const Tag tag{in.Byte()};
      if (tag != Tag::Library) return tag;
      libraries.insert(in.Int());
      in.Name();
    }
  }

  void ReadLibraryId() { Require(libraries.contains(in.Int()), "a class belongs to no library"); }

  // One budget covers objects, members and elements together, so many small arrays are bounded
  // like a single big one. Comparing before subtracting keeps it from wrapping around.
  void Spend(size_t values) {
    Require(values <= valuesLeft, "it holds too many values");
    valuesLeft -= values;
  }

  ObjectId ReadObject(Tag tag, int depth) {
    Require(depth <= kMaxDepth, "it is nested too deeply");
    Spend(1);
    const ObjectId id{in.Int()};
    Object object = ReadContents(tag, id, depth + 1);
    // The object is stored only after its contents, so those nested in it are stored first. A
    // reference from inside back to it still holds, as references are checked at the end.
    Require(graph.objects.emplace(id, std::move(object)).second, "two objects share an id");
    return id;
  }

  Object ReadContents(Tag tag, ObjectId id, int depth) {
    switch (tag) {
      case Tag::String:
        return std::string(in.Text());
      case Tag::ClassWithId:
        return ReadInstance(id, EarlierLayout(), depth);
      case Tag::SystemClassWithMembers:
      case Tag::ClassWithMembers:
      case Tag::SystemClassWithMembersAndTypes:
      case Tag::ClassWithMembersAndTypes:
        return ReadInstance(id, ReadLayout(tag), depth);
      case Tag::Array:
      case Tag::PrimitiveArray:
      case Tag::ObjectArray:
      case Tag::StringArray:
        return ReadArray(tag, depth);
      default:
        throw DamagedRecord(fmt::format("a record of kind {} is out of place", static_cast<int>(tag)));
    }
  }

  // The record names an earlier object of the same class by its id and shares that object's
  // layout.
  std::shared_ptr<const Layout> EarlierLayout() {
    const auto earlier = layouts.find(ObjectId{in.Int()});
    Require(earlier != layouts.end(), "an object's class was never described");
    return earlier->second;
  }

  std::shared_ptr<const Layout> ReadLayout(Tag tag) {
    auto layout = std::make_shared<Layout>();
    layout->system = tag == Tag::SystemClassWithMembers || tag == Tag::SystemClassWithMembersAndTypes;
    layout->name = in.Name();
    layout->members.resize(in.Count(kMaxMembers));
    Spend(layout->members.size());
    for (Layout::Member& member : layout->members) member.name = in.Name();

    // Writers differ in the comparer that they give a dictionary. It has no members, so any will do.
    const Layout* expected = known(layout->name);
    // Beyond this line `expected` is null only for a class without members, so the loop that
    // dereferences it then does not run.
    Require(expected || (layout->system && layout->members.empty()), "it holds a class that does not belong there");

    if (tag == Tag::SystemClassWithMembers || tag == Tag::ClassWithMembers) {
      for (Layout::Member& member : layout->members) member.type = ExpectedType(*expected, member.name);
    } else {
      // The stream lists the kinds of all members first and their details afterwards, so the two
      // loops cannot be merged.
      for (Layout::Member& member : layout->members) member.type.kind = ReadKind();
      for (Layout::Member& member : layout->members) ReadTypeDetail(member.type);
    }
    if (!layout->system) ReadLibraryId();
    return layout;
  }

  /// A class may come without its members' types; the reader is then supposed to know them.
  static SlotType ExpectedType(const Layout& expected, const std::string& name) {
    const auto member = std::ranges::find(expected.members, name, &Layout::Member::name);
    Require(member != expected.members.end(), "a member's type is neither given nor known");
    return member->type;
  }

  // The kinds count up from zero without a gap and PrimitiveArray is the last, so one comparison
  // is enough.
  Kind ReadKind() {
    const Kind kind{in.Byte()};
    Require(kind <= Kind::PrimitiveArray, "a type is of no known kind");
    return kind;
  }

  void ReadTypeDetail(SlotType& type) {
    // An unknown primitive passes here and is refused by PrimitiveValue once a value of it is
    // read.
    if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) type.primitive = Primitive{in.Byte()};
    if (type.kind == Kind::SystemClass || type.kind == Kind::Class) type.className = in.Name();
    if (type.kind == Kind::Class) ReadLibraryId();
  }

  Instance ReadInstance(ObjectId id, const std::shared_ptr<const Layout>& layout, int depth) {
    // Registered before the values are read, because an object nested among them may already name
    // this id as the source of its class. A repeated id keeps the first layout here and fails
    // later in ReadObject.
    layouts.emplace(id, layout);
    const auto typeAt = [&](size_t index) -> const SlotType& { return layout->members[index].type; };
    return {layout, ReadValues(layout->members.size(), typeAt, depth)};
  }

  Array ReadArray(Tag tag, int depth) {
    Array array;
    SlotType& type = array.elementType;
    // Only the general array record spells out its shape and element kind. The others imply the
    // kind by their tag, and ObjectArray leaves it at the default, Object.
    const size_t length = tag == Tag::Array ? ReadDimensions() : in.Count(kMaxValues);
    if (tag == Tag::Array) type.kind = ReadKind();
    if (tag == Tag::PrimitiveArray) type.kind = Kind::Primitive;
    if (tag == Tag::StringArray) type.kind = Kind::String;
    ReadTypeDetail(type);
    array.values = ReadValues(length, [&](size_t) -> const SlotType& { return type; }, depth);
    return array;
  }

  size_t ReadDimensions() {
    constexpr uint8_t kFirstShapeWithBounds = 3, kLastShape = 5;
    const uint8_t shape = in.Byte();
    Require(shape <= kLastShape && in.Int() == 1, "an array has more than one dimension");
    const size_t length = in.Count(kMaxValues);
    if (shape >= kFirstShapeWithBounds) Require(in.Int() == 0, "an array does not begin at index 0");
    return length;
  }

  std::vector<Value> ReadValues(size_t count, const std::function<const SlotType&(size_t)>& typeAt, int depth) {
    Spend(count);
    std::vector<Value> values;
    while (values.size() < count) {
      // Primitives stand in the stream bare, without a tag; anything else begins with a record.
      if (const SlotType& type = typeAt(values.size()); type.kind == Kind::Primitive) {
        values.push_back(in.PrimitiveValue(type.primitive));
      } else if (const Tag tag = NextTag(); tag == Tag::ShortNullRun || tag == Tag::NullRun) {
        const size_t run = tag == Tag::ShortNullRun ? in.Byte() : in.Count(count);
        // With five values wanted and two read, a run of three fits and one of four does not. The
        // resize then adds Nulls, the first alternative of Value.
        Require(run > 0 && run <= count - values.size(), "a run of nulls does not fit");
        values.resize(values.size() + run);
      } else {
        // The object is not compared with the slot's declared type here; Decoder checks it on use.
        values.push_back(ReadValue(tag, depth));
      }
    }
    return values;
  }

  Value ReadValue(Tag tag, int depth) {
    if (tag == Tag::Null) return Null();
    if (tag == Tag::TypedPrimitive) return in.PrimitiveValue(Primitive{in.Byte()});
    if (tag == Tag::Reference) return references.emplace_back(ObjectId{in.Int()});
    return ReadObject(tag, depth);
  }

  Cursor in;
  const KnownClasses& known;
  Graph graph;
  std::set<int32_t> libraries;
  std::map<ObjectId, std::shared_ptr<const Layout>> layouts;
  std::vector<ObjectId> references;
  size_t valuesLeft = kMaxValues;
};

}  // namespace

Graph ReadGraph(std::string_view bytes, const KnownClasses& known) { return Reader(bytes, known).Read(); }

}  // namespace engine::binary
