// The map's pictures are held only while a chunk that they reach into is in view.
#include "core/camera/camera_controller.h"
#include "core/map/chunk_controller.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using enum SpriteAddressable::State;

namespace {

// Gives back a reference to one shared empty list when a chunk has no controller, so the loops
// below need no null test and copy nothing.
const std::vector<ChunkController::SpriteState>& SpritesOf(const Ref<ChunkController>& controller) {
  static const std::vector<ChunkController::SpriteState> kNone;
  return controller ? controller->sprites : kNone;
}

}  // namespace

// Runs once, from OnCreate. A child without a renderer is no chunk; one without a controller is
// kept but brings no pictures. chunkToShow holds indices into this list, so its order must not
// change afterwards.
void CameraController::GatherChunks() {
  if (!chunkParent) return;
  for (const Ref<Object>& child : chunkParent->Children()) {
    if (const auto renderer = child->Get<SpriteRenderer>()) chunk.push_back({renderer, child->Get<ChunkController>()});
  }
}

// The chunks in view are kept in the order in which they came into view, and so are their pictures, which load in
// that order.
void CameraController::CheckIfChunkIsVisible() {
  std::vector<size_t> chunkToRemove;
  bool changed = false;
  for (size_t index = 0; index < chunk.size(); ++index) {
    const bool isInView = chunk[index].renderer && chunk[index].renderer->IsInViewOf(*orthoCamera);
    const auto shown = std::ranges::find(chunkToShow, index);
    if (isInView && shown == chunkToShow.end()) {
      chunkToShow.push_back(index);
      changed = true;
    } else if (!isInView && shown != chunkToShow.end()) {
      chunkToShow.erase(shown);
      chunkToRemove.push_back(index);
      changed = true;
    }
  }
  if (!changed) return;

  const auto isShared = [&](const Ref<SpriteAddressable>& sprite) {
    return std::ranges::any_of(chunkToShow, [&](size_t index) {
      const auto& sprites = SpritesOf(chunk[index].controller);
      return std::ranges::find(sprites, sprite, &ChunkController::SpriteState::spriteAddressable) != sprites.end();
    });
  };
  // chunkToShow is up to date by now, so a picture that also belongs to a chunk still in view
  // stays. If A and B share one and A leaves, it is kept; it goes when B has left too.
  for (const size_t index : chunkToRemove) {
    for (const ChunkController::SpriteState& entry : SpritesOf(chunk[index].controller)) {
      if (isShared(entry.spriteAddressable)) continue;
      RemoveFirst(addressables, entry.spriteAddressable);
      if (entry.spriteAddressable) entry.spriteAddressable->UnloadSprite(true, false);
    }
  }
  // A null entry of a controller is listed here as well, once, which is why the readers of
  // addressables test for null.
  for (const size_t index : chunkToShow) {
    for (const ChunkController::SpriteState& entry : SpritesOf(chunk[index].controller)) {
      if (!Contains(addressables, entry.spriteAddressable)) addressables.push_back(entry.spriteAddressable);
    }
  }
}

Routine CameraController::ChunkCo() {
  co_await NextFrame();
  while (true) {
    // A pass starts at the front of the list, so chunks that came into view earlier go first. The
    // wait after a load lets at most one start in a frame.
    co_await While([this] { return currentLoading >= amountToLoad; });
    // By index, since the view may change between two loads.
    for (int next = 0; next < Count(addressables) && currentLoading < amountToLoad; ++next) {
      const Ref<SpriteAddressable> sprite = addressables[next];
      if (!sprite || sprite->state != unloaded) continue;
      sprite->LoadSprite(true);
      co_await EndOfFrame();
    }
  }
}

// An empty list counts as loaded. A picture still waiting for its turn does not, unless its object
// is inactive.
bool CameraController::IsAllLoaded() const {
  return std::ranges::none_of(addressables, [](const Ref<SpriteAddressable>& sprite) {
    return sprite && sprite->state != loaded && sprite->Owner().IsActiveInHierarchy();
  });
}

// Asks whether a picture is listed, not whether it has loaded. The empty address is turned away
// first, since it would match a sprite whose atlasReference is empty.
bool CameraController::IsSpriteVisible(const std::string& address) const {
  return !address.empty() && std::ranges::any_of(addressables, [&](const Ref<SpriteAddressable>& sprite) {
    return sprite && (sprite->spriteReference.address == address || sprite->atlasReference == address);
  });
}

}  // namespace game
