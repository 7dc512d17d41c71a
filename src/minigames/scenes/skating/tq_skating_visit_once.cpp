/*
 * Runs a one-stroke drawing puzzle over dots joined by lines. A tap is accepted only if an open
 * way leads from the current dot to the tapped one; the move then marks the dot and line as used,
 * waits for the animation and tests the result. That test ends the puzzle, allows the next tap or
 * starts the stroke over. The active state of a line is itself the record of its use, and canClick
 * keeps taps out while a move or a restart is running.
 */
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/sprites/tq_sprite_fader.h"

namespace game {

/// A figure of dots and lines to be drawn in one stroke, by tapping a dot next to the token. A token that is stuck
/// starts over.
class TqSkatingVisitOnce : public Component {
 public:
  enum class VisitType { Visit_Line_Once, Visit_Dot_Once };

  struct NeighborState {
    /// The other dot.
    Ref<Object> neighbor;
    /// Active once it is used. Both of its dots name it.
    Ref<Object> connectingLine;
  };

  struct Slot {
    Ref<Object> dot, dotGlow;
    std::vector<NeighborState> neighbor;
    bool isVisited = false;
  };

  bool canPlay = false;
  VisitType visitType = VisitType::Visit_Line_Once;
  /// A child of the dot that it stands on. Without it, `tokenIndex` says where the stroke begins.
  Ref<Object> token;
  bool dontUseToken = false;
  int tokenIndex = 0;
  float movementTime = 0.25f;
  /// The dots.
  std::vector<Slot> neighbor;
  std::vector<DelayedEvents> onFinish, onReset, onStartMove, onEndMove;

  void CanPlay(bool val) { canPlay = val; }
  /// Only after a move.
  void ResetMg();

 private:
  /// Without a token, a move lasts this much longer than its line's fade.
  static constexpr float kRest = 0.25f;

  void OnStart() override;

  bool CountsDots() const { return visitType == VisitType::Visit_Dot_Once; }
  /// Whether the stroke may still take it.
  bool IsOpen(const NeighborState& way) const;
  bool IsComplete() const;
  void TapDot(int index);
  Routine Move(int index, Ref<Object> line);
  void WinCheck();
  Routine StartOver();

  int tokenDefaultIndex = 0;
  Vec3 tokenLocalPos{0};
  bool canClick = false, canReset = false;
};

namespace {

/// Gives the seconds that it takes.
float Fade(const Ref<Object>& object, bool in) {
  // An object without a fader counts as taking no time, so it adds nothing to the waits of the
  // callers.
  const auto fader = ComponentOf<TqSpriteFader>(object);
  if (!fader) return 0;
  in ? fader->FadeIn(true) : fader->FadeOut(true);
  return in ? fader->fadeInDuration : fader->fadeOutDuration;
}

}  // namespace

DESCRIBE_ENUM(TqSkatingVisitOnce::VisitType, Visit_Line_Once, Visit_Dot_Once);
DESCRIBE_RECORD(TqSkatingVisitOnce::NeighborState, FIELDS(neighbor, connectingLine));
DESCRIBE_RECORD(TqSkatingVisitOnce::Slot, FIELDS(dot, dotGlow, neighbor));
DESCRIBE(TqSkatingVisitOnce, Component,
         FIELDS(canPlay, visitType, dontUseToken, movementTime, token, tokenIndex, neighbor, onFinish, onReset,
                onStartMove, onEndMove),
         ACTIONS(CanPlay, ResetMg));

void TqSkatingVisitOnce::OnStart() {
  if (dontUseToken) token = nullptr;
  for (int i = 0; i < Count(neighbor); ++i) {
    // The dot under the token overrides the index that the scene gave.
    if (token && neighbor[i].dot == token->Parent()) tokenIndex = i;
    const auto isLoose = [](const NeighborState& way) { return !way.neighbor || !way.connectingLine; };
    // Ways lacking either end are removed here because later steps use the line of every remaining
    // way without testing it.
    if (std::erase_if(neighbor[i].neighbor, isLoose) > 0)
      LogError("TQ: {} has a loose line at dot {}", Whereabouts(), i);
  }
  // Leaving here keeps canClick false and registers no handlers, so the puzzle does not respond to
  // taps. An empty list of dots ends here too.
  if (!HasIndex(neighbor, tokenIndex)) return LogError("TQ: {} has no dot to start from", Whereabouts());
  if (!dontUseToken && (!token || token->Parent() != neighbor[tokenIndex].dot))
    LogError("TQ: {} has no token on a dot", Whereabouts());
  OnPointerEach(*this, neighbor, PointerEvent::Down, [this](int index) { TapDot(index); }, &Slot::dot);
  tokenDefaultIndex = tokenIndex;
  neighbor[tokenIndex].isVisited = true;
  if (token) tokenLocalPos = token->LocalPosition();
  canClick = true;
}

// When lines count, a dot may be passed again as long as the line to it is unused. When dots
// count, the line does not matter, and a way to a dot outside the list is closed.
bool TqSkatingVisitOnce::IsOpen(const NeighborState& way) const {
  if (!CountsDots()) return !way.connectingLine->IsActive();
  const auto slot = std::ranges::find(neighbor, way.neighbor, &Slot::dot);
  return slot != neighbor.end() && !slot->isVisited;
}

bool TqSkatingVisitOnce::IsComplete() const {
  return std::ranges::all_of(neighbor, [this](const Slot& slot) {
    return CountsDots() ? slot.isVisited
                        : std::ranges::none_of(slot.neighbor, [this](const NeighborState& way) { return IsOpen(way); });
  });
}

void TqSkatingVisitOnce::TapDot(int index) {
  if (!canPlay || !canClick || index == tokenIndex) return;
  const std::vector<NeighborState>& ways = neighbor[tokenIndex].neighbor;
  const auto way = std::ranges::find(ways, neighbor[index].dot, &NeighborState::neighbor);
  // If an open way is found, both flags turn false and stay so until the move has ended. The test
  // for the end of the list must come first, since there is no way to look at in that case.
  canClick = canReset = way == ways.end() || !IsOpen(*way);
  if (!canClick) StartRoutine(Move(index, way->connectingLine));
}

Routine TqSkatingVisitOnce::Move(int index, Ref<Object> line) {
  RunEvents(onStartMove);
  BlockInput(true);
  // Set before the wait, so that WinCheck looks for open ways from the new dot.
  tokenIndex = index;
  neighbor[index].isVisited = true;
  if (CountsDots()) Fade(neighbor[index].dotGlow, true);
  line->SetActive(true);
  const float fadeTime = Fade(line, true);
  if (token) {
    // The token becomes a child of the new dot and glides to the local position it had on its
    // first dot, so it stands the same way on each.
    token->SetParent(neighbor[index].dot);
    co_await GlideLocal(token, tokenLocalPos, movementTime);
  } else {
    co_await Seconds(fadeTime + kRest);
  }
  RunEvents(onEndMove);
  BlockInput(false);
  WinCheck();
}

void TqSkatingVisitOnce::WinCheck() {
  // Completion is tested first because a finished figure has no open way either and would
  // otherwise be taken for a stuck one. The flags remain false from the tap, so neither taps nor
  // ResetMg act afterwards.
  if (IsComplete()) return RunEvents(onFinish);
  canClick = canReset = true;
  if (std::ranges::none_of(neighbor[tokenIndex].neighbor, [this](const NeighborState& way) { return IsOpen(way); })) {
    StartRoutine(StartOver());
  }
}

void TqSkatingVisitOnce::ResetMg() {
  if (!canReset) return;
  MarkReset();
  StartRoutine(StartOver());
}

Routine TqSkatingVisitOnce::StartOver() {
  canClick = canReset = false;
  tokenIndex = tokenDefaultIndex;
  if (token) {
    token->SetParent(neighbor[tokenIndex].dot);
    token->SetLocalPosition(tokenLocalPos);
  }
  // The lines fade together, so only the longest fade is waited for: 0.2 and 0.5 seconds give 0.5.
  float longestFade = 0;
  for (int i = 0; i < Count(neighbor); ++i) {
    neighbor[i].isVisited = i == tokenIndex;
    if (CountsDots()) Fade(neighbor[i].dotGlow, false);
    for (const NeighborState& way : neighbor[i].neighbor) {
      if (way.connectingLine->IsActive()) longestFade = std::max(longestFade, Fade(way.connectingLine, false));
    }
  }
  RunEvents(onReset);

  BlockInput(true);
  co_await Seconds(longestFade);
  BlockInput(false);
  // Lines are switched off only after their fades, as an inactive object would no longer show
  // them. Taps are let in last, because a line that is still active counts as used.
  for (const Slot& slot : neighbor) {
    for (const NeighborState& way : slot.neighbor) way.connectingLine->SetActive(false);
  }
  canClick = true;
}

}  // namespace game
