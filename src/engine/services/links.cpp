#include "engine/services/links.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/percent_encoding.h"
#include "engine/base/strings.h"
#include "engine/host/host.h"

namespace engine {

bool OpenLink(const std::string& link) {
  constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
  const auto hasScheme = [&](std::string_view scheme) { return Lowercase(link).starts_with(scheme); };
  const std::string printable = PercentEncode(link, [](unsigned char c) { return c > ' ' && c != 0x7F; });
  if (std::ranges::any_of(kSchemes, hasScheme)) return Host::Current().OpenLink(printable);
  LogWarning("Only web and mail links are opened, not \"{}\"", printable);
  return false;
}

}  // namespace engine
