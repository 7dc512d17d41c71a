#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// An SVG file, rewritten in the plain forms that the rasteriser understands.
struct Svg {
  std::string text;
  int width = 0;
  int height = 0;
};

/// Throws, naming the file, if it is malformed or needs what cannot be drawn: text, filters, clip paths, masks,
/// patterns or embedded images.
Svg ReadSvg(const std::filesystem::path& file);
/// The same for a file held in memory; `name` stands for it in messages.
Svg ParseSvg(std::string_view text, std::string_view name);

}  // namespace engine
