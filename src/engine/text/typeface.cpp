/*
 * Measures and draws characters with SDL_ttf and keeps the results. Widths are kept per character,
 * in ems; drawn glyphs per character and rounded pixel size, packed into shared texture pages. A
 * picture glyph is preferred, then the first font that has the character, then a question mark.
 * When the pages run out, all of them are retired and the glyphs are drawn anew on demand.
 */
#include "engine/text/typeface.h"

#include <SDL_ttf.h>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_files.h"
#include "engine/text/font_files.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// In order of preference: a later font serves only characters that the earlier ones lack.
constexpr std::array kStandardFonts{"Comfortaa:style=Bold", "DejaVu Sans:style=Bold"};
constexpr int kMeasuringSize = 512;
/// Pages are small, so that a scene with little text holds little: without a graphics card, the game's memory holds
/// each page twice, as it is written and as it is drawn. The largest glyph still fits one.
constexpr int kPageSide = 512, kMostPages = 24, kLargestEm = 256;
/// Text that grows or shrinks is drawn at this many sizes to the octave, not at every size on its way.
constexpr float kSizesPerOctave = 8;
constexpr char32_t kFirstPicture = 0x2190;
constexpr Rect kColourGlyphBounds{{0, -0.22f}, {1.2f, 0.91f}};
// White even where it is clear, so that filtering at a glyph's edge does not mix in a dark colour.
constexpr Pixel kClearWhite{255, 255, 255, 0};

/// Variation selectors and joiners only steer their neighbours.
bool IsInvisible(char32_t c) { return c < ' ' || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x200B && c <= 0x200D); }

// A shaded glyph surface has one byte per pixel, a palette index that rises from background to
// foreground, and so serves directly as alpha. Its rows may be padded, hence the pitch.
Bitmap Coverage(const SDL_Surface& surface) {
  Bitmap picture(surface.w, surface.h, kClearWhite);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    for (int x = 0; x < surface.w; ++x) picture.At(x, y).a = row[x];
  }
  return picture;
}

}  // namespace

Typeface& Typeface::Standard() {
  // Made on first use and never destroyed.
  static auto* const standard = [] {
    std::vector<std::string> files;
    for (const char* name : kStandardFonts) {
      try {
        files.push_back(FindFontFile(name));
      } catch (const std::runtime_error& error) {
        LogError("{}", error.what());
      }
    }
    return new Typeface(files);
  }();
  return *standard;
}

Typeface::Typeface(const std::vector<std::string>& fontFiles) {
  for (const std::string& file : fontFiles) {
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), kMeasuringSize) : nullptr;
    if (!font) {
      LogError("Cannot open the font {}: {}", file, TTF_GetError());
      continue;
    }
    // Hinting would bend shapes to the pixel grid at each size, and the widths measured at one
    // size would no longer suit the others.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    fonts.emplace_back(font, TTF_CloseFont);
  }
}

TTF_Font* Typeface::FontWith(char32_t character) const {
  for (const auto& font : fonts) {
    if (TTF_GlyphIsProvided32(font.get(), character)) return font.get();
  }
  return nullptr;
}

std::shared_ptr<Texture> Typeface::ColourGlyph(char32_t character) {
  if (character < kFirstPicture) return nullptr;
  // A null entry is kept as well, so a character without a picture is looked up only once.
  const auto [known, isNew] = colourGlyphs.try_emplace(character);
  const std::string text = EncodeUtf8({&character, 1});
  if (isNew && HasGlyph(text)) known->second = std::make_shared<Texture>(OpenGlyph(text), text);
  return known->second;
}

float Typeface::Advance(char32_t character) {
  const auto [known, isNew] = advances.try_emplace(character);
  if (!isNew || IsInvisible(character)) return known->second;
  if (ColourGlyph(character)) return known->second = kColourGlyphBounds.Width();
  TTF_Font* font = FontWith(character);
  // A missing character is as wide as the question mark that stands in for it. If that is missing
  // too, the width is 0, which ends the recursion.
  if (!font) return known->second = character == '?' ? 0 : Advance('?');
  int advance = 0;
  // Measuring and drawing share the font and leave it at different sizes, so each sets its own
  // first.
  TTF_SetFontSize(font, kMeasuringSize);
  TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
  return known->second = static_cast<float>(advance) / kMeasuringSize;
}

// The result is valid until a page turn clears the cache, so use it before asking for another
// glyph.
const Typeface::Glyph& Typeface::GlyphOf(char32_t character, float pixelsPerEm) {
  // Rounds to the nearest eighth of an octave: 30 pixels are drawn at 29, and 31 at 32.
  const float steps = std::round(std::log2(Clamp(pixelsPerEm, 4, kLargestEm)) * kSizesPerOctave);
  const std::pair key(character, RoundToInt(std::exp2(steps / kSizesPerOctave)));
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
  // Drawn before it is stored, because drawing may turn the page and clear the cache; an entry
  // made earlier would be lost.
  const Glyph drawn = Draw(character, key.second);
  return glyphs[key] = drawn;
}

Typeface::Glyph Typeface::Draw(char32_t character, int pixels) {
  if (IsInvisible(character) || character == ' ') return {};
  if (const auto picture = ColourGlyph(character)) return {picture.get(), kColourGlyphBounds, kWholeTexture, true};
  TTF_Font* font = FontWith(character);
  if (!font) return character == '?' ? Glyph() : Draw('?', pixels);

  TTF_SetFontSize(font, pixels);
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  // The 2 leaves a pixel free on either side. A glyph that cannot fit a page stays empty.
  if (!surface || surface->w + 2 > kPageSide || surface->h + 2 > kPageSide) return {};
  const Rect uv = Pack(Coverage(*surface));
  // The surface's top left corner relative to the pen, in pixels. It reaches left of the pen for a
  // glyph that does, and up to the font's ascent or to the glyph's top if that is higher.
  const Vec2 corner(std::min(left, 0), std::max(top, TTF_FontAscent(font)));
  const auto em = static_cast<float>(pixels);
  // The last page is the one that Pack has just written to, so packing must come first.
  return {pages.back().get(), {(corner - Vec2(0, surface->h)) / em, (corner + Vec2(surface->w, 0)) / em}, uv};
}

Rect Typeface::Pack(const Bitmap& picture) {
  // Glyphs fill rows from left to right with a pixel between them. At x 480 a glyph 40 wide would
  // need 521 of 512 pixels, so it starts a new row below the tallest glyph of this one.
  if (pen.x + picture.width + 1 > kPageSide) pen = {1, pen.y + std::exchange(rowHeight, 0) + 1};
  // Comes after the change of row, which may be what pushes the glyph off the page. Turning resets
  // the pen, so the corner is read only afterwards.
  if (pages.empty() || pen.y + picture.height + 1 > kPageSide) TurnPage();
  Bitmap& page = pages.back()->Edit();
  for (int y = 0; y < picture.height; ++y) std::copy_n(&picture.At(0, y), picture.width, &page.At(pen.x, pen.y + y));
  const Vec2 corner = pen;
  pen.x += picture.width + 1;
  rowHeight = std::max(rowHeight, picture.height);
  return {corner / float{kPageSide}, (corner + Vec2(picture.width, picture.height)) / float{kPageSide}};
}

void Typeface::TurnPage() {
  // Happens when a 25th page is needed. The set retired the time before is freed here, and the
  // cached glyphs must go because they point into the pages now retired.
  if (pages.size() >= kMostPages) {
    // This frame may still draw from them.
    retiredPages = std::exchange(pages, {});
    glyphs.clear();
  }
  pages.push_back(std::make_unique<Texture>(Bitmap(kPageSide, kPageSide, kClearWhite), "glyphs"));
  pen = {1, 1};
  rowHeight = 0;
}

}  // namespace engine
