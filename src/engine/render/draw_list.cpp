/*
 * Turns shapes given in local space into quads in screen pixels, grouped into batches that share
 * texture, blend and viewport. The transform is kept as screen axes and an origin; shapes are
 * placed with these and reach `Add`, which drops what is out of view, picks the batch and appends
 * the quad, cut first if clips or masks are in use. Clips and masks are ranges in one shared list
 * of screen points, which `BeginView` empties, so it has to come before a view's shapes and masks.
 * Quads appear in call order, so only the last batch can grow.
 */
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using Vertex = Drawing::Vertex;

/// More tiles than this along one side would be smaller than pixels.
constexpr float kMostTiles = 1024;

bool Reaches(const Drawing::Quad& quad, const Rect& area) {
  Rect box{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) box = box.Including(vertex.position);
  return box.Overlaps(area);
}

/// The part of a convex polygon that lies on the positive side of the line through two points.
void Cut(const std::vector<Vertex>& polygon, Vec2 from, Vec2 to, std::vector<Vertex>& kept) {
  // `kept` must be another vector than `polygon`, as it is cleared before the polygon is read.
  // Swapping `from` and `to` keeps the other side.
  CutPolygon(polygon, [&](const Vertex& vertex) { return Cross(to - from, vertex.position - from); }, kept);
}

/// The four stops along one axis of a sliced rectangle.
std::array<float, 4> Stops(float min, float max, float nearBorder, float farBorder) {
  const float borders = nearBorder + farBorder;
  // Borders of 8 and 12 on a length of 10 give a fit of 0.5, so they shrink to 4 and 6 and meet. A
  // rectangle from 10 down to 0 with borders of 2 gives -1 and the stops 10, 8, 2, 0.
  const float fit = borders > 0 ? std::clamp((max - min) / borders, -1.0f, 1.0f) : 0;
  return {min, min + nearBorder * fit, max - farBorder * fit, max};
}

}  // namespace

void DrawList::AddRect(const Texture* texture, Rect rect, Color color) { AddRect(texture, rect, ToPixel(color)); }

void DrawList::AddRect(const Texture* texture, Rect rect, Pixel color) {
  AddPiece(texture, rect, color, {{0, 0}, {1, 1}}, Coverage(rect.max - rect.min, {1, 1}));
}

void DrawList::AddRect(const Texture* texture, const Rect& rect, const Color& color, const Rect& uv) {
  AddPiece(texture, rect, ToPixel(color), uv, Coverage(rect.max - rect.min, uv.max - uv.min));
}

void DrawList::AddQuad(const Texture* texture, const std::array<Corner, 4>& corners) {
  Quad quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {ToScreen(corners[i].position), ToPixel(corners[i].color), corners[i].uv};
  }
  // The cross product of the diagonals is twice the area, also when a repeated corner makes a
  // triangle. Both areas are doubled alike, so their quotient is the pixels that the whole texture
  // would cover.
  const float area = Cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position);
  const float uvArea = Cross(quad[2].uv - quad[0].uv, quad[3].uv - quad[1].uv);
  Add(texture, quad, uvArea != 0 ? std::abs(area / uvArea) : 0);
}

void DrawList::AddSliced(const Texture* texture, const Rect& rect, const Color& color, Vec4 border, Vec4 uvBorder) {
  const auto xs = Stops(rect.min.x, rect.max.x, border[0], border[2]);
  const auto ys = Stops(rect.min.y, rect.max.y, border[1], border[3]);
  const std::array<float, 4> us{0, uvBorder[0], 1 - uvBorder[2], 1};
  // These fall while `ys` rises, because texture coordinates start at the top and local y at the
  // bottom.
  const std::array<float, 4> vs{1, 1 - uvBorder[1], uvBorder[3], 0};

  // The border decides the detail: the middle is meant to be stretched.
  const Vec2 uvBorders(uvBorder[0] + uvBorder[2], uvBorder[1] + uvBorder[3]);
  // Borders of 4 and 4 units that show 0.25 and 0.25 of the texture put the whole of it at 8 / 0.5
  // = 16 units.
  const Vec2 unstretched(uvBorders.x > 0 ? (border[0] + border[2]) / uvBorders.x : xs[3] - xs[0],
                         uvBorders.y > 0 ? (border[1] + border[3]) / uvBorders.y : ys[3] - ys[0]);
  const float coverage = Coverage(unstretched, {1, 1});
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // Without a border, or where shrunken borders meet, a strip has no extent.
      if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
      AddPiece(texture, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, ToPixel(color),
               {{us[column], vs[row + 1]}, {us[column + 1], vs[row]}}, coverage);
    }
  }
}

void DrawList::AddTiled(const Texture* texture, const Rect& rect, const Color& color, Vec2 tileSize) {
  // Written as a negation so that a NaN size is refused too.
  if (!(tileSize.x > 0 && tileSize.y > 0)) return;
  const Vec2 size = rect.max - rect.min;
  // A rectangle 2.5 tiles wide gets columns 0, 1 and 2, the last showing 0.5 of the texture.
  // Beyond the limit, the step grows so that the tiles still fill the rectangle.
  const Vec2 tiles = glm::min(glm::abs(size) / tileSize, kMostTiles);
  const Vec2 step = size / tiles;
  for (int row = 0; static_cast<float>(row) < tiles.y; ++row) {
    for (int column = 0; static_cast<float>(column) < tiles.x; ++column) {
      const Vec2 cell(column, row);
      const Vec2 shown = glm::min(tiles - cell, 1.0f);
      // A part row shows the bottom of the texture, since its tile starts at the bottom and is cut
      // off above.
      AddRect(texture, {rect.min + cell * step, rect.min + (cell + shown) * step}, color,
              {{0, 1 - shown.y}, {shown.x, 1}});
    }
  }
}

void DrawList::PushClip(const Rect& rect) {
  const std::array<Vec2, 4> corners{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  // The corners are placed on the screen here, so a later `SetTransform` does not move the clip.
  clips.push_back(AddRegion(corners));
  leftAsFound = false;
}

void DrawList::PopClip() {
  if (!clips.empty()) clips.pop_back();
}

// The longer axis counts, so that a shape stretched one way has enough pixels along it.
float DrawList::PixelsPerUnit() const { return std::max(glm::length(xAxis), glm::length(yAxis)); }

void DrawList::Clear() {
  drawing.quads.clear();
  drawing.batches.clear();
  batchFits = false;
}

DrawList::Mark DrawList::Marked() const {
  // The last batch is copied because later quads may join it, raising its count and coverage,
  // which cutting the list back to its old length would not undo.
  return {.quadCount = drawing.quads.size(),
          .batchCount = drawing.batches.size(),
          .outlinePointCount = outlinePoints.size(),
          .lastBatch = drawing.batches.empty() ? std::nullopt : std::optional(drawing.batches.back())};
}

void DrawList::Rewind(const Mark& mark) {
  drawing.quads.resize(mark.quadCount);
  drawing.batches.resize(mark.batchCount);
  if (mark.lastBatch) drawing.batches.back() = *mark.lastBatch;
  // The blend may have changed since the mark, so the next quad has to compare the last batch
  // afresh.
  batchFits = false;
  outlinePoints.resize(mark.outlinePointCount);
}

void DrawList::BeginView(const Mat4& worldToScreen, Drawing::Area newViewport) {
  // Must precede `BeginRenderer`, which multiplies by it.
  pairedView = Paired(worldToScreen);
  batchFits = false;
  viewport = newViewport;
  shown = {Vec2(viewport.x, viewport.y), Vec2(viewport.x + viewport.width, viewport.y + viewport.height)};
  // Masks are ranges of these points, so both are emptied together.
  outlinePoints.clear();
  masks.clear();
  BeginRenderer(Mat4(1));
}

void DrawList::FillView(const Color& color) {
  const auto [min, max] = shown;
  Pixel fill = ToPixel(color);
  // Opaque whatever the colour's alpha, so that it hides what is beneath and `FirstSeen` can skip
  // those batches.
  fill.a = 255;
  Add(nullptr, {{{min, fill, {}}, {{max.x, min.y}, fill, {}}, {max, fill, {}}, {{min.x, max.y}, fill, {}}}}, 0);
}

void DrawList::AddMask(std::span<const Vec2> outline, int lowestOrder, int highestOrder) {
  Region mask = AddRegion(outline);
  mask.lowestOrder = lowestOrder;
  mask.highestOrder = highestOrder;
  // A mask without area contains nothing and is left out, whereas a clip without area is kept and
  // hides everything.
  if (mask.count > 0) masks.push_back(mask);
}

void DrawList::UseMasks(bool inside, int order) {
  masking = {inside, order};
  leftAsFound = false;
}

DrawList::Region DrawList::AddRegion(std::span<const Vec2> outline) {
  const size_t first = outlinePoints.size();
  for (const Vec2 point : outline) outlinePoints.push_back(ToScreen(Vec3(point, 0)));
  // Taken only after the points are added, as adding them may move the list.
  const std::span<Vec2> points = std::span(outlinePoints).subspan(first);
  float turn = 0;
  // Sums to twice the signed area. The rectangle (0,0), (2,0), (2,1), (0,1) with y flipped for the
  // screen gives -2 - 2 = -4, so it is reversed to have its inside on the positive side of each
  // edge. Fewer than three points give 0 and an empty region.
  for (size_t i = 2; i < points.size(); ++i) turn += Cross(points[i - 1] - points[0], points[i] - points[0]);
  if (turn < 0) std::ranges::reverse(points);
  return {first, turn == 0 ? 0 : points.size()};
}

float DrawList::Coverage(Vec2 size, Vec2 uvSize) const {
  const float uvArea = uvSize.x * uvSize.y;
  // The axes span the pixels of one local unit square. A piece of 100 by 50 pixels that shows half
  // the texture gives 10000.
  return uvArea != 0 ? std::abs(Cross(xAxis, yAxis) * size.x * size.y / uvArea) : 0;
}

// Every sprite comes this way. Inlined, its corners go straight from registers into the drawing.
[[gnu::always_inline]] void DrawList::AddPiece(const Texture* texture, const Rect& rect, Pixel color, const Rect& uv,
                                               float coverage) {
  if (color.a == 0) return;
  const Vec2 left = origin + xAxis * rect.min.x, right = origin + xAxis * rect.max.x;
  const Vec2 bottom = yAxis * rect.min.y, top = yAxis * rect.max.y;
  Add(texture,
      {{{left + top, color, uv.min},
        {right + top, color, {uv.max.x, uv.min.y}},
        {right + bottom, color, uv.max},
        {left + bottom, color, {uv.min.x, uv.max.y}}}},
      coverage);
}

[[gnu::always_inline]] void DrawList::Add(const Texture* texture, const Quad& quad, float coverage) {
  // Most quads have their first corner in view, which is quicker to tell.
  const Vec2 corner = quad[0].position;
  const bool cornerShows =
      corner.x > shown.min.x && corner.x < shown.max.x && corner.y > shown.min.y && corner.y < shown.max.y;
  if (!cornerShows && !Reaches(quad, shown)) return;

  // The batch comes before the quad, because a new batch takes the current number of quads as its
  // first and `Append` counts into the last batch.
  Drawing::Batch& batch = BatchFor(texture);
  batch.coverage = std::max(batch.coverage, coverage);
  if (clips.empty() && !masking) {
    Append(quad);
  } else {
    AddCut(quad);
  }
}

void DrawList::AddCut(Quad quad) {
  // Sized before the recursion, since `AddMasked` holds references into it that growing would
  // break. Each level passes at least one mask, so one polygon more than there are masks is
  // enough.
  pieces.resize(std::max(pieces.size(), masks.size() + 1));
  Polygon& piece = pieces[0];
  piece.assign(quad.begin(), quad.end());
  for (const Region& clip : clips) {
    // Nothing can be inside a clip without area. Otherwise all clips cut the same piece in turn,
    // which leaves what they have in common.
    if (clip.count == 0) return;
    for (size_t i = 0; i < clip.count; ++i) {
      Cut(piece, outlinePoints[clip.first + i], outlinePoints[clip.first + (i + 1) % clip.count], spare);
      piece.swap(spare);
    }
  }
  if (masking) {
    AddMasked(0, 0);
  } else {
    AddPolygon(piece);
  }
}

// Each edge of a mask slices off a piece that is outside it, and those pieces go on to the next mask. What is left
// at the end is inside, so overlapping masks draw nothing twice.
void DrawList::AddMasked(size_t depth, size_t firstMask) {
  // On entry the piece lies outside every applicable mask before `firstMask`.
  Polygon& piece = pieces[depth];
  const auto applies = [order = masking->order](const Region& mask) {
    return mask.lowestOrder <= order && order <= mask.highestOrder;
  };
  const auto mask = std::find_if(masks.begin() + static_cast<ptrdiff_t>(firstMask), masks.end(), applies);
  if (mask == masks.end()) {
    // Past the last mask, the piece is outside them all.
    if (!masking->inside) AddPolygon(piece);
    return;
  }
  for (size_t i = 0; i < mask->count && !piece.empty(); ++i) {
    const Vec2 from = outlinePoints[mask->first + i];
    const Vec2 to = outlinePoints[mask->first + (i + 1) % mask->count];
    // The ends are swapped to keep the outer side of this edge. The next cut keeps the inner side,
    // so the later edges work only on what is left.
    Cut(piece, to, from, pieces[depth + 1]);
    AddMasked(depth + 1, static_cast<size_t>(mask - masks.begin()) + 1);
    // `spare` is shared by all levels, which works because nothing in it has to outlast the
    // recursive call.
    Cut(piece, from, to, spare);
    piece.swap(spare);
  }
  if (masking->inside) AddPolygon(piece);
}

void DrawList::AddPolygon(const Polygon& polygon) {
  for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
    // Two triangles of the fan share a quad. Five corners give 0-1-2-3 and then 0-3-4-4, whose
    // second triangle is empty.
    Append({polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.size() - 1)]});
  }
}

// A quad is made in its place and filled corner by corner. Copied whole from the stack, where its parts had just been
// stored one by one, it would have to wait for those stores to land before it could be read back.
[[gnu::always_inline]] void DrawList::Append(const Quad& quad) {
  Quad& added = drawing.quads.emplace_back();
  for (size_t i = 0; i < quad.size(); ++i) {
    added[i].position = quad[i].position;
    added[i].color = quad[i].color;
    added[i].uv = quad[i].uv;
  }
  ++drawing.batches.back().quadCount;
}

[[gnu::always_inline]] Drawing::Batch& DrawList::BatchFor(const Texture* texture) {
  // `batchFits` is true only while there is a last batch, so `back` is valid here.
  if (batchFits && drawing.batches.back().texture == texture) return drawing.batches.back();
  if (!batchFits && !drawing.batches.empty()) {
    Drawing::Batch& last = drawing.batches.back();
    // Compared again rather than assumed different: a blend that was changed and set back with no
    // quad between can still use the last batch.
    batchFits = last.blend == blend && last.viewport == viewport;
    if (batchFits && last.texture == texture) return last;
  }
  batchFits = true;
  return drawing.batches.emplace_back(Drawing::Batch{
      .texture = texture, .blend = blend, .viewport = viewport, .firstQuad = static_cast<int>(drawing.quads.size())});
}

}  // namespace engine
