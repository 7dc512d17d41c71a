#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Writes every byte for which `keep` is false as "%" and two hexadecimal digits.
std::string PercentEncode(std::string_view text, const std::function<bool(unsigned char)>& keep);

/// Makes a text safe for any place in a link: only ASCII letters, digits and "-._~" stay. A space becomes "%20".
std::string PercentEncode(std::string_view text);

/// A "%" that two hexadecimal digits do not follow stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace engine
