/*
 * Turns text into characters that each carry their full style. ReadMarkup cuts the text at its
 * tags and keeps a list of the open ones, from which Append works out the style of each run
 * afresh, so closing a tag brings back what lay beneath it.
 */
#include "engine/text/markup.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kTags{"b", "i", "s", "br", "color", "size"};

struct Tag {
  explicit Tag(std::string_view inside) : closes(inside.starts_with('/')) {
    inside.remove_prefix(closes ? 1 : 0);
    const size_t equals = inside.find('=');
    name = inside.substr(0, equals);
    // Quotes are dropped, so a value reads the same with or without them.
    if (equals != inside.npos) value = ReplaceAll(inside.substr(equals + 1), "\"", "");
  }

  // Tags apply from the outermost in, so the inner one wins. Sizes do not multiply: 50% within
  // 200% gives 0.5.
  void ApplyTo(StyledCharacter& style) const {
    if (name == "b") style.bold = true;
    if (name == "i") style.italic = true;
    if (name == "s") style.struck = true;
    if (name == "color") style.color = ParseColor(value);
    if (name == "size" && value.ends_with('%'))
      style.scale = ParseFloat(value.substr(0, value.size() - 1)).value_or(100) / 100;
  }

  bool closes;
  std::string_view name;
  std::string value;
};

void Append(std::vector<StyledCharacter>& characters, std::string_view text, const std::vector<Tag>& open) {
  StyledCharacter style;
  for (const Tag& tag : open) tag.ApplyTo(style);
  for (const char32_t character : DecodeUtf8(text)) characters.emplace_back(style).character = character;
}

// The start of a known name is enough: "<co" at the end is held back, and so is a lone "<".
bool CouldBecomeATag(const Tag& tag) {
  return std::ranges::any_of(kTags, [&](std::string_view known) { return known.starts_with(tag.name); });
}

}  // namespace

std::vector<StyledCharacter> ReadPlain(std::string_view text) {
  std::vector<StyledCharacter> characters;
  Append(characters, text, {});
  return characters;
}

std::vector<StyledCharacter> ReadMarkup(std::string_view text) {
  std::vector<StyledCharacter> characters;
  std::vector<Tag> open;
  for (size_t start = text.find('<'); start != text.npos; start = text.find('<')) {
    const size_t end = text.find('>', start);
    const Tag tag(text.substr(start + 1, end == text.npos ? end : end - start - 1));
    const bool isTag = end == text.npos ? CouldBecomeATag(tag) : Contains(kTags, tag.name);
    // If this is no tag, only the bracket itself is passed on as text and the search resumes right
    // after it. In "<<b>" the first bracket is thus shown and the bold tag still read.
    Append(characters, text.substr(0, isTag ? start : start + 1), open);
    text.remove_prefix(!isTag ? start + 1 : end == text.npos ? text.size() : end + 1);
    if (!isTag || end == text.npos) continue;

    if (tag.name == "br") {
      Append(characters, "\n", open);
    } else if (!tag.closes) {
      // Closes the latest open tag of that name, even if others were opened since; without one the
      // closing tag simply vanishes.
      open.push_back(tag);
    } else if (const auto opener = std::ranges::find(open.rbegin(), open.rend(), tag.name, &Tag::name);
               opener != open.rend()) {
      // A reverse iterator's base lies one past its element, hence the step back.
      open.erase(std::prev(opener.base()));
    }
  }
  Append(characters, text, open);
  return characters;
}

}  // namespace engine
