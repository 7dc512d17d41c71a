#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/host/host.h"
#include "engine/render/drawing.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Puts drawings on the screen, and keeps the graphics card's copies of the textures.
class SdlPainter {
 public:
  SdlPainter(SDL_Window* window, bool synchronised);

  Resolution OutputSize() const;
  bool IsSynchronised() const { return synchronised; }
  void Present(const Drawing& drawing);
  Bitmap Capture(const Drawing& drawing);

 private:
  /// One level of one texture on the graphics card.
  struct Copy {
    std::shared_ptr<SDL_Texture> texture;
    Resolution size;
    bool editable = false;
    uint64_t version = 0;
    uint64_t lastUsed = 0;
    /// The pixels of a large picture while it goes to the card a piece at a time, and how many rows have gone.
    std::shared_ptr<const Bitmap> pending;
    int rowsSent = 0;

    size_t Bytes() const { return sizeof(Pixel) * size.width * size.height; }
    bool IsWhole() const { return pending == nullptr; }
  };

  using CopyKey = std::pair<uint64_t, int>;  ///< The texture's id and the level.

  void Paint(const Drawing& drawing, bool allowStandIns);
  void PaintBatch(const Drawing& drawing, const Drawing::Batch& batch, SDL_Texture* texture);
  /// None while a picture that may stand in for the present is still being decoded.
  Copy* CopyOf(const Texture& texture, int level, bool allowStandIn);
  /// Whether the level is ready before this frame's time for waiting runs out.
  bool AwaitDecoding(const Texture& texture, int level) const;
  /// The sharpest whole copy of any level.
  Copy* OtherLevelOf(const Texture& texture);
  /// Whether any level is on the card or on its way there.
  bool HasCopyOf(const Texture& texture) const;
  /// Whether the copy is whole. In pieces, a large picture takes a few frames.
  bool Upload(const Texture& texture, int level, Copy& copy, bool inPieces);
  void DropUnusedCopies();

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  bool synchronised = false;
  std::map<CopyKey, Copy> copies;
  std::vector<int> quadIndices;
  uint64_t frame = 0;
  std::chrono::steady_clock::time_point waitEnds;
  size_t sentThisFrame = 0;
};

}  // namespace engine
