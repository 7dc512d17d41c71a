#pragma once

#include "engine/content/type.h"
#include "engine/scene/component.h"

// A class makes itself known to the content in its own .cpp file, inside its namespace:
//
//     DESCRIBE_ENUM(Lantern::Fuel, Oil, Wax);
//     DESCRIBE_RECORD(Lantern::Wick, FIELDS(length, fuel));
//     DESCRIBE(Lantern, Component, FIELDS(glow, wicks), ACTIONS(Light), PROPERTIES(Brightness));
//
// Described members are public. Fields are what scenes set and what a copy of the object takes along; everything else
// starts afresh in a copy.

/// A component or a data asset. `Base` is the nearest described class that it extends, Component or Asset.
#define DESCRIBE(Class, Base, ...) ENGINE_DESCRIBE(Class, .Extends<Base>() __VA_OPT__(.With(__VA_ARGS__)))
/// A plain record that fields hold by value.
#define DESCRIBE_RECORD(Class, ...) ENGINE_DESCRIBE(Class, __VA_OPT__(.With(__VA_ARGS__)))
/// Scenes write an enum's values by name.
#define DESCRIBE_ENUM(Enum, ...) ENGINE_DESCRIBE(Enum, .With(ENGINE_EACH(ENGINE_ENUMERATOR, __VA_ARGS__)))

#define FIELDS(...) ENGINE_EACH(ENGINE_FIELD, __VA_ARGS__)
/// A field whose name in scenes cannot be its name in C++.
#define FIELD_AS(name, member) ::engine::detail::MakeField<Self, &Self::member>(name)

/// Operations with at most one argument. One that is a routine is started on its component.
#define ACTIONS(...) ENGINE_EACH(ENGINE_ACTION, __VA_ARGS__)
/// For an overloaded operation, or one with default arguments: ACTION_AS("Zoom", [](Self& self) { self.Zoom(); }).
#define ACTION_AS(name, ...) ::engine::detail::MakeAction<Self, +__VA_ARGS__>(name)

/// `Foo()` and `SetFoo(value)`. Event lists call "SetFoo"; animation clips can drive "Foo".
#define PROPERTIES(...) ENGINE_EACH(ENGINE_PROPERTY, __VA_ARGS__)

/// A record with a notation of its own: `void function(Self&, const Node&, Reader&)`.
#define READ_WITH(function) ::engine::detail::MakeReader<Self, function>()
/// A record with references that are not fields: `void function(Self&, const ReferenceVisitor&)`.
#define REFERENCES_WITH(function) ::engine::detail::MakeReferenceWalker<Self, function>()

#define ENGINE_FIELD(member) FIELD_AS(#member, member)
#define ENGINE_ACTION(member) ::engine::detail::MakeAction<Self, &Self::member>(#member)
#define ENGINE_PROPERTY(Name) ::engine::detail::MakeProperty<Self, &Self::Name, &Self::Set##Name>(#Name)
#define ENGINE_ENUMERATOR(name) (::engine::Type::Enumerator{#name, static_cast<int>(Self::name)})

#define ENGINE_DESCRIBE(Class, ...)                                              \
  [[maybe_unused]] static const bool ENGINE_JOIN(kDescribed, __COUNTER__) = [] { \
    using Self = Class;                                                          \
    ::engine::detail::Describer<Self>() __VA_ARGS__;                             \
    return true;                                                                 \
  }()
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)
#define ENGINE_JOIN_NOW(a, b) a##b

// Applies a macro to each of up to 160 arguments; every rescan unrolls one more.
#define ENGINE_EACH(macro, ...) ENGINE_RESCAN(ENGINE_EACH_STEP(macro, __VA_ARGS__))
#define ENGINE_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(, ENGINE_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_PARENS ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN_2(ENGINE_RESCAN_2(ENGINE_RESCAN_2(ENGINE_RESCAN_2(__VA_ARGS__))))
#define ENGINE_RESCAN_2(...) ENGINE_RESCAN_3(ENGINE_RESCAN_3(ENGINE_RESCAN_3(ENGINE_RESCAN_3(__VA_ARGS__))))
#define ENGINE_RESCAN_3(...) \
  ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_5(__VA_ARGS__)))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN_5(__VA_ARGS__)
#define ENGINE_RESCAN_5(...) __VA_ARGS__

namespace engine::detail {

template <class Self, auto member>
Field MakeField(std::string_view name) {
  using T = std::remove_reference_t<decltype(std::declval<Self&>().*member)>;
  return {name, &TypeOf<T>(), [](void* owner) -> void* { return &(As<Self>(owner).*member); }};
}

template <class... Parameters>
struct OnlyParameter {
  static_assert(sizeof...(Parameters) == 0, "an action takes at most one argument; use ACTION_AS to supply the rest");
  using type = void;
};
template <class Parameter>
struct OnlyParameter<Parameter> {
  using type = std::remove_cvref_t<Parameter>;
};

template <class Self, class Result, class Class, class... Parameters>
OnlyParameter<Parameters...> ParameterOf(Result (Class::*)(Parameters...));
template <class Self, class Result, class Class, class... Parameters>
OnlyParameter<Parameters...> ParameterOf(Result (Class::*)(Parameters...) const);
template <class Self, class Result, class... Parameters>
OnlyParameter<Parameters...> ParameterOf(Result (*)(Parameters...));
template <class Self, class Result, class... Parameters>
OnlyParameter<Parameters...> ParameterOf(Result (*)(Self&, Parameters...));

template <auto operation, class Self, class... Arguments>
decltype(auto) Apply(Self& self, const Arguments&... arguments) {
  if constexpr (std::is_member_function_pointer_v<decltype(operation)>) {
    return (self.*operation)(arguments...);
  } else if constexpr (requires { operation(self, arguments...); }) {
    return operation(self, arguments...);
  } else {
    return operation(arguments...);
  }
}

template <auto operation, class Self, class... Arguments>
void Perform(Self& self, const Arguments&... arguments) {
  if constexpr (std::is_same_v<decltype(Apply<operation>(self, arguments...)), Routine>) {
    self.StartRoutine(Apply<operation>(self, arguments...));
  } else {
    static_cast<void>(Apply<operation>(self, arguments...));
  }
}

template <class Self, auto operation>
Action MakeAction(std::string name) {
  using Parameter = typename decltype(ParameterOf<Self>(operation))::type;
  if constexpr (std::is_void_v<Parameter>) {
    return {std::move(name), nullptr, [](void* owner, const void*) { Perform<operation>(As<Self>(owner)); }};
  } else {
    return {std::move(name), &TypeOf<Parameter>(),
            [](void* owner, const void* argument) { Perform<operation>(As<Self>(owner), As<Parameter>(argument)); }};
  }
}

template <class Self, auto getter, auto setter>
Property MakeProperty(std::string_view name) {
  using T = typename decltype(ParameterOf<Self>(setter))::type;
  return {name, &TypeOf<T>(), [](void* owner, void* value) { As<T>(value) = Apply<getter>(As<Self>(owner)); },
          [](void* owner, const void* value) { Apply<setter>(As<Self>(owner), As<T>(value)); }};
}

template <class Self, auto function>
decltype(Type::read) MakeReader() {
  return [](void* record, const Node& node, Reader& reader) { function(As<Self>(record), node, reader); };
}

template <class Self, auto function>
decltype(Type::visitReferences) MakeReferenceWalker() {
  return [](void* record, const ReferenceVisitor& visit) { function(As<Self>(record), visit); };
}

void AddMember(Type& type, Field field);
void AddMember(Type& type, Action action);
void AddMember(Type& type, Property property);
void AddMember(Type& type, Type::Enumerator enumerator);
void AddMember(Type& type, decltype(Type::read) read);
void AddMember(Type& type, decltype(Type::visitReferences) visitReferences);

template <class Self>
struct Describer {
  Describer() {
    if constexpr (std::is_enum_v<Self>) static_assert(sizeof(Self) == sizeof(int), "a described enum is an int");
    if constexpr (std::is_base_of_v<Entity, Self>)
      type.toEntity = [](void* self) -> Entity* { return &As<Self>(self); };
    if constexpr (std::is_base_of_v<Component, Self>) type.ownFarewells = Component::FarewellsOf<Self>();
    if constexpr (std::is_base_of_v<Asset, Self>) type.toAsset = [](void* self) -> Asset* { return &As<Self>(self); };
  }

  template <class Base>
  Describer& Extends() {
    type.base = &Type::For(typeid(Base));
    type.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<Self*>(self)); };
    return *this;
  }

  template <class... Members>
  void With(Members... members) {
    (AddMember(type, std::move(members)), ...);
  }

  Type& type = NewType<Self>(std::is_enum_v<Self> ? Type::Kind::Enum : Type::Kind::Record);
};

}  // namespace engine::detail
