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
  /// Some rows of a level on the graphics card, as one texture of their own.
  struct Band {
    std::shared_ptr<SDL_Texture> texture;
    int first = 0;  ///< The level's first row that it holds.
    int rows = 0;
  };

  /// One level of one texture on the graphics card. A large picture goes there in bands of rows, so that no frame
  /// makes or fills much of it, and the game need never hold all of its pixels at once.
  struct Copy {
    std::vector<Band> bands;
    int bandsWanted = 1;
    std::weak_ptr<const void> owner;  ///< The texture's lifetime: once it has gone, nothing can show this again.
    Resolution size;
    bool editable = false;
    uint64_t version = 0;
    uint64_t lastUsed = 0;

    size_t Bytes() const { return sizeof(Pixel) * size.width * size.height; }
    bool IsWhole() const { return std::ssize(bands) == bandsWanted; }
  };

  /// How a level is cut into bands: each holds `perBand` rows of its own, and the row on either side of them, so
  /// that the picture is filtered across the cut as it would be whole.
  struct Cut {
    int height = 0;
    int perBand = 0;
    int count = 1;

    static Cut Of(const Texture& texture, int level);
    int First(int band) const { return count == 1 ? 0 : std::max(0, band * perBand - 1); }
    int Rows(int band) const {
      return (count == 1 ? height : std::min(height, (band + 1) * perBand + 1)) - First(band);
    }
  };

  using CopyKey = std::pair<uint64_t, int>;  ///< The texture's id and the level.

  void Paint(const Drawing& drawing, bool allowStandIns);
  void PaintBatch(const Drawing::Batch& batch, SDL_Texture* texture, const Drawing::Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount);
  /// Draws each band of the copy with the parts of the batch's triangles that show it.
  void PaintBands(const Drawing& drawing, const Drawing::Batch& batch, const Copy& copy);
  /// None while a picture that may stand in for the present is still being decoded.
  Copy* CopyOf(const Texture& texture, int level, bool allowStandIn);
  /// Starts decoding a band of a level, and whether it is ready.
  static bool PrepareBand(const Texture& texture, int level, int band);
  /// Whether the level's first band is ready before this frame's time for waiting runs out.
  bool AwaitDecoding(const Texture& texture, int level) const;
  /// The sharpest whole copy of any level.
  Copy* OtherLevelOf(const Texture& texture);
  /// Whether any level is on the card or on its way there.
  bool HasCopyOf(const Texture& texture) const;
  /// Whether the copy is whole. In pieces, a large picture takes a few frames.
  bool Upload(const Texture& texture, int level, Copy& copy, bool inPieces);
  /// Whether a band was sent: in pieces, not before its rows are decoded, nor once this frame has sent enough.
  bool SendBand(const Texture& texture, int level, Copy& copy, bool inPieces);
  /// Drops pages of glyphs and video frames long unused, and other copies long unused while the room is full.
  void Sweep();
  /// Drops the copies longest unused, of those not shown for more than `idleFrames`, until all that are kept fit in
  /// the room for them.
  void DropUnusedCopies(uint64_t idleFrames);

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  bool synchronised = false;
  std::map<CopyKey, Copy> copies;
  std::vector<int> quadIndices;
  /// Working space for cutting triangles along the bands.
  std::vector<Drawing::Vertex> bandVertices, piece, spare;
  std::vector<int> bandIndices;
  uint64_t frame = 0;
  std::chrono::steady_clock::time_point waitEnds;
  size_t sentThisFrame = 0;
};

}  // namespace engine
