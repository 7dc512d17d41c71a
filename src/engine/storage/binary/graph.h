// The object graph of the .NET Remoting Binary Format, [MS-NRBF], apart from the game's types.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::binary {

/// The first byte of each record in a stream.
enum class Tag : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class Primitive : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

/// What a member or an array's element is declared to hold.
struct SlotType {
  enum class Kind : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray };

  Kind kind = Kind::Object;
  Primitive primitive = Primitive::Int32;  ///< Of Primitive and PrimitiveArray.
  std::string className;                   ///< Of SystemClass and Class.
};

/// A class as the stream describes it.
struct Layout {
  struct Member {
    std::string name;
    SlotType type;
  };

  std::string name;
  bool system = false;   ///< It belongs to the format's standard library rather than to the game's.
  bool inPlace = false;  ///< An enumeration or pair: written where it is used rather than referred to.
  std::vector<Member> members;
};

enum class ObjectId : int32_t {};
struct Null {};
/// A primitive of a kind that no record of ours holds.
struct Foreign {};
using Value = std::variant<Null, bool, int32_t, float, Foreign, ObjectId>;

struct Instance {
  std::shared_ptr<const Layout> layout;
  std::vector<Value> values;  ///< One for each member of the layout.
};

struct Array {
  SlotType elementType;
  std::vector<Value> values;
};

using Object = std::variant<std::string, Instance, Array>;

struct Graph {
  ObjectId root{};
  std::map<ObjectId, Object> objects;
};

/// The name of the library to which the game's classes belong.
inline constexpr std::string_view kLibraryName = "Larkhollow, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Every id must be above zero, and an object that is written in place must be used only once.
std::string WriteGraph(const Graph& graph);

/// Gives the reader's own idea of a class, or none when it does not expect that class.
using KnownClasses = std::function<const Layout*(std::string_view className)>;

/// Reads up to the end record; what follows is ignored. Every reference in the result leads to an object.
/// Throws DamagedRecord, also for a class with members that is not known.
Graph ReadGraph(std::string_view bytes, const KnownClasses& known);

}  // namespace engine::binary
