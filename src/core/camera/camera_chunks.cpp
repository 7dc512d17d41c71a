// The map's pictures are held only while a chunk that they reach into is in view.
#include <unordered_set>

#include "core/camera/camera_controller.h"
#include "core/map/chunk_controller.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using enum SpriteAddressable::State;

void CameraController::GatherChunks() {
  if (!chunkParent) return;
  for (const Ref<Object>& child : chunkParent->Children()) {
    if (const auto renderer = child->Get<SpriteRenderer>()) chunk.push_back({renderer, child->Get<ChunkController>()});
  }
}

void CameraController::CheckIfChunkIsVisible() {
  bool changed = false;
  for (Chunk& each : chunk) {
    const bool isInView = each.renderer && each.renderer->IsInViewOf(*orthoCamera);
    changed |= std::exchange(each.isInView, isInView) != isInView;
  }
  if (!changed) return;

  const std::vector<Ref<SpriteAddressable>> before = std::exchange(addressables, {});
  std::unordered_set<uint64_t> needed;
  for (const Chunk& each : chunk) {
    if (!each.isInView || !each.controller) continue;
    for (const ChunkController::SpriteState& entry : each.controller->sprites) {
      if (needed.insert(entry.spriteAddressable.Id()).second) addressables.push_back(entry.spriteAddressable);
    }
  }
  for (const Ref<SpriteAddressable>& sprite : before) {
    if (sprite && !needed.contains(sprite.Id())) sprite->UnloadSprite(true, false);
  }
}

Routine CameraController::ChunkCo() {
  co_await NextFrame();
  while (true) {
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

bool CameraController::IsAllLoaded() const {
  return std::ranges::none_of(addressables, [](const Ref<SpriteAddressable>& sprite) {
    return sprite && sprite->state != loaded && sprite->Owner().IsActiveInHierarchy();
  });
}

bool CameraController::IsSpriteVisible(const std::string& address) const {
  return !address.empty() && std::ranges::any_of(addressables, [&](const Ref<SpriteAddressable>& sprite) {
    return sprite && (sprite->spriteReference.address == address || sprite->atlasReference == address);
  });
}

}  // namespace game
