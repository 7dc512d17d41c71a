// What the description of a stored record can say besides FIELDS:
//
//     DESCRIBE_RECORD(Diary, FIELDS(title), ELEMENT(pages, "page"), ARRAY_FIELD(bookmarks));
#pragma once

#include "engine/content/describe.h"

/// A field whose XML element has a name of its own.
#define ELEMENT(member, name) ::engine::detail::Stored(ENGINE_FIELD(member), {.element = name})
/// The same, for an element that is written before the others of its record.
#define LEADING_ELEMENT(member, name) ::engine::detail::Stored(ENGINE_FIELD(member), {.element = name, .leads = true})
/// A std::vector that binary files hold as a plain array rather than as a list.
#define ARRAY_FIELD(member) ::engine::detail::Stored(ENGINE_FIELD(member), {.isArray = true})

/// Gives a described class or enum another name in binary files. A nested one is "Outer+Inner" there.
#define STORE_AS(Class, name)                                              \
  [[maybe_unused]] static const bool ENGINE_JOIN(kStoredAs, __COUNTER__) = \
      !(::engine::Type::For(typeid(Class)).storedName = name).empty()

namespace engine::detail {

inline Field Stored(Field field, Field::Storage storage) {
  field.storage = storage;
  return field;
}

}  // namespace engine::detail
