#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/drawing.h"

namespace engine {

/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
inline const Rect kWholeTexture{{0, 0}, {1, 1}};

/// What a renderer draws with. Shapes are given in local space (y up) and appear in the order given.
///
/// Each renderer finds the list with its object's transform set, normal blending and no clip.
/// A texture must live until the frame has been shown; none means plain colour.
class DrawList {
 public:
  struct Corner {
    Vec3 position;
    Color color;
    Vec2 uv{};
  };

  /// Where later shapes are placed. Inline, as every renderer of every view comes this way.
  void SetTransform(const Mat4& localToWorld) {
    // Two columns at a time, each lane the same sum of the same products as one column at a time. Each column is taken
    // whole: read in parts, a pose that was worked out just before could not be read until it had been stored.
    const auto project = [this](const Vec4& a, const Vec4& b) {
      const Lanes first = LanesOf(a), second = LanesOf(b);
      return pairedView[0] * __builtin_shufflevector(first, second, 0, 0, 4, 4) +
             pairedView[1] * __builtin_shufflevector(first, second, 1, 1, 5, 5) +
             pairedView[2] * __builtin_shufflevector(first, second, 2, 2, 6, 6);
    };
    const Lanes xy = project(localToWorld[0], localToWorld[1]);
    const Lanes zw = project(localToWorld[2], localToWorld[3]) + pairedView[3];
    xAxis = {xy[0], xy[1]};
    yAxis = {xy[2], xy[3]};
    zAxis = {zw[0], zw[1]};
    origin = {zw[2], zw[3]};
  }
  void SetBlend(Blend newBlend) {
    if (newBlend != blend) batchFits = false;
    blend = newBlend;
    leftAsFound = false;
  }

  /// An upright rectangle that shows the whole texture.
  void AddRect(const Texture* texture, Rect rect, Color color);
  /// The same with the colour already in bytes.
  void AddRect(const Texture* texture, Rect rect, Pixel color);
  /// The same with a part of it. `uv.min` is shown at the top-left corner.
  void AddRect(const Texture* texture, const Rect& rect, const Color& color, const Rect& uv);
  /// Any convex quad, with its corners in order around it. Repeat a corner to make a triangle.
  void AddQuad(const Texture* texture, const std::array<Corner, 4>& corners);
  /// A rectangle whose border keeps its thickness while the middle stretches. `border` is in local units and
  /// `uvBorder` a fraction of the texture; both are left, bottom, right, top. Too thick a border shrinks to fit.
  void AddSliced(const Texture* texture, const Rect& rect, const Color& color, Vec4 border, Vec4 uvBorder);
  /// Fills a rectangle with copies of the texture, starting at the bottom left.
  void AddTiled(const Texture* texture, const Rect& rect, const Color& color, Vec2 tileSize);

  /// Until the matching `PopClip`, only what is inside the rectangle, as placed now, is drawn. Clips nest.
  void PushClip(const Rect& rect);
  void PopClip();

  /// How many screen pixels a local unit spans, for choosing the size at which to rasterise glyphs.
  float PixelsPerUnit() const;
  /// Screen pixels from the top-left corner.
  Vec2 ToScreen(Vec3 local) const { return origin + xAxis * local.x + yAxis * local.y + zAxis * local.z; }

  // The rest is for the code that composes the frame.

  /// Forgets all shapes but keeps the memory.
  void Clear();
  /// `worldToScreen` leads to pixels from the top-left corner.
  void BeginView(const Mat4& worldToScreen, Drawing::Area viewport);
  /// Hides everything in the viewport behind one colour.
  void FillView(const Color& color);
  /// Resets the blend, the clips and the masks for the next renderer.
  void BeginRenderer(const Mat4& localToWorld) {
    SetTransform(localToWorld);
    if (leftAsFound) return;
    SetBlend(Blend::normal);
    clips.clear();
    masking.reset();
    leftAsFound = true;
  }
  /// Adds a convex outline, in local space, to the masks of this view.
  void AddMask(std::span<const Vec2> outline, int lowestOrder, int highestOrder);
  /// Keeps only what is inside (or outside) the masks that apply to a sorting order.
  void UseMasks(bool inside, int order);

  /// How far the drawing has come, so that what follows can be taken back.
  struct Mark {
    size_t quadCount = 0;
    size_t batchCount = 0;
    size_t outlinePointCount = 0;
    std::optional<Drawing::Batch> lastBatch;
  };
  Mark Marked() const;
  /// Forgets all shapes added since the mark, within the same view.
  void Rewind(const Mark& mark);

  const Drawing& Result() const { return drawing; }

 private:
  using Quad = Drawing::Quad;
  using Polygon = std::vector<Drawing::Vertex>;

  /// A convex outline on the screen, as a range of `outlinePoints` that turns the positive way.
  struct Region {
    size_t first = 0;
    size_t count = 0;
    int lowestOrder = 0;
    int highestOrder = 0;
  };

  struct Masking {
    bool inside;
    int order;
  };

  /// Four floats worked on at once.
  using Lanes = float __attribute__((vector_size(16)));
  static Lanes LanesOf(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
  static std::array<Lanes, 4> Paired(const Mat4& worldToScreen) {
    const auto twice = [&](int column) {
      return Lanes{worldToScreen[column].x, worldToScreen[column].y, worldToScreen[column].x, worldToScreen[column].y};
    };
    // The last adds the view's move to the origin alone: adding -0 leaves every number as it is, +0 and -0 included.
    return {twice(0), twice(1), twice(2), Lanes{-0.0f, -0.0f, worldToScreen[3].x, worldToScreen[3].y}};
  }
  Region AddRegion(std::span<const Vec2> outline);
  void Add(const Texture* texture, const Quad& quad, float coverage);
  void AddCut(Quad quad);
  void AddMasked(size_t depth, size_t firstMask);
  void AddPolygon(const Polygon& polygon);
  void Append(const Quad& quad);
  Drawing::Batch& BatchFor(const Texture* texture);
  float Coverage(Vec2 size, Vec2 uvSize) const;
  void AddPiece(const Texture* texture, const Rect& rect, Pixel color, const Rect& uv, float coverage);

  Drawing drawing;
  /// The first two rows of the view's transform, each column twice, to place two axes at once (see `Paired`).
  std::array<Lanes, 4> pairedView = Paired(Mat4(1));
  Drawing::Area viewport;
  Rect shown;                                ///< The viewport again, for culling.
  Vec2 xAxis{}, yAxis{}, zAxis{}, origin{};  ///< In this order, as `SetTransform` works them out in pairs.
  Blend blend = Blend::normal;
  /// Whether the last batch has the blend and the viewport in use, so that a quad need only compare its texture.
  bool batchFits = false;
  /// Whether the blend, the clips and the masks are as a renderer finds them, as most renderers leave them.
  bool leftAsFound = true;

  std::vector<Vec2> outlinePoints;
  std::vector<Region> clips;
  std::vector<Region> masks;
  std::optional<Masking> masking;
  std::vector<Polygon> pieces;  ///< Working space for cutting: one polygon for each mask that a piece has passed.
  Polygon spare;
};

}  // namespace engine
