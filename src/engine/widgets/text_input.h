#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace engine {

/// One line that the player types. It has the focus while it is the selected object.
class TextInput : public Control {
 public:
  /// Given the text so far, the place and the typed character; answers what to insert, or 0 for nothing.
  using Validator = std::function<char32_t(const std::string& text, int index, char32_t typed)>;

  /// UTF-8.
  std::string text;
  /// In characters; 0 for none.
  int characterLimit = 0;
  Ref<Text> label;
  /// Active while the text is empty.
  Ref<Object> placeholder;
  /// Both offer the text. The second fires on Enter and when the focus leaves.
  EventList onValueChanged, onEndEdit;

  void SetText(const std::string& wanted);
  /// Validators run in the order in which they were added.
  void AddValidator(ListenerOwner owner, Validator validator) {
    validators.emplace_back(std::move(owner), std::move(validator));
  }
  void Focus() { Pointer::Select(&Owner()); }
  bool IsFocused() const { return Pointer::Selected() == &Owner() && interactable && IsActiveAndEnabled(); }

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void React(PointerEvent) override {}

  void FollowFocus();
  void Edit();
  void Insert(std::u32string& characters, char32_t typed);
  void Show() const;

  std::vector<std::pair<ListenerOwner, Validator>> validators;
  int caret = 0;
  bool hadFocus = false;
};

}  // namespace engine
