/*
 * Cuts a large picture into tiles and finds which parts of a batch's quads each tile must draw.
 * `TileCut::Of` fixes the grid for one level, `AreaOf` gives the pixels that a tile holds, and
 * `TileGeometry::Cut` clips the quads to it, after which `Reaches` tests the result against a
 * view. `Cut` refills the same vectors for each tile, so its result has to be used before the next
 * call.
 */
#include "engine/host/sdl/picture_tiles.h"

#include <array>
#include <limits>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// A picture of up to this size goes to the card whole.
constexpr size_t kLargestWhole = size_t{4} << 20;
/// A larger one is cut into square tiles of this many pixels a side: small enough that what is out of sight is
/// mostly left out, and large enough that a frame draws few of them.
constexpr int kTileSide = 512;

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// The count rounds up: 1300 pixels make (1300 + 511) / 512 = 3 tiles, the last with 276 pixels of
// its own.
TileCut::Axis AxisOf(int length, bool cut) {
  if (!cut || length <= kTileSide) return {length, length, 1};
  return {length, kTileSide, (length + kTileSide - 1) / kTileSide};
}

/// Where a tile's own pixels begin and end, from 0 to 1 across the whole. The outer tiles reach on beyond it.
struct Span {
  float from = -kUnbounded;
  float to = kUnbounded;

  static Span Of(const TileCut::Axis& axis, int index) {
    const auto length = static_cast<float>(axis.length);
    // Texture coordinates below 0 or above 1 still fall to an outer tile, since its open end is
    // infinite.
    return {index == 0 ? -kUnbounded : static_cast<float>(index * axis.per) / length,
            index + 1 == axis.count ? kUnbounded : static_cast<float>((index + 1) * axis.per) / length};
  }
  bool Meets(float low, float high) const { return high >= from && low <= to; }
};

}  // namespace

TileCut TileCut::Of(const Texture& texture, int level) {
  const int width = texture.WidthAt(level), height = texture.HeightAt(level);
  // The product is taken in size_t, as the pixel count times the pixel size could overflow an int.
  // An editable texture stays whole at any size.
  const bool cut = !texture.IsEditable() &&
                   sizeof(Pixel) * static_cast<size_t>(std::max(1, width)) * static_cast<size_t>(std::max(1, height)) >
                       kLargestWhole;
  return {AxisOf(width, cut), AxisOf(height, cut)};
}

PixelArea TileCut::AreaOf(int tile) const {
  // Tiles are numbered row by row, and `Cut` splits the number in the same way.
  const int column = tile % across.count, row = tile / across.count;
  return {across.First(column), down.First(row), across.Extent(column), down.Extent(row)};
}

void TileGeometry::Cut(const Drawing& drawing, const Drawing::Batch& batch, const TileCut& cut, int tile) {
  vertices.clear();
  indices.clear();
  const Span across = Span::Of(cut.across, tile % cut.across.count);
  const Span down = Span::Of(cut.down, tile / cut.across.count);
  for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
    const Drawing::Quad& corners = drawing.quads[quad];
    const auto [left, right] = std::ranges::minmax(corners, {}, [](const auto& vertex) { return vertex.uv.x; });
    const auto [top, bottom] = std::ranges::minmax(corners, {}, [](const auto& vertex) { return vertex.uv.y; });
    // A cheap test on the quad's bounds, which spares the clipping below for quads that lie wholly
    // in other tiles.
    if (!across.Meets(left.uv.x, right.uv.x) || !down.Meets(top.uv.y, bottom.uv.y)) continue;
    for (const auto& triangle : kQuadTriangles) {
      piece.clear();
      for (const int corner : triangle) piece.push_back(corners[corner]);
      const auto keep = [this](auto side) {
        // Each side's function is positive within the tile and zero on its edge. The swap makes
        // the clipped outline the input for the next side, without allocating a new vector.
        CutPolygon(piece, side, spare);
        piece.swap(spare);
      };
      if (across.from > -kUnbounded) keep([&](const Drawing::Vertex& vertex) { return vertex.uv.x - across.from; });
      if (across.to < kUnbounded) keep([&](const Drawing::Vertex& vertex) { return across.to - vertex.uv.x; });
      if (down.from > -kUnbounded) keep([&](const Drawing::Vertex& vertex) { return vertex.uv.y - down.from; });
      if (down.to < kUnbounded) keep([&](const Drawing::Vertex& vertex) { return down.to - vertex.uv.y; });
      AddPiece(cut, cut.AreaOf(tile));
    }
  }
}

void TileGeometry::AddPiece(const TileCut& cut, PixelArea tileArea) {
  const int start = static_cast<int>(vertices.size());
  const Vec2 whole(cut.across.length, cut.down.length);
  const Vec2 corner(tileArea.x, tileArea.y), size(tileArea.width, tileArea.height);
  for (Drawing::Vertex vertex : piece) {
    // From the whole picture to the tile, border pixel included: in a length of 1300, tile 1
    // starts at 511 and is 514 long, so 0.5 becomes (650 - 511) / 514, about 0.27.
    vertex.uv = (vertex.uv * whole - corner) / size;
    vertices.push_back(vertex);
  }
  // A fan around the first corner: five corners give three triangles, and fewer than three give
  // none.
  for (int next = 1; next + 1 < std::ssize(piece); ++next)
    indices.insert(indices.end(), {start, start + next, start + next + 1});
}

bool TileGeometry::Reaches(const Drawing::Area& area, float margin) const {
  if (indices.empty()) return false;
  const Vec2 grow = Vec2(area.width, area.height) * margin;
  const Vec2 low = Vec2(area.x, area.y) - grow, high = Vec2(area.x + area.width, area.y + area.height) + grow;
  Vec2 least(kUnbounded), most(-kUnbounded);
  // Only the bounding box is compared, so a slanted piece may count as reaching an area that it
  // just misses.
  for (const Drawing::Vertex& vertex : vertices) {
    least = glm::min(least, vertex.position);
    most = glm::max(most, vertex.position);
  }
  return most.x >= low.x && least.x <= high.x && most.y >= low.y && least.y <= high.y;
}

}  // namespace engine
