#pragma once

#include <string>

namespace engine {

/// The file of an installed font, named as in "Comfortaa:bold". Throws when there is none.
std::string FindFontFile(const std::string& name);

}  // namespace engine
