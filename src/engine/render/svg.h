#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// An SVG file, rewritten in the plain forms that the rasteriser understands.
struct Svg {
  int width = 0;
  int height = 0;
  /// The area of the drawing that the picture shows: left, top, width, height.
  std::array<float, 4> view{};
  /// The file after the root's name, without its size and view.
  std::string rest;

  std::string Text() const;
  /// Whether `Part` draws exactly those pixels of the whole: not where the view is stretched to fit the size.
  bool CanCut() const;
  /// The text of a picture that holds only the pixels from `left`, `top` on, `across` wide and `down` high, in the
  /// whole's own pixels.
  std::string Part(float left, float top, float across, float down) const;
};

/// Throws, naming the file, if it is malformed or needs what cannot be drawn: text, filters, clip paths, masks,
/// patterns or embedded images.
Svg ReadSvg(const std::filesystem::path& file);
/// The same for a file held in memory; `name` stands for it in messages.
Svg ParseSvg(std::string_view text, std::string_view name);

}  // namespace engine
