#pragma once

#include <cstring>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Additive only brightens what is behind; a glow also spreads a little past the picture's edge.
enum class Material { Normal, Additive, Glow };
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color;
  bool flipX = false, flipY = false;
  Material material = Material::Normal;
  MaskInteraction maskInteraction = MaskInteraction::None;
  /// In units; without one, the sprite's own.
  std::optional<Vec2> size;
  /// How the sprite fills `size`. Slicing a sprite without a border stretches it.
  DrawMode drawMode = DrawMode::Sliced;

  void SetSprite(const std::shared_ptr<Sprite>& newSprite) { sprite = newSprite; }
  void SetColor(Color newColor) { color = newColor; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// The closed paths around what it shows, in local space.
  std::vector<std::vector<Vec2>> Outline() const;
  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  /// Flipping swaps its sides.
  Rect DrawnRect() const;
  /// Drawing with another material, with masks, or to a size of its own. Apart, it leaves the plain sprite's way short:
  /// a call straight on to the drawing list.
  [[gnu::noinline]] void DrawFitted(DrawList& list) const;
  /// `color` in bytes, made again only when it has changed since it was last drawn.
  [[gnu::always_inline]] Pixel PixelColor() const {
    // Compared bit for bit: the same bits make the same bytes, and clear black, all zeros, is the bytes' start.
    if (std::memcmp(&color, &pixelMadeFrom, sizeof(Color)) != 0) RemakePixel();
    return pixel;
  }
  void RemakePixel() const;

  mutable Color pixelMadeFrom{0, 0, 0, 0};
  mutable Pixel pixel;
};

/// Lets sprites show only inside or outside its picture's outline, which counts as convex.
class SpriteMask : public Component {
 public:
  static Roster<SpriteMask>& All();

  std::shared_ptr<Sprite> sprite;
  /// The sorting orders that it applies to.
  int lowestOrder = -32768, highestOrder = 32767;

  void AddTo(DrawList& list);

 private:
  void OnEnable() override { All().Add(this, &maskPlace); }
  void OnDisable() override { All().Remove(this, maskPlace); }

  std::shared_ptr<Sprite> traced;
  std::vector<Vec2> hull;
  RosterPlace maskPlace;
};

}  // namespace engine
