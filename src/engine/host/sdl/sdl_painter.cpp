#include "engine/host/sdl/sdl_painter.h"

#include <SDL.h>

#include <span>
#include <thread>

#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr uint64_t kFramesBetweenSweeps = 120;
/// Once the room for unused pictures is full, one that has not been shown for this many frames, a second, makes way for
/// a new one at once rather than at the next sweep: a scene that is left does not hold its pictures while the next
/// one's are sent. Those hidden only for the moment of a change stay, as the next scene may show them again.
constexpr uint64_t kFramesBeforeMakingRoom = 60;
/// A picture that is still in use but not shown for the moment, such as a closed panel's, is slow to decode again, so
/// such pictures stay while all that the window holds, shown or not, fits in this much. Without a graphics card of its
/// own, the machine keeps them in the game's memory, beside what the next scene sends.
constexpr size_t kKeptBytes = size_t{4} << 20;
/// The longest that a frame waits for new pictures to be decoded. Those that take longer are left out of it, and
/// shown in a later frame, so that a new scene does not stall the game.
constexpr auto kLongestWait = std::chrono::milliseconds(15);
/// The most that one frame sends of large pictures, counting making room on the card as much again as filling it, so
/// that the map's ground takes a few frames under the fade rather than one long one.
constexpr size_t kSentPerFrame = size_t{8} << 20;
/// Tiles this far out of sight, as a share of the view's size on each side, are sent ahead, so that a camera that
/// moves finds them there. Those out of sight and out of reach for a second are let go.
constexpr float kNearMargin = 0.2f;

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
  // A texture that has gone is never shown again: a scene's pictures leave the card with the scene, before the next
  // scene's come.
  size_t gone = std::erase_if(copies, [](const auto& entry) { return entry.second.owner.expired(); });
  Paint(drawing, true);
  SDL_RenderPresent(renderer.get());
  if (++frame % kFramesBetweenSweeps == 0) gone += Sweep();
  if (gone > 0) GiveBackFreePages();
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
  const Resolution output = OutputSize();
  // What is hidden is neither drawn nor sent: a scene that arrives under a loading panel sends its pictures once it
  // shows, after the panel's have gone.
  const auto seen = std::span(drawing.batches).subspan(drawing.FirstSeen({0, 0, output.width, output.height}));
  // New pictures are decoded side by side while the first of them is waited for.
  for (const Drawing::Batch& batch : seen) {
    if (!batch.texture || HasCopyOf(*batch.texture)) continue;
    const TileCut cut = TileCut::Of(*batch.texture, batch.Level());
    Look(drawing, batch, cut);
    PrepareShown(*batch.texture, batch.Level(), cut, nullptr);
  }
  waitEnds = std::chrono::steady_clock::now() + kLongestWait;
  sentThisFrame = 0;
  SDL_SetRenderDrawColor(renderer.get(), drawing.background.r, drawing.background.g, drawing.background.b, 255);
  SDL_RenderClear(renderer.get());
  for (const Drawing::Batch& batch : seen) {
    beneath = nullptr;
    Copy* copy = batch.texture ? CopyOf(drawing, batch, allowStandIns) : nullptr;
    if (copy) copy->lastUsed = frame;
    if ((batch.texture && (!copy || !copy->complete)) || batch.quadCount == 0) continue;
    if (beneath) PaintTiles(drawing, batch, *beneath);
    if (copy && copy->tiles.size() > 1) {
      PaintTiles(drawing, batch, *copy);
      continue;
    }
    const int indexCount = batch.quadCount * 6;
    while (std::ssize(quadIndices) < indexCount) {
      const int first = static_cast<int>(quadIndices.size()) / 6 * 4;
      for (const auto& triangle : kQuadTriangles) {
        for (const int corner : triangle) quadIndices.push_back(first + corner);
      }
    }
    PaintBatch(batch, copy ? copy->tiles.front().texture.get() : nullptr, &drawing.quads[batch.firstQuad].front(),
               batch.quadCount * 4, quadIndices.data(), indexCount);
  }
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  LetGoOutOfSight();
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

void SdlPainter::PaintTiles(const Drawing& drawing, const Drawing::Batch& batch, const Copy& copy) {
  for (int tile = 0; tile < std::ssize(copy.tiles); ++tile) {
    if (!copy.tiles[tile].texture) continue;
    geometry.Cut(drawing, batch, copy.cut, tile);
    if (geometry.indices.empty()) continue;
    PaintBatch(batch, copy.tiles[tile].texture.get(), geometry.vertices.data(),
               static_cast<int>(geometry.vertices.size()), geometry.indices.data(),
               static_cast<int>(geometry.indices.size()));
  }
}

void SdlPainter::Look(const Drawing& drawing, const Drawing::Batch& batch, const TileCut& cut) {
  sight.assign(cut.Count(), Sight::shown);
  // What cannot be decoded in parts is sent whole.
  if (cut.Count() == 1 || !batch.texture->CanDecodeAreas()) return;
  for (int tile = 0; tile < cut.Count(); ++tile) {
    geometry.Cut(drawing, batch, cut, tile);
    sight[tile] = geometry.Reaches(batch.viewport, 0)             ? Sight::shown
                  : geometry.Reaches(batch.viewport, kNearMargin) ? Sight::near
                                                                  : Sight::none;
  }
}

size_t SdlPainter::Copy::Bytes() const {
  size_t bytes = 0;
  for (const Tile& tile : tiles) bytes += tile.bytes;
  return bytes;
}

SdlPainter::Copy* SdlPainter::CopyOf(const Drawing& drawing, const Drawing::Batch& batch, bool allowStandIn) {
  const Texture& texture = *batch.texture;
  const int level = batch.Level();
  const TileCut cut = TileCut::Of(texture, level);
  Look(drawing, batch, cut);
  const CopyKey key{texture.Id(), level};
  const auto found = copies.find(key);
  asked.push_back({&texture, level});
  if (found != copies.end() && found->second.complete && found->second.version == texture.Version()) {
    // What comes into sight is worth a moment's wait, and another level shows beneath what still has not come.
    if (allowStandIn) AwaitDecoding(texture, level, cut, &found->second);
    if (!Upload(texture, level, found->second, allowStandIn) && allowStandIn) {
      beneath = OtherLevelOf(texture, level);
      if (beneath) beneath->lastUsed = frame;
    }
    return &found->second;
  }

  // While the camera zooms, a level that is at hand is better than a stall.
  Copy* standIn = allowStandIn ? OtherLevelOf(texture, level) : nullptr;
  // It may be shown in this frame, so room is not made with it.
  if (standIn) standIn->lastUsed = frame;
  const Copy* sofar = found == copies.end() ? nullptr : &found->second;
  if (!sofar || sofar->complete) {
    if (standIn && !PrepareShown(texture, level, cut, sofar)) return standIn;
    if (allowStandIn && !AwaitDecoding(texture, level, cut, sofar)) return nullptr;
  }
  Copy& copy = copies[key];
  copy.lastUsed = frame;
  return Upload(texture, level, copy, allowStandIn) ? &copy : standIn;
}

bool SdlPainter::PrepareShown(const Texture& texture, int level, const TileCut& cut, const Copy* sofar) const {
  const auto there = [&](int tile) {
    return sofar && std::ssize(sofar->tiles) == cut.Count() && sofar->tiles[tile].bytes > 0;
  };
  // An edited picture is written over whole.
  if (cut.Count() == 1) return there(0) || (sofar && sofar->editable) || texture.Prepare(level);
  bool ready = true;
  for (int tile = 0; tile < cut.Count(); ++tile) {
    if (sight[tile] == Sight::shown && !there(tile)) ready &= texture.PrepareArea(level, cut.AreaOf(tile));
  }
  return ready;
}

bool SdlPainter::AwaitDecoding(const Texture& texture, int level, const TileCut& cut, const Copy* sofar) const {
  constexpr auto kPoll = std::chrono::microseconds(500);
  while (!PrepareShown(texture, level, cut, sofar)) {
    if (std::chrono::steady_clock::now() >= waitEnds) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

bool SdlPainter::HasCopyOf(const Texture& texture) const {
  const auto first = copies.lower_bound({texture.Id(), std::numeric_limits<int>::min()});
  return first != copies.end() && first->first.first == texture.Id();
}

SdlPainter::Copy* SdlPainter::OtherLevelOf(const Texture& texture, int level) {
  const auto first = copies.lower_bound({texture.Id(), std::numeric_limits<int>::min()});
  for (auto sharpest = copies.lower_bound({texture.Id() + 1, std::numeric_limits<int>::min()}); sharpest != first;) {
    --sharpest;
    // An edited picture has one level, which stands in for itself while it is written over.
    const bool other = sharpest->first.second != level || sharpest->second.editable;
    if (other && sharpest->second.complete) return &sharpest->second;
  }
  return nullptr;
}

bool SdlPainter::Upload(const Texture& texture, int level, Copy& copy, bool inPieces) {
  if (copy.tiles.empty() || copy.version != texture.Version()) Renew(texture, level, copy);
  bool shownAreThere = true, sentAny = false;
  // What is in sight comes first; what is near only while there is time for it.
  for (const Sight wanted : {Sight::shown, Sight::near}) {
    for (int tile = 0; tile < std::ssize(copy.tiles); ++tile) {
      Tile& held = copy.tiles[tile];
      if (sight[tile] < wanted) continue;
      held.lastNear = frame;
      // What comes into sight of a picture already shown is sent whatever this frame has sent.
      const bool urgent = copy.complete && wanted == Sight::shown;
      const bool sent = held.bytes == 0 && (wanted == Sight::shown || inPieces) &&
                        SendTile(texture, level, copy, tile, inPieces, urgent);
      sentAny |= sent;
      if (wanted == Sight::shown) shownAreThere &= held.bytes > 0;
    }
  }
  copy.complete |= shownAreThere;
  // What was decoded whole for the card is not needed by the game.
  if (sentAny && copy.complete && (copy.tiles.size() == 1 || !texture.CanDecodeAreas())) texture.Forget(level);
  return shownAreThere;
}

void SdlPainter::Renew(const Texture& texture, int level, Copy& copy) {
  // A page of glyphs or a video frame is written over where it lies.
  const Resolution size{texture.WidthAt(level), texture.HeightAt(level)};
  if (copy.editable && copy.complete && copy.tiles.front().texture && size == copy.size) {
    const std::shared_ptr<const Bitmap> pixels = texture.Pixels(level);
    SDL_UpdateTexture(copy.tiles.front().texture.get(), nullptr, pixels->pixels.data(),
                      pixels->width * static_cast<int>(sizeof(Pixel)));
    copy.version = texture.Version();
    return;
  }
  copy.cut = TileCut::Of(texture, level);
  copy.tiles.assign(copy.cut.Count(), {});
  copy.owner = texture.Lifetime();
  copy.size = size;
  copy.editable = texture.IsEditable();
  copy.complete = false;
  copy.version = texture.Version();
  DropUnusedCopies(kFramesBeforeMakingRoom);
}

void SdlPainter::LetGoOutOfSight() {
  const auto key = [](const Asked& entry) { return std::pair(entry.texture->Id(), entry.level); };
  std::ranges::sort(asked, {}, key);
  const auto repeated = std::ranges::unique(asked, {}, key);
  asked.erase(repeated.begin(), repeated.end());
  for (auto first = asked.begin(); first != asked.end();) {
    const auto next =
        std::find_if(first, asked.end(), [&](const Asked& entry) { return entry.texture != first->texture; });
    levelsAsked.clear();
    for (auto entry = first; entry != next; ++entry) {
      levelsAsked.push_back(entry->level);
      LetGoOutOfSight(*entry);
    }
    // What was begun for a level that the camera has gone past is not wanted any more.
    first->texture->ForgetAreasBut(levelsAsked);
    first = next;
  }
  asked.clear();
}

void SdlPainter::LetGoOutOfSight(const Asked& entry) {
  const auto found = copies.find({entry.texture->Id(), entry.level});
  if (found == copies.end() || found->second.tiles.size() == 1) return;
  Copy& copy = found->second;
  for (int tile = 0; tile < std::ssize(copy.tiles); ++tile) {
    Tile& held = copy.tiles[tile];
    if (held.lastNear == frame) continue;
    if (frame - held.lastNear > kFramesBeforeMakingRoom) held = {};
    if (held.bytes == 0) entry.texture->Forget(entry.level, copy.cut.AreaOf(tile));
  }
}

bool SdlPainter::SendTile(const Texture& texture, int level, Copy& copy, int tile, bool inPieces, bool urgent) {
  const PixelArea area = copy.cut.AreaOf(tile);
  const bool whole = copy.tiles.size() == 1;
  if (inPieces && !whole && (!texture.PrepareArea(level, area) || (sentThisFrame >= kSentPerFrame && !urgent))) {
    return false;
  }
  const std::shared_ptr<const Bitmap> pixels = whole ? texture.Pixels(level) : texture.TakeArea(level, area);
  if (whole) copy.size = {pixels->width, pixels->height};
  Tile& made = copy.tiles[tile];
  made.bytes = std::max<size_t>(1, pixels->pixels.size() * sizeof(Pixel));
  if (pixels->pixels.empty()) return true;
  SDL_Texture* onCard = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels->width, pixels->height);
  if (!onCard) {
    LogError("Cannot show the picture \"{}\": {}", texture.Name(), SDL_GetError());
    return true;
  }
  made.texture.reset(onCard, SDL_DestroyTexture);
  SDL_SetTextureScaleMode(onCard, SDL_ScaleModeLinear);
  SDL_UpdateTexture(onCard, nullptr, pixels->pixels.data(), pixels->width * static_cast<int>(sizeof(Pixel)));
  sentThisFrame += 2 * pixels->pixels.size() * sizeof(Pixel);
  return true;
}

size_t SdlPainter::Sweep() {
  const size_t idle = std::erase_if(copies, [this](const auto& entry) {
    return entry.second.editable && frame - entry.second.lastUsed > kFramesBetweenSweeps;
  });
  return idle + DropUnusedCopies(kFramesBetweenSweeps);
}

size_t SdlPainter::DropUnusedCopies(uint64_t idleFrames) {
  const size_t before = copies.size();
  size_t bytes = 0;
  for (const auto& [key, copy] : copies) bytes += copy.Bytes();
  while (bytes > kKeptBytes) {
    const auto oldest = std::ranges::min_element(copies, {}, [](const auto& entry) { return entry.second.lastUsed; });
    if (frame - oldest->second.lastUsed <= idleFrames) break;
    bytes -= oldest->second.Bytes();
    copies.erase(oldest);
  }
  return before - copies.size();
}

}  // namespace engine
