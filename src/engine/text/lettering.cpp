/*
 * Breaks text into lines of placed letters, shrinks them to fit a box and draws them as quads.
 * Break does the layout relative to the block's top left, with y pointing up, so that lines lie at
 * negative heights. Fitted keeps the latest layout for drawing and caret placement alike, and
 * PenIn moves a letter from the block into the box.
 */
#include "engine/text/lettering.h"

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.25f, kAscent = 1, kMiddle = 0.375f;
constexpr float kOutlineWidth = 0.07f, kBoldShift = 0.03f, kSlant = 0.2f, kStrikeWidth = 0.08f;
// Factors of the size, not ems. Shrinking stops at the first size that is not above half: from 28,
// the twelfth step gives about 13.3.
constexpr float kShrinkStep = 0.94f, kSmallest = 0.5f;

}  // namespace

DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

Vec2 Lettering::Measure(float width) const { return Break(fontSize, width).size; }

Lettering::Block Lettering::Break(float em, float width) const {
  Block block{.em = em};
  for (const StyledCharacter& character : rich ? ReadMarkup(text) : ReadPlain(text))
    block.letters.push_back({character});
  // A last, empty letter ends the last line and is where a caret can stand.
  block.letters.push_back({{.character = '\n'}});
  const auto advanceOf = [&](const Placed& letter) {
    return Typeface::Standard().Advance(letter.character) * letter.scale * em;
  };

  // Each turn takes one line, including the space or line break that ends it. The added last
  // letter guarantees that the inner loop stops within the list.
  for (auto start = block.letters.begin(); start != block.letters.end();) {
    auto end = start, afterSpace = start;
    for (float x = 0; (end++)->character != '\n';) {
      x += advanceOf(end[-1]);
      if (end[-1].character == ' ') afterSpace = end;
      // A space may hang over the edge, and a word with no space before it on its line runs on
      // instead of being split. Otherwise the line goes back to just after its last space: with
      // room for four equal letters, "ab cd" breaks into "ab " and "cd".
      if (!wrap || x <= width + 0.01f * em || afterSpace == end || afterSpace == start) continue;
      end = afterSpace;
      break;
    }

    const std::span line(start, end);
    // The largest letter sets the height of the whole line, and all its letters share a baseline.
    // At an em of 28 the baselines of plain lines lie at -28, -63 and so on, 35 apart.
    const float height = std::ranges::max(line, {}, &Placed::scale).scale * em;
    float x = 0, inked = 0;
    for (Placed& letter : line) {
      letter.pen = {x, -block.size.y - kAscent * height};
      x += advanceOf(letter);
      // Trailing spaces count neither for the line's alignment nor for the block's width.
      if (letter.character > ' ') inked = x;
    }
    for (Placed& letter : line) letter.lineWidth = inked;
    block.size = {std::max(block.size.x, inked), block.size.y + kLineHeight * height};
    start = end;
  }
  return block;
}

const Lettering::Block& Lettering::Fitted(Vec2 room) const {
  const auto wanted = std::tie(text, fontSize, room, wrap, shrink, rich);
  // A finished layout holds at least the closing letter, so an empty one means that nothing has
  // been laid out yet.
  if (fittedFor == wanted && !fitted.letters.empty()) return fitted;
  fittedFor = wanted;
  // A box without width sets no limit, and the text is then not shrunk either.
  fitted = Break(fontSize, room.x > 0 ? room.x : INFINITY);
  const auto overflows = [&] { return glm::any(glm::greaterThan(fitted.size, room + 0.02f * fitted.em)); };
  while (shrink && room.x > 0 && room.y > 0 && overflows() && fitted.em > fontSize * kSmallest) {
    fitted = Break(fitted.em * kShrinkStep, room.x);
  }
  return fitted;
}

Vec2 Lettering::PenIn(const Rect& box, const Block& block, const Placed& letter) const {
  const Vec2 spare = box.Size() - Vec2(letter.lineWidth, block.size.y);
  return box.min + spare * FractionsOf(align) + Vec2(0, block.size.y) + letter.pen;
}

Vec2 Lettering::PlaceOf(int index, const Rect& box) const {
  const Block& block = Fitted(box.Size());
  // The index counts characters as laid out, after markup is removed. Too large a one, or a
  // negative one, which wraps round to a huge value, means the closing letter.
  const Placed& letter = block.letters[std::min<size_t>(index, block.letters.size() - 1)];
  return PenIn(box, block, letter) + Vec2(0, kMiddle * block.em);
}

void Lettering::DrawLetters(DrawList& list, const Rect& box, Color color, Color shade) const {
  if (text.empty() || color.a * shade.a <= 0) return;
  const Block& block = Fitted(box.Size());
  // Eight copies, an eighth of a turn apart, all go down before the first letter, so that no
  // outline covers a neighbour.
  for (int turn = 0; outline && turn < 8; ++turn) {
    const float angle = static_cast<float>(turn) * kPi / 4;
    const Vec2 shift = Vec2(std::cos(angle), std::sin(angle)) * (kOutlineWidth * block.em);
    // The copies overlap, so they must fade faster than the letters to vanish with them.
    const Color ink = (*outline * shade).WithAlpha(outline->a * std::pow(color.a * shade.a, 3.f));
    for (const Placed& letter : block.letters)
      DrawLetter(list, letter, PenIn(box, block, letter) + shift, block.em, ink);
  }
  for (const Placed& letter : block.letters) {
    // A colour from markup replaces the text's own but still fades with it.
    const Color ink = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    const bool ownColours =
        Typeface::Standard().GlyphOf(letter.character, block.em * letter.scale * list.PixelsPerUnit()).hasOwnColours;
    DrawLetter(list, letter, PenIn(box, block, letter), block.em,
               (ownColours ? Color().WithAlpha(ink.a) : ink) * shade);
  }
}

void Lettering::DrawLetter(DrawList& list, const Placed& letter, Vec2 pen, float em, Color color) {
  em *= letter.scale;
  // Drawn before the test for a texture, so the line also runs through spaces.
  if (letter.struck) {
    const Vec2 size(Typeface::Standard().Advance(letter.character), kStrikeWidth);
    list.AddRect(nullptr, Rect::Around(pen + Vec2(size.x / 2, kMiddle) * em, size * em), color);
  }
  const Typeface::Glyph& glyph = Typeface::Standard().GlyphOf(letter.character, em * list.PixelsPerUnit());
  if (!glyph.texture) return;
  const std::array<Vec2, 4> corners = glyph.bounds.Corners(), uvs = glyph.uv.Corners();
  for (int strike = 0; strike < (letter.bold ? 2 : 1); ++strike) {
    std::array<DrawList::Corner, 4> quad;
    for (size_t i = 0; i < 4; ++i) {
      // The slant grows with the height above the baseline: a corner at 0.7 em moves 0.14 em to
      // the right, one on the baseline stays.
      const Vec2 shift(static_cast<float>(strike) * kBoldShift + (letter.italic ? corners[i].y * kSlant : 0), 0);
      // Texture rows run downwards but the bounds run upwards, hence the reversed order of the uv
      // corners.
      quad[i] = {WithZ(pen + (corners[i] + shift) * em, 0), color, uvs[3 - i]};
    }
    list.AddQuad(glyph.texture, quad);
  }
}

}  // namespace engine
