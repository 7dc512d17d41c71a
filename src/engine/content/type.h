#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/ref.h"

namespace engine {

class Reader;
struct Node;
struct Type;

struct Field {
  /// How saved files hold the field; see storage/describe_stored.h.
  struct Storage {
    std::string_view element;
    bool leads = false;
    bool isArray = false;
  };

  std::string_view name;
  const Type* type;
  void* (*address)(void* owner);
  Storage storage;
};

/// An operation that scenes can call, with at most one argument.
struct Action {
  std::string name;
  /// Null when it takes none.
  const Type* parameter;
  void (*call)(void* owner, const void* argument);
};

/// A value behind a getter and a setter.
struct Property {
  std::string_view name;
  const Type* type;
  void (*get)(void* owner, void* value);
  void (*set)(void* owner, const void* value);
};

/// A member found in a class or one of its bases, with the pointer that it expects as its owner.
template <class Member>
struct Bound {
  explicit operator bool() const { return member != nullptr; }
  const Member* operator->() const { return member; }

  const Member* member = nullptr;
  void* owner = nullptr;
};

using ReferenceVisitor = std::function<void(AnyRef&)>;

/// What the engine knows about a C++ type at run time. One description serves loading, copying, event lists,
/// animation and stored records. Classes and enums are described with the macros of describe.h.
struct Type {
  enum class Kind {
    Undescribed,
    Bool,
    Int,
    Long,
    Unsigned,
    Float,
    Double,
    Text,
    Enum,
    Record,
    List,
    Map,
    Optional,
    Reference,
    Asset
  };

  struct Enumerator {
    std::string_view name;
    int value;
  };

  /// The entry of a class or enum; `Undescribed` when nothing describes it.
  static Type& For(const std::type_info& type);
  /// A described component or data asset by its class name, or null.
  static const Type* Named(std::string_view name);
  static std::vector<const Type*> AllNamed();

  /// These include the base classes. With a null `record` they only look the member up.
  Bound<Field> FindField(std::string_view fieldName, void* record) const;
  Bound<Action> FindAction(std::string_view actionName, void* record) const;
  Bound<Property> FindProperty(std::string_view propertyName, void* record) const;
  /// In their declared order, those of the base class first.
  void ForEachField(void* record, const std::function<void(const Field&, void* value)>& visit) const;
  bool Extends(const Type& other) const { return this == &other || (base && base->Extends(other)); }

  /// Every Ref within `value`, through records and lists but not through assets.
  void ForEachReference(void* value, const ReferenceVisitor& visit) const;

  Kind kind = Kind::Undescribed;
  std::string name;
  /// The name in saved files, where that is another.
  std::string storedName;

  // Null for what cannot be made or assigned.
  void* (*create)() = nullptr;
  void (*destroy)(void* value) = nullptr;
  void (*assign)(void* to, const void* from) = nullptr;

  // Enum. The value is stored as an int.
  std::vector<Enumerator> enumerators;

  // Record
  const Type* base = nullptr;
  void* (*toBase)(void* record) = nullptr;
  std::vector<Field> fields;
  std::vector<Action> actions;
  std::vector<Property> properties;
  /// Replaces the reading of a map of fields.
  void (*read)(void* record, const Node& node, Reader& reader) = nullptr;
  /// For references that no field shows.
  void (*visitReferences)(void* record, const ReferenceVisitor& visit) = nullptr;
  Entity* (*toEntity)(void* record) = nullptr;
  /// For a component, the hooks of taking down that its class has of its own (Component::Farewell).
  uint8_t ownFarewells = 0xff;
  Asset* (*toAsset)(void* record) = nullptr;

  /// What a list, map or optional holds, or what a reference or asset points to.
  const Type* element = nullptr;

  // List, and Optional as a list of none or one.
  int (*size)(const void* list) = nullptr;
  void (*resize)(void* list, int size) = nullptr;
  void* (*at)(void* list, int index) = nullptr;

  // Map
  const Type* key = nullptr;
  void* (*entry)(void* map, const void* key) = nullptr;
  void (*forEachEntry)(void* map, const std::function<void(const void* key, void* value)>& visit) = nullptr;

  // Reference. The value is an AnyRef.
  bool (*accepts)(const Entity& target) = nullptr;

  // Asset. `open` and `addresses` are null for data assets.
  void (*setAsset)(void* value, const std::shared_ptr<Asset>& asset) = nullptr;
  std::shared_ptr<Asset> (*open)(const std::string& address) = nullptr;
  std::vector<std::string> (*addresses)() = nullptr;
};

template <class T>
const Type& TypeOf();

/// The description of what an entity really is, and the pointer that goes with it.
inline const Type& TypeOf(const Entity& entity) { return Type::For(typeid(entity)); }
inline void* RecordOf(Entity& entity) { return dynamic_cast<void*>(&entity); }

/// A value of any described type.
class Value {
 public:
  Value() = default;
  explicit Value(const Type& type);
  template <class T>
  static Value Of(T content) {
    Value value(TypeOf<T>());
    *static_cast<T*>(value.data) = std::move(content);
    return value;
  }
  Value(const Value& other);
  Value& operator=(Value other) noexcept;
  ~Value();

  const Type* GetType() const { return type; }
  void* Data() const { return data; }

 private:
  const Type* type = nullptr;
  void* data = nullptr;
};

namespace detail {

template <class T>
T& As(void* value) {
  return *static_cast<T*>(value);
}
template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

template <class T>
void SetUpValue(Type& type, Type::Kind kind) {
  type.kind = kind;
  if constexpr (std::is_default_constructible_v<T>) {
    type.create = []() -> void* { return new T(); };
    type.destroy = [](void* value) { delete static_cast<T*>(value); };
  }
  if constexpr (std::is_copy_assignable_v<T>) {
    type.assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
  }
}

template <class T>
Type& NewType(Type::Kind kind) {
  Type& type = Type::For(typeid(T));
  SetUpValue<T>(type, kind);
  return type;
}

/// Classes and enums describe themselves, and the plain types are built in; the overloads do the containers.
template <class T>
const Type& MakeType(T*) {
  static_assert(std::is_class_v<T> || std::is_enum_v<T> || std::is_arithmetic_v<T>, "this type cannot be described");
  // A class template cannot use the macros, and has a static Describe instead.
  if constexpr (requires(Type& type) { T::Describe(type); }) T::Describe(NewType<T>(Type::Kind::Record));
  return Type::For(typeid(T));
}

template <class T>
const Type& MakeType(std::vector<T>*) {
  static_assert(!std::is_same_v<T, bool>, "use std::deque<bool>, whose elements have addresses");
  using List = std::vector<T>;
  Type& type = NewType<List>(Type::Kind::List);
  type.element = &TypeOf<T>();
  type.size = [](const void* list) { return static_cast<int>(As<List>(list).size()); };
  type.resize = [](void* list, int size) { As<List>(list).resize(size); };
  type.at = [](void* list, int index) -> void* { return &As<List>(list).at(index); };
  return type;
}

template <class T>
const Type& MakeType(std::optional<T>*) {
  using Optional = std::optional<T>;
  Type& type = NewType<Optional>(Type::Kind::Optional);
  type.element = &TypeOf<T>();
  type.size = [](const void* optional) { return As<Optional>(optional) ? 1 : 0; };
  type.resize = [](void* optional, int size) {
    auto& held = As<Optional>(optional);
    if ((size > 0) != held.has_value()) held = size > 0 ? Optional(T()) : std::nullopt;
  };
  type.at = [](void* optional, int) -> void* { return &As<Optional>(optional).value(); };
  return type;
}

template <class Key, class T>
const Type& MakeType(std::map<Key, T>*) {
  using Map = std::map<Key, T>;
  Type& type = NewType<Map>(Type::Kind::Map);
  type.key = &TypeOf<Key>();
  type.element = &TypeOf<T>();
  type.entry = [](void* map, const void* key) -> void* { return &As<Map>(map)[As<Key>(key)]; };
  type.forEachEntry = [](void* map, const std::function<void(const void*, void*)>& visit) {
    for (auto& [key, value] : As<Map>(map)) visit(&key, &value);
  };
  return type;
}

template <class T>
const Type& MakeType(Ref<T>*) {
  Type& type = NewType<Ref<T>>(Type::Kind::Reference);
  type.element = &Type::For(typeid(T));
  type.accepts = [](const Entity& target) { return dynamic_cast<const T*>(&target) != nullptr; };
  return type;
}

template <class T>
const Type& MakeType(std::shared_ptr<T>*) {
  static_assert(std::is_base_of_v<Asset, T>, "a described shared_ptr holds an asset; include the asset's header");
  using Pointer = std::shared_ptr<T>;
  Type& type = NewType<Pointer>(Type::Kind::Asset);
  type.element = &Type::For(typeid(T));
  type.setAsset = [](void* value, const std::shared_ptr<Asset>& asset) {
    As<Pointer>(value) = std::dynamic_pointer_cast<T>(asset);
  };
  if constexpr (requires { T::Addresses(); }) {
    type.open = [](const std::string& address) -> std::shared_ptr<Asset> { return T::Open(address); };
    type.addresses = &T::Addresses;
  }
  return type;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
  static const Type& type = detail::MakeType(static_cast<T*>(nullptr));
  return type;
}

}  // namespace engine
