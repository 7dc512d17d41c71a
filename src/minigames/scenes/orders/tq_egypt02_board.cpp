#include "engine/physics/collider.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {

class TqEgypt02Token : public Component {
 public:
  /// Active while the token counts as pressed.
  Ref<Object> pressedObject;
};

/// Tokens are pressed in some order, and a button asks whether it was the right one. If not, all spring back.
class TqEgypt02Board : public Component {
 public:
  /// Each child is a token. It is pressed by the kind of pointer event of the first entry that its trigger was given.
  Ref<Object> tokens;
  /// A token may come more than once.
  std::vector<Ref<Object>> tokensSolution;
  Ref<Object> resetButton, endButton;
  std::vector<DelayedEvents> finishedEvents;
  bool invokeParallel = true;

  void Reset();
  void End();

 private:
  void OnStart() override;

  static PointerEvent PressOf(const Object& token);
  void SelectedToken(Ref<TqEgypt02Token> token);
  void ResetMg();

  std::vector<Ref<Object>> tokensSelected;
};

DESCRIBE(TqEgypt02Token, Component, FIELDS(pressedObject));
DESCRIBE(TqEgypt02Board, Component,
         FIELDS(tokens, tokensSolution, resetButton, endButton, invokeParallel, finishedEvents), ACTIONS(Reset, End));

void TqEgypt02Board::OnStart() {
  if (!tokens) return LogError("TQ: {} has no tokens", Whereabouts());
  for (const Ref<Object>& child : tokens->Children()) {
    if (const auto token = child->Get<TqEgypt02Token>()) {
      AddPointerEntry(child, PressOf(*child), this, [this, token] { SelectedToken(token); });
    } else {
      LogError("TQ: {} is no token", child->Path());
    }
  }
}

PointerEvent TqEgypt02Board::PressOf(const Object& token) {
  if (const auto trigger = token.Get<EventTrigger>()) {
    if (const std::optional<PointerEvent> first = trigger->FirstEntry()) return *first;
  }
  LogError("TQ: {} has no trigger entry to press it by", token.Path());
  return PointerEvent::Down;
}

void TqEgypt02Board::SelectedToken(Ref<TqEgypt02Token> token) {
  SetActiveIfSet(token->pressedObject, true);
  tokensSelected.push_back(ObjectOf(token));
}

void TqEgypt02Board::Reset() {
  MarkReset();
  ResetMg();
}

void TqEgypt02Board::ResetMg() {
  tokensSelected.clear();
  if (!tokens) return;
  for (const auto& token : tokens->GetAllInChildren<TqEgypt02Token>(Inactive::Include))
    SetActiveIfSet(token->pressedObject, false);
}

void TqEgypt02Board::End() {
  if (tokensSelected != tokensSolution) return ResetMg();
  SetColliderEnabled(resetButton, false);
  SetColliderEnabled(endButton, false);
  RunEventsOn(*this, finishedEvents, invokeParallel);
}

}  // namespace game
