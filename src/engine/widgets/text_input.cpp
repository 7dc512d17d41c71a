/*
 * Edits a line of text from the keyboard while the object is selected. Each update follows a
 * change of focus, then applies the keys, then refreshes the label, so the label shows the state
 * after this update's typing. Typed characters and those of SetText both pass through Insert,
 * which applies the limit and the validators. The text is kept as UTF-8 but edited as whole
 * characters, and the caret counts those.
 */
#include "engine/widgets/text_input.h"

#include "engine/base/lists.h"
#include "engine/content/describe.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/text/utf8.h"

namespace engine {

DESCRIBE(TextInput, Control, FIELDS(text, characterLimit, label, placeholder, onValueChanged, onEndEdit),
         ACTIONS(SetText, Focus));

void TextInput::SetText(const std::string& wanted) {
  std::u32string characters;
  // Insert moves the caret on with each character it accepts, so it starts at 0 and ends behind
  // the last one.
  caret = 0;
  for (const char32_t character : DecodeUtf8(wanted)) Insert(characters, character);
  const std::string before = std::exchange(text, EncodeUtf8(characters));
  Show();
  if (text != before) onValueChanged.Invoke(text);
}

void TextInput::OnUpdate() {
  FollowFocus();
  if (hadFocus) Edit();
  Show();
}

void TextInput::OnDisable() {
  Control::OnDisable();
  FollowFocus();
}

void TextInput::FollowFocus() {
  // Goes on only when the focus has changed since the last call; hadFocus then holds the new
  // state.
  if (std::exchange(hadFocus, IsFocused()) == IsFocused()) return;
  Host::Current().GetWindow().SetTextEntry(hadFocus);
  caret = Count(DecodeUtf8(text));
  if (!hadFocus) onEndEdit.Invoke(text);
}

void TextInput::Edit() {
  std::u32string characters = DecodeUtf8(text);
  caret += Input::WasStruck(Key::right) - Input::WasStruck(Key::left);
  // The caret must lie within the text before anything is erased or inserted, as erase and insert
  // throw beyond the end. At the end itself, erasing removes nothing.
  caret = Input::WentDown(Key::home)  ? 0
          : Input::WentDown(Key::end) ? Count(characters)
                                      : Clamp(caret, 0, Count(characters));
  if (Input::WasStruck(Key::backspace) && caret > 0) characters.erase(--caret, 1);
  if (Input::WasStruck(Key::del)) characters.erase(caret, 1);
  for (const char32_t typed : DecodeUtf8(Input::TypedText())) Insert(characters, typed);

  const std::string before = std::exchange(text, EncodeUtf8(characters));
  if (text != before) onValueChanged.Invoke(text);
  // Only drops the selection; FollowFocus notices that later and fires onEndEdit.
  if (Input::WentDown(Key::enter) || Input::WentDown(Key::keypadEnter)) Pointer::Select(nullptr);
}

void TextInput::Insert(std::u32string& characters, char32_t typed) {
  if (characterLimit > 0 && Count(characters) >= characterLimit) return;
  for (const auto& [owner, validator] : validators) {
    // Each validator gets what the one before it answered, and a 0 skips the rest.
    if (typed != 0) owner.Call([&] { typed = validator(EncodeUtf8(characters), caret, typed); });
  }
  // Control characters, and the 0 of a refusal, are dropped here.
  if (typed >= ' ') characters.insert(caret++, 1, typed);
}

void TextInput::Show() const {
  SetActiveIfSet(placeholder, text.empty());
  if (!label) return;
  label->text = text;
  label->rich = label->wrap = false;
  // While focused, the caret shows for the first 0.6 of each second.
  label->caret = hadFocus && std::fmod(Time::RealNow(), 1) < 0.6 ? std::optional(caret) : std::nullopt;
}

}  // namespace engine
