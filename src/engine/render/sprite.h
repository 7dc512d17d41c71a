#pragma once

#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/texture.h"

namespace engine {

class DrawList;

enum class DrawMode { Simple, Sliced, Tiled };

/// A picture with a size in the world. Its address is its path under content/pictures, an entry of the index.yaml of
/// its folder, or "emoji/" and a colour glyph.
class Sprite : public Asset {
 public:
  static constexpr float kPixelsPerUnit = 100;

  static std::shared_ptr<Sprite> Open(const std::string& address);
  static std::vector<std::string> Addresses();
  /// A sprite made at run time from a whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}
  /// The texture outlasts its sprites, but the pixels that a load or an outline decoded must not.
  ~Sprite() override { texture->Forget(0); }

  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  Vec2 PixelSize() const { return texture->Size(); }
  /// In units, around the pivot.
  Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
  Rect Bounds() const { return BoundsAt(Size()); }
  Rect BoundsAt(Vec2 size) const { return {-pivot * size, (1.f - pivot) * size}; }
  /// A closed path around each visible island, in units.
  std::vector<std::vector<Vec2>> Outline() const;

  /// Fills `rect`. Borders and tiles are `unitsPerPixel` large.
  void Draw(DrawList& list, DrawMode mode, const Rect& rect, Color color, float unitsPerPixel) const;
  bool Prepare() override { return texture->Prepare(0); }

  /// As a fraction of the size, from the bottom left.
  Vec2 pivot{0.5f};
  float pixelsPerUnit = kPixelsPerUnit;
  /// What slicing does not stretch, in pixels: left, bottom, right, top.
  Vec4 border{0};

 private:
  std::shared_ptr<Texture> texture;
};

/// The sprites of one folder, loaded and released together.
class Atlas : public Asset {
 public:
  static std::shared_ptr<Atlas> Open(const std::string& address);
  static std::vector<std::string> Addresses();

  /// Null when it has none of that name.
  std::shared_ptr<Sprite> Find(std::string_view name) const;
  bool Prepare() override;

  std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace engine
