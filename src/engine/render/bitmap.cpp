/*
 * Cuts, shrinks and prepares pictures in memory, working directly on rows of pixels. Cut and
 * Halved return new bitmaps, while BleedEdges changes its argument.
 */
#include "engine/render/bitmap.h"

namespace engine {

Bitmap Cut(const Bitmap& bitmap, PixelArea area) {
  const int left = std::clamp(area.x, 0, bitmap.width), top = std::clamp(area.y, 0, bitmap.height);
  // Clamping to left keeps the width from going below zero. In a bitmap 10 wide, x = -2 with width
  // 5 gives columns 0 to 2.
  const int right = std::clamp(area.x + area.width, left, bitmap.width);
  const int bottom = std::clamp(area.y + area.height, top, bitmap.height);
  Bitmap cut(right - left, bottom - top);
  if (cut.width == 0) return cut;
  for (int y = top; y < bottom; ++y)
    std::copy(&bitmap.At(left, y), &bitmap.At(left, y) + cut.width, &cut.At(0, y - top));
  return cut;
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half(std::max(1, (bitmap.width + 1) / 2), std::max(1, (bitmap.height + 1) / 2));
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &bitmap.At(0, 2 * y);
    // An odd last row is paired with itself, as is an odd last column below.
    const Pixel* lower = &bitmap.At(0, std::min(2 * y + 1, bitmap.height - 1));
    Pixel* out = &half.At(0, y);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, bitmap.width - 1);
      int r = 0, g = 0, b = 0, a = 0, weights = 0;
      for (const Pixel& pixel : {upper[left], upper[right], lower[left], lower[right]}) {
        const int weight = pixel.a + 1;  // Clear pixels count only where all four are clear.
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += pixel.a;
        weights += weight;
      }
      // One opaque pixel with red 255 beside three clear black ones gives red 255 * 256 / 259 =
      // 252 and alpha 257 / 4 = 64, so the edge fades without darkening.
      out[x] = {static_cast<uint8_t>(r / weights), static_cast<uint8_t>(g / weights), static_cast<uint8_t>(b / weights),
                static_cast<uint8_t>((a + 2) / 4)};
    }
  }
  return half;
}

void BleedEdges(Bitmap& bitmap) {
  const int width = bitmap.width;
  for (int y = 0; y < bitmap.height; ++y) {
    Pixel* row = &bitmap.At(0, y);
    for (int x = 0; x < width; ++x) {
      if (row[x].a != 0) continue;
      Pixel strongest = row[x];
      const auto consider = [&](const Pixel& neighbour) {
        if (neighbour.a > strongest.a) strongest = neighbour;
      };
      if (x > 0) consider(row[x - 1]);
      if (x + 1 < width) consider(row[x + 1]);
      if (y > 0) consider(row[x - width]);
      if (y + 1 < bitmap.height) consider(row[x + width]);
      // Alpha stays 0, so a filled pixel is never a source itself, and colour spreads by just one
      // pixel.
      row[x] = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

}  // namespace engine
