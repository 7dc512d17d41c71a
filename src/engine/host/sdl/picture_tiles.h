#pragma once

#include <array>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/drawing.h"

namespace engine {

class Texture;

/// A batch's quads as the triangles 0-1-2 and 0-2-3.
constexpr std::array<std::array<int, 3>, 2> kQuadTriangles{{{0, 1, 2}, {0, 2, 3}}};

/// How a level of a picture is cut into tiles, each of which goes to the graphics card as a texture of its own: a
/// large picture is then never made in one frame, and need not be there where it is out of sight.
struct TileCut {
  /// Along one side, each tile holds `per` pixels of its own and the pixel on either side of them, so that the
  /// picture is filtered across the cut as it would be whole.
  struct Axis {
    int length = 0;
    int per = 0;
    int count = 1;

    int First(int index) const { return count == 1 ? 0 : std::max(0, index * per - 1); }
    int Extent(int index) const {
      return (count == 1 ? length : std::min(length, (index + 1) * per + 1)) - First(index);
    }
  };

  Axis across;
  Axis down;

  static TileCut Of(const Texture& texture, int level);
  int Count() const { return across.count * down.count; }
  PixelArea AreaOf(int tile) const;
};

/// The parts of a batch's triangles that show one tile as its own, with texture coordinates in the tile.
struct TileGeometry {
  std::vector<Drawing::Vertex> vertices;
  std::vector<int> indices;

  /// Replaces what it holds. A tile that the batch does not show has no indices.
  void Cut(const Drawing& drawing, const Drawing::Batch& batch, const TileCut& cut, int tile);
  /// Whether any of it lies in `area`, grown on every side by `margin` times its size.
  bool Reaches(const Drawing::Area& area, float margin) const;

 private:
  void AddPiece(const TileCut& cut, PixelArea tileArea);

  std::vector<Drawing::Vertex> piece;
  std::vector<Drawing::Vertex> spare;
};

}  // namespace engine
