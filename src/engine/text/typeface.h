#pragma once

#include "engine/render/texture.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// Letters from the first of several fonts that has them, and colour glyphs for the rest. Sizes are in ems.
class Typeface {
 public:
  struct Glyph {
    /// Null for one that draws nothing.
    const Texture* texture = nullptr;
    /// From the pen on the baseline.
    Rect bounds;
    Rect uv;
    bool hasOwnColours = false;
  };

  /// The game's one typeface.
  static Typeface& Standard();
  /// A font that cannot be opened is logged and left out.
  explicit Typeface(const std::vector<std::string>& fontFiles);

  bool Has(char32_t character) const { return FontWith(character) != nullptr; }
  float Advance(char32_t character);
  /// Drawn sharp for that many pixels to the em, and cached. Its texture lasts through the frame.
  const Glyph& GlyphOf(char32_t character, float pixelsPerEm);

 private:
  _TTF_Font* FontWith(char32_t character) const;
  std::shared_ptr<Texture> ColourGlyph(char32_t character);
  Glyph Draw(char32_t character, int pixels);
  /// Copies a picture onto the last page, and gives its texture coordinates there.
  Rect Pack(const Bitmap& picture);
  void TurnPage();

  std::vector<std::shared_ptr<_TTF_Font>> fonts;
  std::map<char32_t, float> advances;
  std::map<char32_t, std::shared_ptr<Texture>> colourGlyphs;
  std::map<std::pair<char32_t, int>, Glyph> glyphs;
  std::vector<std::unique_ptr<Texture>> pages, retiredPages;
  glm::ivec2 pen{0};
  int rowHeight = 0;
};

}  // namespace engine
