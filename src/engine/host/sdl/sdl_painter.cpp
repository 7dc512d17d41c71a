#include "engine/host/sdl/sdl_painter.h"

#include <SDL.h>

#include <thread>

#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr uint64_t kFramesBetweenSweeps = 120;
/// Once the room for unused pictures is full, one that has not been shown for this many frames, a second, makes way for
/// a new one at once rather than at the next sweep: a scene that is left does not hold its pictures while the next
/// one's are sent. Those hidden only for the moment of a change stay, as the next scene may show them again.
constexpr uint64_t kFramesBeforeMakingRoom = 60;
/// Pictures are slow to decode again, so unused ones stay until they fill this much. Without a graphics card of its
/// own, the machine keeps them in the game's memory.
constexpr size_t kKeptBytes = size_t{32} << 20;
/// The longest that a frame waits for new pictures to be decoded. Those that take longer are left out of it, and
/// shown in a later frame, so that a new scene does not stall the game.
constexpr auto kLongestWait = std::chrono::milliseconds(15);
/// A picture larger than this goes to the card in bands of about this size.
constexpr size_t kBandBytes = size_t{4} << 20;
/// The most that one frame sends of large pictures, counting making room on the card as much again as filling it, so
/// that the map's ground takes a few frames under the fade rather than one long one.
constexpr size_t kSentPerFrame = size_t{8} << 20;
/// Bands decoded ahead of the one being sent. Each is held by the game until it has gone.
constexpr int kBandsAhead = 2;

/// A batch's quads as the triangles 0-1-2 and 0-2-3.
constexpr std::array<std::array<int, 3>, 2> kQuadTriangles{{{0, 1, 2}, {0, 2, 3}}};

}  // namespace

SdlPainter::SdlPainter(SDL_Window* window, bool wantSynchronised)
    : renderer(SDL_CreateRenderer(window, -1, wantSynchronised ? SDL_RENDERER_PRESENTVSYNC : 0), SDL_DestroyRenderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) {
    throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
  }
  synchronised = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

Resolution SdlPainter::OutputSize() const {
  Resolution size;
  SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
  return size;
}

void SdlPainter::Present(const Drawing& drawing) {
  Paint(drawing, true);
  SDL_RenderPresent(renderer.get());
  // A texture that has gone is never shown again: a scene's pictures leave the card with the scene, not after it.
  std::erase_if(copies, [](const auto& entry) { return entry.second.owner.expired(); });
  if (++frame % kFramesBetweenSweeps == 0) Sweep();
}

Bitmap SdlPainter::Capture(const Drawing& drawing) {
  Paint(drawing, false);
  const Resolution size = OutputSize();
  Bitmap picture(size.width, size.height);
  if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                           size.width * static_cast<int>(sizeof(Pixel))) != 0) {
    throw std::runtime_error(fmt::format("Cannot read the window's picture: {}", SDL_GetError()));
  }
  return picture;
}

void SdlPainter::Paint(const Drawing& drawing, bool allowStandIns) {
  // New pictures are decoded side by side while the first of them is waited for.
  for (const Drawing::Batch& batch : drawing.batches) {
    if (batch.texture && !HasCopyOf(*batch.texture)) PrepareBand(*batch.texture, batch.Level(), 0);
  }
  waitEnds = std::chrono::steady_clock::now() + kLongestWait;
  sentThisFrame = 0;
  SDL_SetRenderDrawColor(renderer.get(), drawing.background.r, drawing.background.g, drawing.background.b, 255);
  SDL_RenderClear(renderer.get());
  for (const Drawing::Batch& batch : drawing.batches) {
    Copy* copy = batch.texture ? CopyOf(*batch.texture, batch.Level(), allowStandIns) : nullptr;
    if (copy) copy->lastUsed = frame;
    if (batch.texture && (!copy || !copy->bands.front().texture)) continue;
    if (batch.quadCount == 0) continue;
    if (copy && copy->bands.size() > 1) {
      PaintBands(drawing, batch, *copy);
      continue;
    }
    const int indexCount = batch.quadCount * 6;
    while (std::ssize(quadIndices) < indexCount) {
      const int first = static_cast<int>(quadIndices.size()) / 6 * 4;
      for (const auto& triangle : kQuadTriangles) {
        for (const int corner : triangle) quadIndices.push_back(first + corner);
      }
    }
    PaintBatch(batch, copy ? copy->bands.front().texture.get() : nullptr, &drawing.quads[batch.firstQuad].front(),
               batch.quadCount * 4, quadIndices.data(), indexCount);
  }
  SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void SdlPainter::PaintBatch(const Drawing::Batch& batch, SDL_Texture* texture, const Drawing::Vertex* vertices,
                            int vertexCount, const int* indices, int indexCount) {
  const SDL_BlendMode mode = batch.blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer.get(), mode);
  }
  const SDL_Rect viewport{batch.viewport.x, batch.viewport.y, batch.viewport.width, batch.viewport.height};
  SDL_RenderSetClipRect(renderer.get(), &viewport);

  constexpr int kStride = sizeof(Drawing::Vertex);
  SDL_RenderGeometryRaw(renderer.get(), texture, &vertices->position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&vertices->color), kStride, &vertices->uv.x, kStride,
                        vertexCount, indices, indexCount, sizeof(int));
}

void SdlPainter::PaintBands(const Drawing& drawing, const Drawing::Batch& batch, const Copy& copy) {
  const auto height = static_cast<float>(copy.size.height);
  for (size_t index = 0; index < copy.bands.size(); ++index) {
    const Band& band = copy.bands[index];
    if (!band.texture) continue;
    // A band shows its own rows; the one beyond each cut is there only for filtering.
    const float top = static_cast<float>(band.first + (index > 0 ? 1 : 0)) / height;
    const float bottom =
        index + 1 < copy.bands.size() ? static_cast<float>(copy.bands[index + 1].first + 1) / height : 0;
    bandVertices.clear();
    bandIndices.clear();
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      for (const auto& triangle : kQuadTriangles) {
        piece.clear();
        for (const int corner : triangle) piece.push_back(drawing.quads[quad][corner]);
        if (index > 0) {
          CutPolygon(piece, [top](const Drawing::Vertex& vertex) { return vertex.uv.y - top; }, spare);
          piece.swap(spare);
        }
        if (index + 1 < copy.bands.size()) {
          CutPolygon(piece, [bottom](const Drawing::Vertex& vertex) { return bottom - vertex.uv.y; }, spare);
          piece.swap(spare);
        }
        const int start = static_cast<int>(bandVertices.size());
        for (Drawing::Vertex vertex : piece) {
          vertex.uv.y = (vertex.uv.y * height - static_cast<float>(band.first)) / static_cast<float>(band.rows);
          bandVertices.push_back(vertex);
        }
        for (int corner = 1; corner + 1 < std::ssize(piece); ++corner) {
          bandIndices.insert(bandIndices.end(), {start, start + corner, start + corner + 1});
        }
      }
    }
    if (bandIndices.empty()) continue;
    PaintBatch(batch, band.texture.get(), bandVertices.data(), static_cast<int>(bandVertices.size()),
               bandIndices.data(), static_cast<int>(bandIndices.size()));
  }
}

SdlPainter::Cut SdlPainter::Cut::Of(const Texture& texture, int level) {
  const int height = texture.HeightAt(level);
  const size_t rowBytes = sizeof(Pixel) * static_cast<size_t>(std::max(1, texture.WidthAt(level)));
  if (texture.IsEditable() || rowBytes * static_cast<size_t>(height) <= kBandBytes) return {height, height, 1};
  const int perBand = std::max(1, static_cast<int>(kBandBytes / rowBytes));
  return {height, perBand, (height + perBand - 1) / perBand};
}

SdlPainter::Copy* SdlPainter::CopyOf(const Texture& texture, int level, bool allowStandIn) {
  const CopyKey key{texture.Id(), level};
  const auto found = copies.find(key);
  if (found != copies.end() && found->second.IsWhole() && found->second.version == texture.Version()) {
    return &found->second;
  }

  // While the camera zooms, a level that is at hand is better than a stall.
  Copy* standIn = allowStandIn ? OtherLevelOf(texture) : nullptr;
  // It may be shown in this frame, so room is not made with it.
  if (standIn) standIn->lastUsed = frame;
  if (found == copies.end() || found->second.IsWhole()) {
    if (standIn && !PrepareBand(texture, level, 0)) return standIn;
    if (allowStandIn && !AwaitDecoding(texture, level)) return nullptr;
  }
  Copy& copy = copies[key];
  copy.lastUsed = frame;
  return Upload(texture, level, copy, allowStandIn) ? &copy : standIn;
}

bool SdlPainter::PrepareBand(const Texture& texture, int level, int band) {
  const Cut cut = Cut::Of(texture, level);
  return cut.count == 1 ? texture.Prepare(level) : texture.PrepareRows(level, cut.First(band), cut.Rows(band));
}

bool SdlPainter::AwaitDecoding(const Texture& texture, int level) const {
  constexpr auto kPoll = std::chrono::microseconds(500);
  while (!PrepareBand(texture, level, 0)) {
    if (std::chrono::steady_clock::now() >= waitEnds) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

bool SdlPainter::HasCopyOf(const Texture& texture) const {
  const auto first = copies.lower_bound({texture.Id(), std::numeric_limits<int>::min()});
  return first != copies.end() && first->first.first == texture.Id();
}

SdlPainter::Copy* SdlPainter::OtherLevelOf(const Texture& texture) {
  const auto first = copies.lower_bound({texture.Id(), std::numeric_limits<int>::min()});
  for (auto sharpest = copies.lower_bound({texture.Id() + 1, std::numeric_limits<int>::min()}); sharpest != first;) {
    if ((--sharpest)->second.IsWhole()) return &sharpest->second;
  }
  return nullptr;
}

bool SdlPainter::Upload(const Texture& texture, int level, Copy& copy, bool inPieces) {
  if (copy.bands.empty() || copy.IsWhole()) {
    // A page of glyphs or a video frame is written over where it lies.
    const Resolution size{texture.WidthAt(level), texture.HeightAt(level)};
    if (copy.editable && copy.IsWhole() && copy.bands.front().texture && size == copy.size) {
      const std::shared_ptr<const Bitmap> pixels = texture.Pixels(level);
      SDL_UpdateTexture(copy.bands.front().texture.get(), nullptr, pixels->pixels.data(),
                        pixels->width * static_cast<int>(sizeof(Pixel)));
      copy.version = texture.Version();
      return true;
    }
    copy.bands.clear();
    copy.owner = texture.Lifetime();
    copy.bandsWanted = Cut::Of(texture, level).count;
    copy.size = size;
    copy.editable = texture.IsEditable();
    copy.version = texture.Version();
    DropUnusedCopies(kFramesBeforeMakingRoom);
  }
  while (!copy.IsWhole()) {
    if (!SendBand(texture, level, copy, inPieces)) return false;
  }
  texture.Forget(level);
  return true;
}

bool SdlPainter::SendBand(const Texture& texture, int level, Copy& copy, bool inPieces) {
  const Cut cut = Cut::Of(texture, level);
  const int band = static_cast<int>(copy.bands.size());
  if (inPieces && cut.count > 1 && (sentThisFrame >= kSentPerFrame || !PrepareBand(texture, level, band))) {
    return false;
  }
  const std::shared_ptr<const Bitmap> pixels =
      cut.count == 1 ? texture.Pixels(level) : texture.TakeRows(level, cut.First(band), cut.Rows(band));
  for (int ahead = band + 1; ahead < std::min(cut.count, band + 1 + kBandsAhead); ++ahead) {
    PrepareBand(texture, level, ahead);
  }
  if (cut.count == 1) copy.size = {pixels->width, pixels->height};
  Band& made = copy.bands.emplace_back(Band{.first = cut.First(band), .rows = pixels->height});
  if (pixels->pixels.empty()) return true;
  SDL_Texture* onCard = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels->width, pixels->height);
  if (!onCard) {
    LogError("Cannot show the picture \"{}\": {}", texture.Name(), SDL_GetError());
    return true;
  }
  made.texture.reset(onCard, SDL_DestroyTexture);
  SDL_SetTextureScaleMode(onCard, SDL_ScaleModeLinear);
  const int rowBytes = pixels->width * static_cast<int>(sizeof(Pixel));
  SDL_UpdateTexture(onCard, nullptr, pixels->pixels.data(), rowBytes);
  sentThisFrame += 2 * pixels->pixels.size() * sizeof(Pixel);
  return true;
}

void SdlPainter::Sweep() {
  std::erase_if(copies, [this](const auto& entry) {
    return entry.second.editable && frame - entry.second.lastUsed > kFramesBetweenSweeps;
  });
  DropUnusedCopies(kFramesBetweenSweeps);
}

void SdlPainter::DropUnusedCopies(uint64_t idleFrames) {
  size_t bytes = 0;
  for (const auto& [key, copy] : copies) bytes += copy.Bytes();
  while (bytes > kKeptBytes) {
    const auto oldest = std::ranges::min_element(copies, {}, [](const auto& entry) { return entry.second.lastUsed; });
    if (frame - oldest->second.lastUsed <= idleFrames) break;
    bytes -= oldest->second.Bytes();
    copies.erase(oldest);
  }
}

}  // namespace engine
