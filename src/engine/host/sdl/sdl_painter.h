#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/sdl/picture_tiles.h"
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
  /// An area of a level on the graphics card, as one texture of its own.
  struct Tile {
    std::shared_ptr<SDL_Texture> texture;
    size_t bytes = 0;
    uint64_t lastNear = 0;  ///< The last frame that showed it, or came near to.
  };

  /// One level of one texture on the graphics card. A large picture goes there in tiles, so that no frame makes or
  /// fills much of it, and only those in sight or near it are kept.
  struct Copy {
    TileCut cut;
    std::vector<Tile> tiles;
    std::weak_ptr<const void> owner;  ///< The texture's lifetime: once it has gone, nothing can show this again.
    Resolution size;
    bool editable = false;
    /// Once it has had every tile in sight, it is shown with what it has while the rest come.
    bool complete = false;
    uint64_t version = 0;
    uint64_t lastUsed = 0;

    size_t Bytes() const;
  };

  /// What a batch asks of each tile of a level.
  enum class Sight : uint8_t { none, near, shown };

  /// A level of a texture that a batch of this frame asked for.
  struct Asked {
    const Texture* texture = nullptr;
    int level = 0;
  };

  using CopyKey = std::pair<uint64_t, int>;  ///< The texture's id and the level.

  void Paint(const Drawing& drawing, bool allowStandIns);
  void PaintBatch(const Drawing::Batch& batch, SDL_Texture* texture, const Drawing::Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount);
  /// Draws each tile of the copy with the parts of the batch's triangles that show it.
  void PaintTiles(const Drawing& drawing, const Drawing::Batch& batch, const Copy& copy);
  /// Sets `sight` for the batch's level of its texture.
  void Look(const Drawing& drawing, const Drawing::Batch& batch, const TileCut& cut);
  /// None while a picture that may stand in for the present is still being decoded.
  Copy* CopyOf(const Drawing& drawing, const Drawing::Batch& batch, bool allowStandIn);
  /// Starts decoding the tiles in sight that the card lacks so far, and whether they are all ready.
  bool PrepareShown(const Texture& texture, int level, const TileCut& cut, const Copy* sofar) const;
  /// Whether the tiles in sight are ready before this frame's time for waiting runs out.
  bool AwaitDecoding(const Texture& texture, int level, const TileCut& cut, const Copy* sofar) const;
  /// The sharpest complete copy of any level but this one.
  Copy* OtherLevelOf(const Texture& texture, int level);
  /// Whether any level is on the card or on its way there.
  bool HasCopyOf(const Texture& texture) const;
  /// Sends what is in sight and near it, and lets go of what has long been out of sight. Whether every tile in sight
  /// is there: in pieces, a large picture takes a few frames.
  bool Upload(const Texture& texture, int level, Copy& copy, bool inPieces);
  /// Makes the copy ready for the texture's present pixels: written over where it lies, or made anew.
  void Renew(const Texture& texture, int level, Copy& copy);
  /// Whether the tile was sent: in pieces, not before it is decoded, nor once this frame has sent enough unless it is
  /// urgent.
  bool SendTile(const Texture& texture, int level, Copy& copy, int tile, bool inPieces, bool urgent);
  /// Once a frame is painted: lets go of tiles long out of sight, and of what was decoded for them or for levels
  /// that no batch asked for.
  void LetGoOutOfSight();
  void LetGoOutOfSight(const Asked& entry);
  /// Drops pages of glyphs and video frames long unused, and other copies long unused while the room is full. Returns
  /// how many went.
  size_t Sweep();
  /// Drops the copies longest unused, of those not shown for more than `idleFrames`, until all that are kept fit in
  /// the room for them. Returns how many went.
  size_t DropUnusedCopies(uint64_t idleFrames);

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  bool synchronised = false;
  std::map<CopyKey, Copy> copies;
  std::vector<int> quadIndices;
  /// For the batch at hand, by tile.
  std::vector<Sight> sight;
  TileGeometry geometry;
  /// Another level to paint beneath the batch at hand, where tiles in sight have not come yet.
  Copy* beneath = nullptr;
  std::vector<Asked> asked;
  std::vector<int> levelsAsked;
  uint64_t frame = 0;
  std::chrono::steady_clock::time_point waitEnds;
  size_t sentThisFrame = 0;
};

}  // namespace engine
