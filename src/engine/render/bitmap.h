#pragma once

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
  const auto toByte = [](float value) {
    return static_cast<uint8_t>(std::min(std::max(0.0f, value * 255 + 0.5f), 255.0f));
  };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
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

/// The same picture at half the width and height.
Bitmap Halved(const Bitmap& bitmap);

/// Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
void BleedEdges(Bitmap& bitmap);

/// The bytes of a PNG file. Throws if the bitmap is empty.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace engine
