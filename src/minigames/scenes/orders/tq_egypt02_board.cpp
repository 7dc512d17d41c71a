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
  /// Each child is a token. It is pressed by the kind of pointer event of its trigger's first entry.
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
  if (!tokens) return LogError("{} has no tokens", Whereabouts());
  for (const Ref<Object>& child : tokens->Children()) {
    if (const auto token = child->Get<TqEgypt02Token>()) {
      AddPointerEntry(child, PressOf(*child), this, [this, token] { SelectedToken(token); });
    } else {
      LogError("{} is no token", child->Path());
    }
  }
}

/// The kind of the trigger's first entry: the first of its lists, in the trigger's order, that holds one.
PointerEvent TqEgypt02Board::PressOf(const Object& token) {
  if (const auto trigger = token.Get<EventTrigger>()) {
    for (int kind = 0; kind < static_cast<int>(PointerEvent::Count); ++kind) {
      if (trigger->Handles(static_cast<PointerEvent>(kind))) return static_cast<PointerEvent>(kind);
    }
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
