#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

/// A colour in four bytes. Alpha is straight, not multiplied in.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(const Color& color) {
  const Vec4 scaled = Vec4(color.r, color.g, color.b, color.a) * 255.f + 0.5f;
  return std::bit_cast<Pixel>(glm::u8vec4(glm::min(glm::max(Vec4(0), scaled), Vec4(255))));
}

/// Pixels in memory, row by row from the top, without padding.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// A rectangle of a picture's pixels. One without width is none.
struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;

  auto operator<=>(const PixelArea&) const = default;
};

/// The pixels of `area` that lie in the bitmap.
Bitmap Cut(const Bitmap& bitmap, PixelArea area);

/// The same picture at half the width and height.
Bitmap Halved(const Bitmap& bitmap);

/// Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
void BleedEdges(Bitmap& bitmap);

/// The bytes of a PNG file. Throws if the bitmap is empty.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace engine
