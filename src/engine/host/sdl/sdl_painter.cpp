#include "engine/host/sdl/sdl_painter.h"

#include <SDL.h>

#include <thread>

#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr uint64_t kFramesBetweenSweeps = 120;
/// Pictures are slow to decode again, so unused ones stay until they fill this much. Without a graphics card of its
/// own, the machine keeps them in the game's memory.
constexpr size_t kKeptBytes = size_t{32} << 20;
/// The longest that a frame waits for new pictures to be decoded. Those that take longer are left out of it, and
/// shown in a later frame, so that a new scene does not stall the game.
constexpr auto kLongestWait = std::chrono::milliseconds(15);
/// The most that one frame sends of a large picture. Making room for it on the card costs about as much again, so
/// the map's ground takes a few frames under the fade rather than one long one.
constexpr size_t kPieceBytes = size_t{8} << 20;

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
  if (++frame % kFramesBetweenSweeps == 0) DropUnusedCopies();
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
    if (batch.texture && !HasCopyOf(*batch.texture)) batch.texture->Prepare(batch.Level());
  }
  waitEnds = std::chrono::steady_clock::now() + kLongestWait;
  sentThisFrame = 0;
  SDL_SetRenderDrawColor(renderer.get(), drawing.background.r, drawing.background.g, drawing.background.b, 255);
  SDL_RenderClear(renderer.get());
  for (const Drawing::Batch& batch : drawing.batches) {
    SDL_Texture* texture = nullptr;
    if (batch.texture) {
      Copy* copy = CopyOf(*batch.texture, batch.Level(), allowStandIns);
      if (!copy) continue;
      copy->lastUsed = frame;
      texture = copy->texture.get();
      if (!texture) continue;
    }
    if (batch.quadCount > 0) PaintBatch(drawing, batch, texture);
  }
  SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void SdlPainter::PaintBatch(const Drawing& drawing, const Drawing::Batch& batch, SDL_Texture* texture) {
  const int indexCount = batch.quadCount * 6;
  while (std::ssize(quadIndices) < indexCount) {
    const int first = static_cast<int>(quadIndices.size()) / 6 * 4;
    quadIndices.insert(quadIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  const SDL_BlendMode mode = batch.blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer.get(), mode);
  }
  const SDL_Rect viewport{batch.viewport.x, batch.viewport.y, batch.viewport.width, batch.viewport.height};
  SDL_RenderSetClipRect(renderer.get(), &viewport);

  const Drawing::Vertex& first = drawing.quads[batch.firstQuad].front();
  constexpr int kStride = sizeof(Drawing::Vertex);
  SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                        batch.quadCount * 4, quadIndices.data(), indexCount, sizeof(int));
}

SdlPainter::Copy* SdlPainter::CopyOf(const Texture& texture, int level, bool allowStandIn) {
  const CopyKey key{texture.Id(), level};
  const auto found = copies.find(key);
  if (found != copies.end() && found->second.IsWhole() && found->second.version == texture.Version()) {
    return &found->second;
  }

  // While the camera zooms, a level that is at hand is better than a stall.
  Copy* standIn = allowStandIn ? OtherLevelOf(texture) : nullptr;
  if (found == copies.end() || found->second.IsWhole()) {
    if (standIn && !texture.Prepare(level)) return standIn;
    if (allowStandIn && !AwaitDecoding(texture, level)) return nullptr;
    // One large picture at a time starts for the card; the next waits a frame.
    const double bytes = std::ldexp(sizeof(Pixel) * texture.Width() * texture.Height(), 2 * level);
    if (allowStandIn && !texture.IsEditable() && bytes > kPieceBytes && sentThisFrame >= kPieceBytes) return standIn;
  }
  Copy& copy = copies[key];
  copy.lastUsed = frame;
  return Upload(texture, level, copy, allowStandIn) ? &copy : standIn;
}

bool SdlPainter::AwaitDecoding(const Texture& texture, int level) const {
  constexpr auto kPoll = std::chrono::microseconds(500);
  while (!texture.Prepare(level)) {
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
  if (copy.IsWhole()) {
    copy.pending = texture.Pixels(level);
    copy.rowsSent = 0;
    texture.Forget(level);
    copy.editable = texture.IsEditable();
    copy.version = texture.Version();
    const Bitmap& bitmap = *copy.pending;
    const Resolution size{bitmap.width, bitmap.height};
    if (size != copy.size && !bitmap.pixels.empty()) {
      copy.size = size;
      SDL_Texture* made =
          SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
      if (!made) LogError("Cannot show the picture \"{}\": {}", texture.Name(), SDL_GetError());
      copy.texture.reset(made, SDL_DestroyTexture);
      SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
      sentThisFrame += copy.Bytes();
      if (inPieces && !copy.editable && copy.Bytes() > kPieceBytes) return false;
    }
  }
  const Bitmap& bitmap = *copy.pending;
  if (copy.texture && Resolution{bitmap.width, bitmap.height} == copy.size) {
    const int rowBytes = bitmap.width * static_cast<int>(sizeof(Pixel));
    const int rows = inPieces && !copy.editable ? std::max<int>(1, kPieceBytes / rowBytes) : bitmap.height;
    const SDL_Rect piece{0, copy.rowsSent, bitmap.width, std::min(rows, bitmap.height - copy.rowsSent)};
    SDL_UpdateTexture(copy.texture.get(), &piece, &bitmap.At(0, piece.y), rowBytes);
    copy.rowsSent += piece.h;
    sentThisFrame += static_cast<size_t>(piece.h) * rowBytes;
    if (copy.rowsSent < bitmap.height) return false;
  }
  copy.pending = nullptr;
  return true;
}

void SdlPainter::DropUnusedCopies() {
  const auto unused = [this](const Copy& copy) { return frame - copy.lastUsed > kFramesBetweenSweeps; };
  std::erase_if(copies, [&](const auto& entry) { return entry.second.editable && unused(entry.second); });

  size_t bytes = 0;
  for (const auto& [key, copy] : copies) bytes += copy.Bytes();
  while (bytes > kKeptBytes) {
    const auto oldest = std::ranges::min_element(copies, {}, [](const auto& entry) { return entry.second.lastUsed; });
    if (!unused(oldest->second)) break;
    bytes -= oldest->second.Bytes();
    copies.erase(oldest);
  }
}

}  // namespace engine
