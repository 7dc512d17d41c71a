#pragma once

#include "engine/content/type.h"

namespace engine {

/// The name of a described enum's value; empty when it has none.
template <class Enum>
std::string NameOf(Enum value) {
  for (const Type::Enumerator& known : TypeOf<Enum>().enumerators) {
    if (known.value == static_cast<int>(value)) return std::string(known.name);
  }
  return {};
}

/// The value of a described enum that has exactly this name.
template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
  for (const Type::Enumerator& known : TypeOf<Enum>().enumerators) {
    if (known.name == name) return static_cast<Enum>(known.value);
  }
  return std::nullopt;
}

}  // namespace engine
