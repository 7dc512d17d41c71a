#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// An object lies on one of 32 layers, by which cameras and queries choose what they see. The content's layers.yaml
/// names them. This gives -1 for a layer that it does not name.
int LayerNamed(std::string_view name);

constexpr int kLayerCount = 32;

/// A set of layers. Scenes write it as a list of names or numbers, or as `{except: [...]}`.
struct LayerMask {
  uint32_t bits = ~0u;

  static constexpr LayerMask All() { return {}; }
  static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0}; }

  /// Asked of every renderer in every view: a test of one bit, with no mask made for it.
  constexpr bool Has(int layer) const {
    return static_cast<unsigned>(layer) < static_cast<unsigned>(kLayerCount) && ((bits >> layer) & 1u) != 0;
  }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
