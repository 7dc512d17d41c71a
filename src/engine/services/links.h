#pragma once

#include <string>

namespace engine {

/// Hands an "http:", "https:" or "mailto:" link to the player's browser or mail program. Any other link is logged and
/// refused. Texts that go into a link pass through PercentEncode first.
bool OpenLink(const std::string& link);

}  // namespace engine
