#pragma once

#include "engine/render/renderer.h"
#include "engine/text/lettering.h"

namespace engine {

/// Text among the sprites, sized in world units.
class WorldText : public Renderer, public Lettering {
 public:
  WorldText() { fontSize = 0.4f; }

  Color color = kInk;
  /// The box around the object in which it wraps and aligns; without one it aligns to the object's position.
  Vec2 size{0};

  void SetText(const std::string& newText) { text = newText; }
  void SetColor(Color newColor) { color = newColor; }

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override { DrawLetters(list, Rect::Around({}, size), color, {}); }
};

}  // namespace engine
