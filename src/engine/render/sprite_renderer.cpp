/*
 * Turns sprites into entries on a drawing list, and masks into convex hulls that the list applies
 * to a range of sorting orders. A sprite with the normal material, no masks and no size of its own
 * goes on as one textured rectangle; otherwise it takes the way through DrawFitted. Both begin
 * with DrawnRect, which carries the flips in the order of its corners.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/silhouette.h"

namespace engine {
namespace {

constexpr float kGlowSpread = 0.05f, kGlowStrength = 0.3f;

PerRun<Roster<SpriteMask>> masks;

}  // namespace

DESCRIBE_ENUM(Material, Normal, Additive, Glow);
DESCRIBE_ENUM(MaskInteraction, None, VisibleInside, VisibleOutside);
DESCRIBE(SpriteRenderer, Renderer, FIELDS(sprite, color, flipX, flipY, material, maskInteraction, size, drawMode),
         ACTIONS(SetSprite, SetColor), PROPERTIES(Alpha));
DESCRIBE(SpriteMask, Component, FIELDS(sprite, lowestOrder, highestOrder));

// Needs a sprite; the callers check first. A flip negates both sides: from -1 to 3 becomes from 1
// to -3, so min may exceed max.
Rect SpriteRenderer::DrawnRect() const {
  const Rect rect = size ? sprite->BoundsAt(*size) : sprite->Bounds();
  if (!flipX && !flipY) return rect;
  const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
  return {rect.min * flip, rect.max * flip};
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Rect drawn = DrawnRect();
  // Puts a flipped rectangle's sides back in order: 1 to -3 becomes -3 to 1.
  return Rect{drawn.min, drawn.min}.Including(drawn.max);
}

std::vector<std::vector<Vec2>> SpriteRenderer::Outline() const {
  if (!sprite) return {};
  std::vector<std::vector<Vec2>> paths = sprite->Outline();
  for (std::vector<Vec2>& path : paths) {
    for (Vec2& point : path) point *= DrawnRect().Size() / sprite->Size();
  }
  return paths;
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite) return;
  if (material != Material::Normal || maskInteraction != MaskInteraction::None || size) return DrawFitted(list);
  list.AddRect(sprite->GetTexture().get(), DrawnRect(), PixelColor());
}

void SpriteRenderer::DrawFitted(DrawList& list) const {
  if (material != Material::Normal) list.SetBlend(Blend::additive);
  if (maskInteraction != MaskInteraction::None) list.UseMasks(maskInteraction == MaskInteraction::VisibleInside, order);
  const Rect rect = DrawnRect();
  if (!size && material != Material::Glow) return list.AddRect(sprite->GetTexture().get(), rect, PixelColor());
  const float unitsPerPixel = 1 / sprite->pixelsPerUnit;
  if (material != Material::Glow) return sprite->Draw(list, drawMode, rect, color, unitsPerPixel);
  // Four faint copies, each moved by 0.05 along both axes towards one corner, add up where they
  // overlap and reach just past the edge.
  for (const Vec2 shift : Rect::Around({}, Vec2(2 * kGlowSpread)).Corners()) {
    sprite->Draw(list, drawMode, {rect.min + shift, rect.max + shift}, color.WithAlpha(color.a * kGlowStrength),
                 unitsPerPixel);
  }
}

void SpriteRenderer::RemakePixel() const { pixel = ToPixel(pixelMadeFrom = color); }

Roster<SpriteMask>& SpriteMask::All() { return *masks; }

void SpriteMask::AddTo(DrawList& list) {
  if (!sprite) return;
  // The hull is traced again only for another sprite. Holding the traced one keeps its address
  // from being reused by a new sprite, which would then pass for the old.
  if (std::exchange(traced, sprite) != sprite) {
    hull.clear();
    for (const std::vector<Vec2>& path : sprite->Outline()) hull.insert(hull.end(), path.begin(), path.end());
    hull = ConvexHull(std::move(hull));
  }
  list.SetTransform(Owner().LocalToWorld());
  list.AddMask(hull, lowestOrder, highestOrder);
}

}  // namespace engine
