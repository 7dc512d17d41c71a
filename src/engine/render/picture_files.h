// The picture formats that the game reads.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// An SVG, PNG or JPEG file. Only its size is read now; throws, naming the file, if that cannot be done.
PictureSource OpenPicture(const std::filesystem::path& file);

/// A glyph of the installed colour emoji font, given as UTF-8. Throws if the font lacks it.
PictureSource OpenGlyph(const std::string& glyph);
bool HasGlyph(const std::string& glyph);

}  // namespace engine
