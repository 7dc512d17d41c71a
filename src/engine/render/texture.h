#pragma once

#include <functional>
#include <map>
#include <memory>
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
};

/// Pixels that can be drawn. The window keeps its own copy up to date; there is nothing to upload or release.
///
/// A texture made from a source has levels of detail: level n has 2^n times its width and height.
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
  /// Frees a decoded level; it is made again on demand.
  void Forget(int level) const;
  /// Decodes it, only to find damage. Throws ContentError.
  void Verify() const;

  /// Never the same for two textures.
  uint64_t Id() const { return id; }
  /// Grows with each edit.
  uint64_t Version() const { return version; }
  bool IsEditable() const { return editable != nullptr; }

 private:
  struct Level;
  const std::shared_ptr<Level>& LevelAt(int level) const;

  std::string name;
  PictureSource source;
  std::shared_ptr<Bitmap> editable;
  mutable std::map<int, std::shared_ptr<Level>> levels;
  uint64_t id;
  uint64_t version = 0;
};

}  // namespace engine
