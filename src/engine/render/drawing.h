#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

class Texture;

enum class Blend : uint8_t { normal, additive };

/// Makes room without first clearing it, for what is written whole as soon as it has been made.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnclearedAllocator<U>;
  };

  UnclearedAllocator() = default;
  template <class U>
  explicit UnclearedAllocator(const UnclearedAllocator<U>& /*other*/) noexcept {}

  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    if constexpr (sizeof...(Args) == 0 && std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>) {
      // The room alone becomes the value, without the zeros that the defaults of its members would write first.
      ::new (static_cast<void*>(at)) std::byte[sizeof(U)];
    } else if constexpr (sizeof...(Args) == 0) {
      ::new (static_cast<void*>(at)) U;
    } else {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  }
};

/// A finished frame, as a window takes it: triangles in screen pixels from the top-left corner, back to front.
struct Drawing {
  struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
  };

  /// The triangles 0-1-2 and 0-2-3.
  using Quad = std::array<Vertex, 4>;

  /// Whole pixels from the top-left corner.
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Area&) const = default;
  };

  /// A run of quads that are drawn alike.
  struct Batch {
    const Texture* texture = nullptr;  ///< None for plain colour.
    Blend blend = Blend::normal;
    Area viewport;
    float coverage = 0;  ///< The most screen pixels that the whole texture would cover in any of the quads.
    int firstQuad = 0;
    int quadCount = 0;

    /// The level of detail to draw the texture at.
    int Level() const;
  };

  Pixel background{0, 0, 0, 255};
  /// A quad added empty holds no zeros: its maker fills it.
  std::vector<Quad, UnclearedAllocator<Quad>> quads;
  std::vector<Batch> batches;

  /// The first batch that may show on `screen`: those beneath a plain, opaque colour over all of it are
  /// hidden, as a scene is under a loading panel or a fade to black.
  size_t FirstSeen(Area screen) const;
};

/// The vertex `t` of the way from `a` to `b`, in each of its parts.
Drawing::Vertex Between(const Drawing::Vertex& a, const Drawing::Vertex& b, float t);

/// The part of a convex polygon where `side` is not negative. `side` must vary linearly across it, as a distance from
/// a line in the screen or in the picture does. Fewer than three corners left are none.
template <class Side>
void CutPolygon(const std::vector<Drawing::Vertex>& polygon, Side side, std::vector<Drawing::Vertex>& kept) {
  kept.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Drawing::Vertex& a = polygon[i];
    const Drawing::Vertex& b = polygon[(i + 1) % polygon.size()];
    const float sideA = side(a);
    const float sideB = side(b);
    if (sideA >= 0) kept.push_back(a);
    if (sideA * sideB < 0) kept.push_back(Between(a, b, sideA / (sideA - sideB)));
  }
  if (kept.size() < 3) kept.clear();
}

}  // namespace engine
