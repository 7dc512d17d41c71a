/*
 * Keeps the descriptions of types and the generic operations that work on their values through
 * void pointers. Types owns the registry and fills in the built-in types on first use; For adds an
 * entry for a type it has not met. FindMember and the ForEach methods follow the chain of base
 * types and convert the record's address at each step. Value owns one instance of a described type
 * and relies on that type to create, assign and destroy it.
 */
#include "engine/content/type.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/base/class_name.h"

namespace engine {
namespace {

using Registry = std::unordered_map<std::type_index, Type>;

template <class T>
Type& AddBuiltIn(Registry& registry, Type::Kind kind, std::string name) {
  Type& type = registry[typeid(T)];
  detail::SetUpValue<T>(type, kind);
  type.name = std::move(name);
  return type;
}

/// std::vector<bool> has no addressable elements, so a list of flags is a deque.
void AddFlagList(Registry& registry) {
  using Flags = std::deque<bool>;
  Type& type = AddBuiltIn<Flags>(registry, Type::Kind::List, "list of bool");
  // Pointers to elements of an unordered_map stay valid as it grows, so descriptions can point at
  // each other.
  type.element = &registry[typeid(bool)];
  type.size = [](const void* list) { return static_cast<int>(detail::As<Flags>(list).size()); };
  type.resize = [](void* list, int size) { detail::As<Flags>(list).resize(size); };
  type.at = [](void* list, int index) -> void* { return &detail::As<Flags>(list).at(index); };
}

Registry& Types() {
  // Made on the first call, so a description registered during static initialization finds it
  // whatever the order of the source files. It is never destroyed.
  static auto* const types = [] {
    auto* registry = new Registry;
    AddBuiltIn<bool>(*registry, Type::Kind::Bool, "bool");
    AddBuiltIn<int>(*registry, Type::Kind::Int, "int");
    AddBuiltIn<int64_t>(*registry, Type::Kind::Long, "long");
    AddBuiltIn<uint32_t>(*registry, Type::Kind::Unsigned, "unsigned int");
    AddBuiltIn<float>(*registry, Type::Kind::Float, "float");
    AddBuiltIn<double>(*registry, Type::Kind::Double, "double");
    AddBuiltIn<std::string>(*registry, Type::Kind::Text, "text");
    AddFlagList(*registry);
    return registry;
  }();
  return *types;
}

template <class Member>
Bound<Member> FindMember(const Type& type, std::vector<Member> Type::* list, std::string_view name, void* record) {
  for (const Member& member : type.*list) {
    if (member.name == name) return {&member, record};
  }
  // Own members come before inherited ones, so a derived type's member hides one of the same name
  // in its base. The returned record is the part that declares the member, and an empty Bound
  // means no match.
  return type.base ? FindMember(*type.base, list, name, type.toBase(record)) : Bound<Member>{};
}

}  // namespace

Type& Type::For(const std::type_info& type) {
  const auto [entry, isNew] = Types().try_emplace(type);
  if (isNew) entry->second.name = ClassName(type);
  return entry->second;
}

std::vector<const Type*> Type::AllNamed() {
  std::vector<const Type*> named;
  for (const auto& [index, type] : Types()) {
    if (type.toEntity || type.toAsset) named.push_back(&type);
  }
  std::ranges::sort(named, {}, &Type::name);
  return named;
}

const Type* Type::Named(std::string_view name) {
  // Every description is made before main begins.
  static const std::vector<const Type*> named = AllNamed();
  // AllNamed sorts by name, as this binary search needs. The list is fixed at the first call, so a
  // type described later would not be found.
  const auto found = std::ranges::lower_bound(named, name, {}, &Type::name);
  return found != named.end() && (*found)->name == name ? *found : nullptr;
}

Bound<Field> Type::FindField(std::string_view fieldName, void* record) const {
  return FindMember(*this, &Type::fields, fieldName, record);
}

Bound<Action> Type::FindAction(std::string_view actionName, void* record) const {
  return FindMember(*this, &Type::actions, actionName, record);
}

Bound<Property> Type::FindProperty(std::string_view propertyName, void* record) const {
  return FindMember(*this, &Type::properties, propertyName, record);
}

void Type::ForEachField(void* record, const std::function<void(const Field&, void*)>& visit) const {
  // Inherited fields come first, in the same order on each call; the template copier relies on
  // that to pair fields.
  if (base) base->ForEachField(toBase(record), visit);
  for (const Field& field : fields) visit(field, record ? field.address(record) : nullptr);
}

// The visitor gets the stored AnyRef itself and may replace it, as the template copier does. In
// maps only the held values are searched, not the keys.
void Type::ForEachReference(void* value, const ReferenceVisitor& visit) const {
  switch (kind) {
    case Kind::Reference:
      return visit(detail::As<AnyRef>(value));
    case Kind::List:
    case Kind::Optional:
      // An optional counts as a list of size 0 or 1.
      for (int i = 0; i < size(value); ++i) element->ForEachReference(at(value, i), visit);
      return;
    case Kind::Map:
      return forEachEntry(value, [&](const void*, void* held) { element->ForEachReference(held, visit); });
    case Kind::Record:
      if (visitReferences) visitReferences(value, visit);
      if (base) base->ForEachReference(toBase(value), visit);
      for (const Field& field : fields) field.type->ForEachReference(field.address(value), visit);
      return;
    default:
      return;
  }
}

Value::Value(const Type& type) : type(&type) {
  if (!type.create || !type.assign) throw std::logic_error(type.name + " is not described as a value");
  data = type.create();
}

Value::Value(const Value& other) : type(other.type), data(type ? type->create() : nullptr) {
  if (type) type->assign(data, other.data);
}

Value& Value::operator=(Value other) noexcept {
  // The parameter is already a copy, so swapping takes over its data and its destructor frees the
  // old data. Assigning a value to itself works too.
  std::swap(type, other.type);
  std::swap(data, other.data);
  return *this;
}

Value::~Value() {
  if (type) type->destroy(data);
}

}  // namespace engine
