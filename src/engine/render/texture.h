#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// A picture whose size is known and whose pixels are made only when somebody needs them.
struct PictureSource {
  int width = 0;
  int height = 0;
  bool scalable = false;   ///< `decode` draws at any scale; otherwise it is only asked for scale 1.
  bool anyThread = false;  ///< `decode` may run off the main thread.
  std::function<Bitmap(float scale)> decode;
  /// Draws only the pixels in `area` of the picture at `scale`, so that a large one need not be held whole on its way
  /// to the window, nor be there where it is out of sight. Empty where the format cannot.
  std::function<Bitmap(float scale, PixelArea area)> decodeArea;
};

/// Pixels that can be drawn. The window keeps its own copy up to date; there is nothing to upload or release.
///
/// A texture made from a source has levels of detail. Level n of a picture that draws at any scale has 2^(n/4) times
/// its width and height; of another, 2^n, and only levels up to 0.
class Texture {
 public:
  /// A texture that may change: a page of glyphs, a video frame.
  explicit Texture(Bitmap bitmap, std::string name = {});
  Texture(PictureSource source, std::string name);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& Name() const { return name; }
  int Width() const { return editable ? editable->width : source.width; }
  int Height() const { return editable ? editable->height : source.height; }
  Vec2 Size() const { return {Width(), Height()}; }

  /// The pixels, to be changed or replaced before the frame is shown. Only for a texture made from a bitmap.
  Bitmap& Edit();
  /// Decodes them if need be. A damaged picture is logged and shown as a magenta block.
  std::shared_ptr<const Bitmap> Pixels(int level = 0) const;

  /// The level that looks best when one pixel of the texture covers `density` screen pixels across.
  int LevelFor(float density) const;
  /// Starts decoding a level in the background. Returns whether `Pixels` would now answer promptly.
  bool Prepare(int level) const;
  /// Frees a decoded level, and any of its areas; they are made again on demand.
  void Forget(int level) const;
  /// Frees an area decoded but not taken.
  void Forget(int level, PixelArea area) const;
  /// Frees the areas decoded, or being decoded, of any other levels. Whole levels stay: loading a picture asks for one
  /// to be ready.
  void ForgetAreasBut(std::span<const int> levelsKept) const;
  /// The pixels of a level across and down, before it is decoded.
  int WidthAt(int level) const;
  int HeightAt(int level) const;
  /// Whether an area of a level can be decoded without the rest of it.
  bool CanDecodeAreas() const { return !editable && source.decodeArea; }
  /// Starts decoding an area of a level in the background. Returns whether `TakeArea` would now answer promptly.
  bool PrepareArea(int level, PixelArea area) const;
  /// Those pixels, decoded if need be; the texture keeps no copy of them. A source that cannot decode areas alone
  /// decodes the whole level, which stays until it is forgotten.
  std::shared_ptr<const Bitmap> TakeArea(int level, PixelArea area) const;
  /// Decodes it, only to find damage. Throws ContentError.
  void Verify() const;

  /// Never the same for two textures.
  uint64_t Id() const { return id; }
  /// Grows with each edit.
  uint64_t Version() const { return version; }
  /// Expires with the texture, so that what was made from it elsewhere can go with it.
  std::weak_ptr<const void> Lifetime() const { return lifetime; }
  bool IsEditable() const { return editable != nullptr; }

 private:
  struct Level;
  /// A level, or an area of it. An area without width is the whole level.
  struct Part {
    int level = 0;
    PixelArea area;

    auto operator<=>(const Part&) const = default;
  };
  const std::shared_ptr<Level>& PartAt(Part part) const;
  bool Prepare(Part part) const;
  /// The part's pixels once decoded, which its holders share. A failure is logged once.
  std::shared_ptr<const Bitmap> Decoded(std::shared_ptr<Level> found) const;

  std::string name;
  PictureSource source;
  std::shared_ptr<Bitmap> editable;
  mutable std::map<Part, std::shared_ptr<Level>> levels;
  uint64_t id;
  uint64_t version = 0;
  std::shared_ptr<const char> lifetime = std::make_shared<const char>();
};

}  // namespace engine
