#pragma once

#include <string>

#include "engine/text/markup.h"

namespace engine {

class DrawList;

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of a rectangle that an alignment means, as fractions from its bottom left.
inline Vec2 FractionsOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

/// A text and its look, as the Text widget and WorldText share them.
class Lettering {
 public:
  /// The colour of text unless it is set.
  static constexpr Color kInk{0.29f, 0.184f, 0.133f};

  std::string text;
  /// The em, in local units.
  float fontSize = 28;
  Alignment align = Alignment::Center;
  bool wrap = true;
  /// Text that does not fit its box gets smaller, down to half.
  bool shrink = true;
  /// Whether markup is read.
  bool rich = true;
  std::optional<Color> outline;

  /// The room that it takes at its full size, in a box of that width.
  Vec2 Measure(float width = INFINITY) const;
  /// The left end of a character's middle line; the index may be one past the last.
  Vec2 PlaceOf(int index, const Rect& box) const;

 protected:
  virtual ~Lettering() = default;
  void DrawLetters(DrawList& list, const Rect& box, Color color, Color shade) const;

 private:
  struct Placed : StyledCharacter {
    /// On the baseline, from the top left of the block.
    Vec2 pen{0};
    float lineWidth = 0;
  };

  struct Block {
    std::vector<Placed> letters;
    Vec2 size{0};
    float em = 0;
  };

  Block Break(float em, float width) const;
  const Block& Fitted(Vec2 room) const;
  Vec2 PenIn(const Rect& box, const Block& block, const Placed& letter) const;
  static void DrawLetter(DrawList& list, const Placed& letter, Vec2 pen, float em, Color color);

  // Laid out again only when one of these has changed.
  mutable std::tuple<std::string, float, Vec2, bool, bool, bool> fittedFor;
  mutable Block fitted;
};

}  // namespace engine
