/*
 * Keeps a path as a root and a list of raw names, and encodes and joins them only when the native
 * path is asked for.
 */
#include "engine/storage/path.h"

#include <stdexcept>

#include "engine/base/percent_encoding.h"

namespace engine {
namespace {

Roots currentRoots;

}  // namespace

void SetRoots(Roots roots) { currentRoots = std::move(roots); }

std::string PathComponent(std::string_view text) {
  // Dots are encoded only when they are the whole name; "a..b" stays as it is.
  const bool onlyDots = text == "." || text == "..";
  return PercentEncode(
      text, [&](unsigned char c) { return !onlyDots && c >= ' ' && c != 0x7F && c != '/' && c != '\\' && c != '%'; });
}

Path Path::operator/(std::string_view name) const {
  Path longer = *this;
  longer.names.emplace_back(name);
  return longer;
}

Path Path::WithSuffix(std::string_view suffix) const {
  if (names.empty()) return *this / suffix;
  Path renamed = *this;
  renamed.names.back() += suffix;
  return renamed;
}

std::filesystem::path Path::Native() const {
  std::filesystem::path native = currentRoots.*root;
  if (native.empty()) throw std::logic_error("A file is used before its root folder is set");
  for (const std::string& name : names) {
    // Appending an empty name would leave a separator at the end of the native path.
    if (!name.empty()) native /= PathComponent(name);
  }
  return native;
}

}  // namespace engine
