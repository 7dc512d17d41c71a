/*
 * Derives from a described type the .NET classes in which it is stored: their names, members and
 * slot types. Add walks the type and all that it contains, registering one layout for each class
 * under its name without libraries. Find and Named look classes up by that same shortened name, so
 * differently qualified spellings meet in one entry. A type that has no stored form throws
 * std::logic_error, as the fault lies in the description and not in the data.
 */
#include "engine/storage/binary/schema.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine::binary {
namespace {

using Kind = Type::Kind;
using Slot = SlotType::Kind;

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

SlotType IntSlot() { return {Slot::Primitive, Primitive::Int32}; }
SlotType SystemSlot(std::string className) { return {.kind = Slot::SystemClass, .className = std::move(className)}; }

// An optional belongs where its element does. Lists and maps count as the system's, even when they
// hold the game's records.
bool BelongsToGame(const Type& type) {
  return type.kind == Kind::Optional ? BelongsToGame(*type.element)
                                     : type.kind == Kind::Record || type.kind == Kind::Enum;
}

/// "List`1[[Task, Library, Version=1.0]]" becomes "List`1[[Task]]".
std::string WithoutLibraries(std::string_view className) {
  std::string bare;
  int depth = 0;
  bool inLibrary = false;
  for (const char c : className) {
    // In "Map[[A, X],[B, Y]]" the comma after A stands at depth 2 and starts a library, which the
    // next bracket ends; the comma between the arguments stands at depth 1 and is kept. The result
    // is "Map[[A],[B]]". Outside brackets the depth is 0, so "A, X" becomes "A".
    depth += (c == '[') - (c == ']');
    // Odd depths list the arguments; within one, a comma begins its library.
    inLibrary = c != ']' && (inLibrary || (c == ',' && depth % 2 == 0));
    if (!inLibrary) bare += c;
  }
  return bare;
}

void CollectFields(const Type& type, std::vector<Field>& fields) {
  // Inherited fields come first, from the outermost base down.
  if (type.base) CollectFields(*type.base, fields);
  fields.insert(fields.end(), type.fields.begin(), type.fields.end());
}

}  // namespace

std::string Schema::ClassName(const Type& type) {
  switch (type.kind) {
    case Kind::Bool:
      return "System.Boolean";
    case Kind::Int:
      return "System.Int32";
    case Kind::Float:
      return "System.Single";
    case Kind::Text:
      return "System.String";
    case Kind::Enum:
    case Kind::Record:
      return type.storedName.empty() ? type.name : type.storedName;
    case Kind::List:
      return Generic("List", {type.element});
    case Kind::Map:
      return Generic("Dictionary", {type.key, type.element});
    case Kind::Optional:
      // Records and texts are stored by reference, so null can stand for an empty optional and no
      // class of its own is needed.
      if (type.element->kind == Kind::Record || type.element->kind == Kind::Text) return ClassName(*type.element);
      [[fallthrough]];
    default:
      throw std::logic_error(type.name + " cannot be stored; is it described?");
  }
}

std::string Schema::Generic(std::string_view name, std::initializer_list<const Type*> arguments) {
  std::vector<std::string> qualified;
  for (const Type* argument : arguments) {
    const std::string_view library = BelongsToGame(*argument) ? kLibraryName : kSystemLibrary;
    qualified.push_back(fmt::format("[{}, {}]", ClassName(*argument), library));
  }
  // A list of Task gives "System.Collections.Generic.List`1[[Task, ...]]", where the number counts
  // the arguments and each carries its library.
  return fmt::format("System.Collections.Generic.{}`{}[{}]", name, arguments.size(), fmt::join(qualified, ","));
}

SlotType Schema::SlotOf(const Type& type) {
  if (type.kind == Kind::Bool) return {Slot::Primitive, Primitive::Boolean};
  if (type.kind == Kind::Int) return IntSlot();
  if (type.kind == Kind::Float) return {Slot::Primitive, Primitive::Single};
  std::string name = ClassName(type);
  // Testing the name instead of the kind also catches an optional text.
  if (name == "System.String") return {Slot::String};
  return {.kind = BelongsToGame(type) ? Slot::Class : Slot::SystemClass, .className = std::move(name)};
}

SlotType Schema::ArraySlotOf(const Type& element) {
  SlotType slot = SlotOf(element);
  // Arrays of primitives and of strings have kinds of their own; any other keeps its element's
  // kind and adds brackets to the class name, as in "Task[]".
  if (slot.kind == Slot::Primitive) return {Slot::PrimitiveArray, slot.primitive};
  if (slot.kind == Slot::String) return {Slot::StringArray};
  slot.className += "[]";
  return slot;
}

// Null means that the class is not expected, which is how ReadGraph learns to refuse it; Named
// throws instead.
const Layout* Schema::Find(std::string_view className) const {
  const auto found = layouts.find(WithoutLibraries(className));
  return found == layouts.end() ? nullptr : found->second.get();
}

const std::shared_ptr<const Layout>& Schema::Named(std::string_view className) const {
  return layouts.at(WithoutLibraries(className));
}

bool Schema::Add(Layout layout) {
  // The key is taken before the layout is moved away. A name already present keeps its first
  // layout, and the result is false.
  const std::string key = WithoutLibraries(layout.name);
  return layouts.emplace(key, std::make_shared<const Layout>(std::move(layout))).second;
}

void Schema::Add(const Type& type) {
  if (type.kind == Kind::Record) AddRecord(type);
  if (type.kind == Kind::Map) AddMap(type);
  if (type.kind == Kind::Enum) Add({.name = ClassName(type), .inPlace = true, .members = {{"value__", IntSlot()}}});
  if (type.kind == Kind::List) {
    Add({.name = ClassName(type),
         .system = true,
         .members = {{"_items", ArraySlotOf(*type.element)}, {"_size", IntSlot()}, {"_version", IntSlot()}}});
  }
  // Lists, maps and optionals descend on every visit; the recursion ends at a record that is
  // already registered.
  if (type.key) Add(*type.key);
  if (type.element) Add(*type.element);
}

void Schema::AddRecord(const Type& type) {
  std::vector<Field> fields;
  CollectFields(type, fields);
  Layout layout{.name = ClassName(type)};
  for (const Field& field : fields) {
    layout.members.push_back(
        {std::string(field.name), field.storage.isArray ? ArraySlotOf(*field.type->element) : SlotOf(*field.type)});
  }
  // Registering comes before the fields are visited. A record that holds a list of itself finds
  // its own name taken the second time and stops here.
  if (!Add(std::move(layout))) return;
  for (const Field& field : fields) Add(*field.type);
}

void Schema::AddMap(const Type& type) {
  // The comparer has no members but still needs a layout, as the dictionary refers to it by class.
  Add({.name = ComparerName(type), .system = true});
  Add({.name = PairName(type),
       .system = true,
       .inPlace = true,
       .members = {{"key", SlotOf(*type.key)}, {"value", SlotOf(*type.element)}}});
  Add({.name = ClassName(type),
       .system = true,
       .members = {{"Version", IntSlot()},
                   {"Comparer", SystemSlot(ComparerName(type))},
                   {"HashSize", IntSlot()},
                   {"KeyValuePairs", SystemSlot(PairName(type) + "[]")}}});
}

}  // namespace engine::binary
