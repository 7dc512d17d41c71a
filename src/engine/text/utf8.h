#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A byte that belongs to no character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
