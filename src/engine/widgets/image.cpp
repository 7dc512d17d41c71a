/*
 * Draws sprites, plain rectangles and raw textures into a widget's rectangle. An image first
 * settles its rectangle, then draws it whole, through a clip for a straight partial fill, or as
 * triangles for a clock fill.
 */
#include "engine/widgets/image.h"

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

Rect FilledPart(Rect rect, Image::Fill fill, float amount) {
  // For a width of 200 and an amount of 0.25, 150 is empty; Left then keeps the 50 at the left
  // edge.
  const Vec2 empty = rect.Size() * (1 - amount);
  if (fill == Image::Fill::Left) rect.max.x -= empty.x;
  if (fill == Image::Fill::Right) rect.min.x += empty.x;
  if (fill == Image::Fill::Bottom) rect.max.y -= empty.y;
  if (fill == Image::Fill::Top) rect.min.y += empty.y;
  return rect;
}

}  // namespace

DESCRIBE_ENUM(Image::Fill, Left, Right, Bottom, Top, Clock);
DESCRIBE(Image, Graphic, FIELDS(sprite, drawMode, keepAspect, fill, fillAmount), ACTIONS(SetSprite, SetFillAmount));
DESCRIBE(RawImage, Graphic);

void Image::Draw(DrawList& list, const Rect& room, Color shade) const {
  if (fillAmount <= 0) return;
  const Vec2 ratio = sprite ? room.Size() / sprite->Size() : Vec2(0);
  // The smaller ratio fits both sides: a 1 by 1 sprite in a room of 200 by 100 becomes 100 by 100,
  // centred.
  const Rect rect =
      keepAspect && sprite ? Rect::Around(room.Center(), sprite->Size() * std::min(ratio.x, ratio.y)) : room;
  const bool isPartial = fillAmount < 1;
  if (isPartial && fill == Fill::Clock) return DrawClock(list, rect, color * shade);

  if (isPartial) list.PushClip(FilledPart(rect, fill, fillAmount));
  if (sprite) {
    sprite->Draw(list, drawMode, rect, color * shade, Sprite::kPixelsPerUnit / sprite->pixelsPerUnit);
  } else {
    list.AddRect(nullptr, rect, color * shade);
  }
  if (isPartial) list.PopClip();
}

// Eighths of a turn end at the rectangle's corners and mid-sides, so each is one triangle.
void Image::DrawClock(DrawList& list, const Rect& rect, Color tint) const {
  const auto corner = [&](Vec2 at) {
    return DrawList::Corner{WithZ(rect.Center() + at * rect.Size() / 2.f, 0), tint, {(1 + at.x) / 2, (1 - at.y) / 2}};
  };
  const auto onRim = [&](float turns) {
    const Vec2 way(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
    // Dividing by the larger part pushes the point from the circle to the square's edge: an eighth
    // of a turn, (0.71, 0.71), becomes the corner (1, 1).
    return corner(way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  for (int eighth = 0; eighth < CeilToInt(fillAmount * 8); ++eighth) {
    const float from = static_cast<float>(eighth) / 8;
    // The last piece stops at the fill: 0.3 needs three eighths, and the third runs only from 0.25
    // to 0.3.
    const DrawList::Corner end = onRim(std::min(from + 0.125f, fillAmount));
    // The repeated end point folds the quad into a triangle.
    list.AddQuad(sprite ? sprite->GetTexture().get() : nullptr, {corner({}), onRim(from), end, end});
  }
}

void RawImage::Draw(DrawList& list, const Rect& rect, Color shade) const {
  if (texture) list.AddRect(texture.get(), rect, color * shade);
}

}  // namespace engine
