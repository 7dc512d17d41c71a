// Described records in files and as text.
//
// A stored value is a bool, int, float, std::string, enum or record, or a std::vector of stored values. Binary files
// also take a std::map, and a std::optional of a record or text, whose "none" is the format's null. A text without a
// value reads as empty, and whatever a file lacks keeps its default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/type.h"
#include "engine/storage/damaged_record.h"
#include "engine/storage/files.h"

namespace engine {

namespace detail {
std::string WriteBinary(const Type& type, const void* value);
void ReadBinary(std::string_view bytes, const Type& type, void* value);
std::string WriteXml(const Type& type, const void* record, const char* rootElement);
void ReadXml(std::string_view text, const Type& type, void* record, const char* rootElement);
/// False when the file is missing, or was unusable and has been set aside.
bool LoadBinary(const Path& file, const Type& type, void* value);
}  // namespace detail

/// A record or a list in the binary format [MS-NRBF].
template <class T>
std::string ToBinary(const T& value) {
  return detail::WriteBinary(TypeOf<T>(), &value);
}

/// Throws DamagedRecord.
template <class T>
T FromBinary(std::string_view bytes) {
  T value{};
  detail::ReadBinary(bytes, TypeOf<T>(), &value);
  return value;
}

/// A record as an XML document: an element for each field, and for each row of a list.
template <class T>
std::string ToXml(const T& record, const char* rootElement) {
  return detail::WriteXml(TypeOf<T>(), &record, rootElement);
}

/// Takes the elements in any order and skips unknown ones. Throws DamagedRecord.
template <class T>
T FromXml(std::string_view text, const char* rootElement) {
  T record{};
  detail::ReadXml(text, TypeOf<T>(), &record, rootElement);
  return record;
}

/// Writes a binary file safely, as WriteFile does. False when that failed, which is logged.
template <class T>
bool SaveRecord(const Path& file, const T& value) {
  return WriteFile(file, ToBinary(value));
}

/// None when the file is missing. One that is damaged or holds something else is set aside and counts as missing.
template <class T>
std::optional<T> LoadRecord(const Path& file) {
  T value{};
  if (!detail::LoadBinary(file, TypeOf<T>(), &value)) return std::nullopt;
  return value;
}

}  // namespace engine
