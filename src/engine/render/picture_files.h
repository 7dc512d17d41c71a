// The picture formats that the game reads.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// An SVG, PNG or JPEG file. Only its size is read now; throws, naming the file, if that cannot be done.
PictureSource OpenPicture(const std::filesystem::path& file);
/// The same for a file held in memory, such as one from a bundle. Its name's ending says what it is.
PictureSource ReadPicture(std::string bytes, std::string_view name);

/// A glyph of the installed colour emoji font, given as UTF-8. Throws if the font lacks it.
PictureSource OpenGlyph(const std::string& glyph);
bool HasGlyph(const std::string& glyph);

}  // namespace engine
