#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// A sprite in a widget; without one, a plain rectangle. A sprite with a border is sliced.
class Image : public Graphic {
 public:
  /// The side from which a partly filled image grows; `Clock` sweeps round from the top.
  enum class Fill { Left, Right, Bottom, Top, Clock };

  std::shared_ptr<Sprite> sprite;
  DrawMode drawMode = DrawMode::Sliced;
  bool keepAspect = false;
  Fill fill = Fill::Left;
  /// From 0 to 1.
  float fillAmount = 1;

  void SetSprite(const std::shared_ptr<Sprite>& newSprite) { sprite = newSprite; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

  void Draw(DrawList& list, const Rect& rect, Color shade) const override;
  Vec2 NaturalSize(float) const override { return sprite ? sprite->Size() * Sprite::kPixelsPerUnit : Vec2(0); }

 private:
  void DrawClock(DrawList& list, const Rect& rect, Color tint) const;
};

/// A whole texture, such as a video's picture. It shows nothing without one.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;

  void Draw(DrawList& list, const Rect& rect, Color shade) const override;
  Vec2 NaturalSize(float) const override { return texture ? texture->Size() : Vec2(0); }
};

}  // namespace engine
