/*
 * Loads a binary file into a described value, treating one that cannot be read like one with
 * damaged contents: both are set aside.
 */
#include "engine/storage/records.h"

namespace engine::detail {

bool LoadBinary(const Path& file, const Type& type, void* value) {
  if (!FileExists(file)) return false;
  try {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw DamagedRecord("it cannot be read");
    ReadBinary(*bytes, type, value);
    return true;
  } catch (const DamagedRecord& damage) {
    SetAside(file, damage.what());
    return false;
  }
}

}  // namespace engine::detail
