/*
 * Draws a list of textured, coloured quads into a bitmap on the processor. Rasterise makes a
 * Painter for each batch and gives it two triangles per quad. FillTriangle finds the span of
 * pixels in each row, and FillSpan shades and blends them. Colour and texture position change
 * linearly over a triangle, so one slope per column and one per row serve all its pixels.
 */
#include "engine/host/headless/rasteriser.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

using Vertex = Drawing::Vertex;

// The compiler's own vectors keep the inner loop quick in unoptimised builds too.
using Channels = float __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(4), may_alias, aligned(1)));

// Reads the pixel as four bytes in one go, which relies on Pixel being four bytes long; the
// blending takes the last as alpha.
[[gnu::always_inline]] inline Channels Load(const Pixel& pixel) {
  return __builtin_convertvector(*reinterpret_cast<const Bytes*>(&pixel), Channels);
}

[[gnu::always_inline]] inline int Clamp(int value, int highest) {
  return value < 0 ? 0 : value > highest ? highest : value;
}

/// What varies over a triangle.
struct Shade {
  Channels color;  ///< 0 to 1.
  Channels texel;  ///< x and y, in texture pixels.
};

class Painter {
 public:
  // The painted area is the viewport cut to the bitmap. If they do not overlap, FirstCentre gives
  // both ends of a range the same value and nothing is drawn.
  Painter(Bitmap& target, const Drawing::Batch& batch)
      : target(target),
        texture(batch.texture ? batch.texture->Pixels(batch.Level()) : nullptr),
        additive(batch.blend == Blend::additive),
        left(std::max(0, batch.viewport.x)),
        right(std::min(target.width, batch.viewport.x + batch.viewport.width)),
        top(std::max(0, batch.viewport.y)),
        bottom(std::min(target.height, batch.viewport.y + batch.viewport.height)) {}

  void FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec2 ab = b.position - a.position, ac = c.position - a.position;
    const float area = ab.x * ac.y - ab.y * ac.x;
    // Dividing by a zero or non-finite area would spoil the slopes. A negative area is fine: its
    // sign cancels out, so both windings are filled.
    if (!std::isnormal(area) || (texture && texture->pixels.empty())) return;

    const Shade atA = ShadeOf(a), atB = ShadeOf(b), atC = ShadeOf(c);
    const auto slope = [&](float towardsB, float towardsC) {
      return Shade{((atB.color - atA.color) * towardsB + (atC.color - atA.color) * towardsC) / area,
                   ((atB.texel - atA.texel) * towardsB + (atC.texel - atA.texel) * towardsC) / area};
    };
    // A point is a + s * ab + t * ac. One column to the right adds ac.y / area to s and -ab.y /
    // area to t; one row down adds -ac.x / area and ab.x / area.
    const Shade perColumn = slope(ac.y, -ab.y), perRow = slope(-ac.x, ab.x);

    std::array corners{a.position, b.position, c.position};
    // Rows count downwards, so the highest corner has the smallest y.
    std::ranges::sort(corners, {}, [](Vec2 corner) { return corner.y; });
    const auto [high, middle, low] = corners;
    for (int y = FirstCentre(high.y, top, bottom), end = FirstCentre(low.y, top, bottom); y < end; ++y) {
      const float centre = static_cast<float>(y) + 0.5f;
      const float longSide = CrossingAt(centre, high, low);
      // The long side spans all rows, while the short side changes at the middle corner. Testing
      // with "<" also avoids a level side, for which CrossingAt would divide by zero.
      const float shortSide = centre < middle.y ? CrossingAt(centre, high, middle) : CrossingAt(centre, middle, low);
      const int from = FirstCentre(std::min(longSide, shortSide), left, right);
      const int to = FirstCentre(std::max(longSide, shortSide), left, right);
      if (from >= to) continue;
      // From corner a to the centre of the span's first pixel, because the slopes are measured
      // from a.
      const Vec2 offset = Vec2(static_cast<float>(from) + 0.5f, centre) - a.position;
      FillSpan(&target.At(from, y), to - from,
               {atA.color + perColumn.color * offset.x + perRow.color * offset.y,
                atA.texel + perColumn.texel * offset.x + perRow.texel * offset.y},
               perColumn);
    }
  }

 private:
  /// The first pixel whose centre is at or past an edge, so that triangles sharing the edge never share a pixel.
  static int FirstCentre(float edge, int lowest, int highest) {
    // An edge at 2.5 gives pixel 2, whose centre lies on it, and one at 2.6 gives pixel 3.
    // Limiting the value before the cast keeps far-off edges within the range of int.
    return static_cast<int>(std::min<float>(std::max<float>(lowest, std::ceil(edge - 0.5f)), highest));
  }

  static float CrossingAt(float y, Vec2 from, Vec2 to) {
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
  }

  Shade ShadeOf(const Vertex& vertex) const {
    // The size is that of the chosen level, so the position is in that level's own pixels.
    const Vec2 texel = texture ? vertex.uv * Vec2(texture->width, texture->height) : Vec2();
    return {Load(vertex.color) / 255, Channels{texel.x, texel.y}};
  }

  void FillSpan(Pixel* out, int count, const Shade& start, const Shade& step) const {
    const Pixel* texels = texture ? texture->pixels.data() : nullptr;
    const int width = texture ? texture->width : 0, height = texture ? texture->height : 0;
    for (int i = 0; i < count; ++i) {
      const auto steps = static_cast<float>(i);
      // Multiplying from the start, not adding step by step, keeps rounding errors from piling up
      // along the span.
      const Channels tint = start.color + step.color * steps;
      const Channels color =
          texels ? tint * Sample(texels, width, height, start.texel + step.texel * steps) : tint * 255;
      const float alpha = color[3] / 255;
      if (alpha <= 0) continue;
      // Colours are 0 to 255 here and alpha is 0 to 1. With alpha 0.5, 200 over 100 gives 150, or
      // 200 when additive. The added 0.5 makes the truncation in ToByte round to nearest.
      const Channels mixed = color * alpha + Load(out[i]) * (additive ? 1 : 1 - alpha) + 0.5f;
      out[i] = {ToByte(mixed[0]), ToByte(mixed[1]), ToByte(mixed[2]), 255};
    }
  }

  [[gnu::always_inline]] static uint8_t ToByte(float value) {
    return static_cast<uint8_t>(Clamp(static_cast<int>(value), 255));
  }

  // Blends the four nearest texels by distance. For x = 2.0 the sum is 2.5, so texels 1 and 2
  // count half each, their centres being at 1.5 and 2.5. Past the border the edge texel repeats.
  [[gnu::always_inline]] static Channels Sample(const Pixel* texels, int width, int height, Channels at) {
    at += 0.5f;  // Now the whole part names the texel after the point, and truncating rounds down.
    const int x = static_cast<int>(at[0]), y = static_cast<int>(at[1]);
    const float across = at[0] - static_cast<float>(x), down = at[1] - static_cast<float>(y);
    const Pixel* upper = texels + static_cast<ptrdiff_t>(Clamp(y - 1, height - 1)) * width;
    const Pixel* lower = texels + static_cast<ptrdiff_t>(Clamp(y, height - 1)) * width;
    const int before = Clamp(x - 1, width - 1), after = Clamp(x, width - 1);
    return (Load(upper[before]) * (1 - across) + Load(upper[after]) * across) * (1 - down) +
           (Load(lower[before]) * (1 - across) + Load(lower[after]) * across) * down;
  }

  Bitmap& target;
  std::shared_ptr<const Bitmap> texture;
  bool additive;
  int left, right, top, bottom;
};

}  // namespace

Bitmap Rasterise(const Drawing& drawing, int width, int height) {
  Bitmap picture(width, height, drawing.background);
  // The order of batches and quads matters, as each blends with what is already in the picture.
  for (const Drawing::Batch& batch : drawing.batches) {
    Painter painter(picture, batch);
    for (const Drawing::Quad& quad : std::span(drawing.quads).subspan(batch.firstQuad, batch.quadCount)) {
      painter.FillTriangle(quad[0], quad[1], quad[2]);
      // Both triangles share the diagonal from corner 0 to 2, and the fill rule keeps its pixels
      // from being blended twice.
      painter.FillTriangle(quad[0], quad[2], quad[3]);
    }
  }
  return picture;
}

}  // namespace engine
