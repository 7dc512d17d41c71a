#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"
#include "minigames/framework/sprites/tq_sprite_fader.h"

namespace game {

/// Stacks of cells. On each layer two cells differ from the rest; finding both uncovers the next layer.
class TqBClassic02 : public Minigame {
 public:
  struct Differences {
    Ref<Object> differentField, secondDifferentField;
    /// For the pair.
    float eventDelay = 0;
    EventList guessEvent;
    /// For a tap on either of the two.
    std::vector<DelayedEvents> onGuessEventFirst, onGuessEventSecond;
    DelayedEvents onWrongEvent;
  };

  /// Its children are the stacks. The last child of a stack is its top cell.
  Ref<Object> fieldContainer;
  /// One for each layer, from the top.
  std::vector<Differences> differentFields;
  float spriteFadeOutDelay = 0, spriteFadeInDuration = 0, spriteFadeOutDuration = 0;

  /// A wrong tap leads back to the first layer. With neither this nor `shuffle`, it ends all tapping.
  bool resetOnWrong = false;
  float onWrongDelay = 0, blockClickDuration = 0;
  std::vector<DelayedEvents> onWrong;
  /// A wrong tap mixes the stacks, each within its half of the board.
  bool shuffle = false;
  float shuffleDelay = 0, shuffleDuration = 0;

 private:
  void OnStart() override;

  bool IsBoardSound() const;
  std::vector<Ref<Object>> AllCells() const;
  std::vector<Ref<Object>> CellsOfLayer() const;
  void WireLayer();

  void OnCellTapped(Ref<Object> cell);
  void Select(Ref<Object> obj);
  Routine OnObjectClickCo(Ref<Object> lastTapped);
  void OnWrong();
  Routine OnWrongCo();
  Routine Shuffle();
  void Recover(bool& penalty);

  /// From 1. `lastLayer` is the deepest that has been wired.
  int layer = 1, lastLayer = 0;
  bool canClick = true, isShuffle = false, isOnWrong = false;
  Ref<Object> selectedObj;
};

DESCRIBE_RECORD(TqBClassic02::Differences, FIELDS(differentField, secondDifferentField, eventDelay, guessEvent,
                                                  onGuessEventFirst, onGuessEventSecond, onWrongEvent));
DESCRIBE(TqBClassic02, Minigame,
         FIELDS(fieldContainer, resetOnWrong, onWrongDelay, blockClickDuration, shuffle, shuffleDelay, shuffleDuration,
                differentFields, onWrong, spriteFadeOutDelay, spriteFadeInDuration, spriteFadeOutDuration));

void TqBClassic02::OnStart() {
  if (!IsBoardSound())
    return LogError("{} needs a layer, and a pictured cell for each layer in every stack", Whereabouts());
  for (const Ref<Object>& cell : AllCells()) {
    const auto fader = cell->GetOrAdd<TqSpriteFader>();
    fader->fadeInDuration = spriteFadeInDuration;
    fader->fadeOutDuration = spriteFadeOutDuration;
  }
  WireLayer();
}

bool TqBClassic02::IsBoardSound() const {
  const auto isDeepEnough = [&](const Ref<Object>& stack) { return stack->ChildCount() >= Count(differentFields); };
  const auto hasPicture = [](const Ref<Object>& cell) { return static_cast<bool>(cell->Get<SpriteRenderer>()); };
  return fieldContainer && !differentFields.empty() && std::ranges::all_of(fieldContainer->Children(), isDeepEnough) &&
         std::ranges::all_of(AllCells(), hasPicture);
}

std::vector<Ref<Object>> TqBClassic02::AllCells() const {
  std::vector<Ref<Object>> cells;
  for (const Ref<Object>& stack : fieldContainer->Children())
    std::ranges::copy(stack->Children(), std::back_inserter(cells));
  return cells;
}

std::vector<Ref<Object>> TqBClassic02::CellsOfLayer() const {
  std::vector<Ref<Object>> cells;
  for (const Ref<Object>& stack : fieldContainer->Children())
    cells.push_back(stack->Child(stack->ChildCount() - layer));
  return cells;
}

void TqBClassic02::WireLayer() {
  if (layer <= lastLayer) return;
  lastLayer = layer;
  for (const Ref<Object>& cell : CellsOfLayer()) {
    if (!cell->Get<Collider>()) cell->Add<BoxCollider>();
    AddPointerEntry(cell, PointerEvent::Down, this, [this, cell] { OnCellTapped(cell); });
  }
}

void TqBClassic02::OnCellTapped(Ref<Object> cell) {
  if (layer > Count(differentFields)) return;
  const Differences& wanted = differentFields[layer - 1];
  if (cell == wanted.differentField || cell == wanted.secondDifferentField) return Select(cell);
  OnWrong();
  wanted.onWrongEvent.Invoke();
}

void TqBClassic02::Select(Ref<Object> obj) {
  if (!canClick || obj == selectedObj) return;
  const Differences& wanted = differentFields[layer - 1];
  RunEvents(obj == wanted.differentField ? wanted.onGuessEventFirst : wanted.onGuessEventSecond);
  if (!std::exchange(selectedObj, obj)) return;

  selectedObj = nullptr;
  canClick = false;
  StartDelayedEvent(wanted.guessEvent, wanted.eventDelay);
  StartRoutine(OnObjectClickCo(obj));
}

Routine TqBClassic02::OnObjectClickCo(Ref<Object> lastTapped) {
  BlockInput(true);
  co_await Seconds(spriteFadeOutDelay);
  SetColliderEnabled(lastTapped, false);
  const std::vector<Ref<Object>> solved = CellsOfLayer();
  for (const Ref<Object>& cell : solved) cell->Get<TqSpriteFader>()->FadeOut(false);

  if (++layer > Count(differentFields)) {
    SetFinished(true);
  } else {
    for (const Ref<Object>& cell : solved) SetColliderEnabled(cell, false);
    WireLayer();
    canClick = true;
  }
  BlockInput(false);
}

void TqBClassic02::OnWrong() {
  if (!canClick || finished) return;
  canClick = false;
  selectedObj = nullptr;
  isShuffle = shuffle;
  isOnWrong = resetOnWrong;
  if (shuffle) StartRoutine(Shuffle());
  if (resetOnWrong) StartRoutine(OnWrongCo());
}

/// Taps come back when the later of the two penalties is over.
void TqBClassic02::Recover(bool& penalty) {
  BlockInput(false);
  penalty = false;
  canClick = !isShuffle && !isOnWrong;
}

Routine TqBClassic02::OnWrongCo() {
  BlockInput(true);
  co_await Seconds(onWrongDelay);
  layer = 1;
  for (const Ref<Object>& cell : AllCells()) {
    cell->Get<TqSpriteFader>()->StopAllRoutines();
    cell->Get<SpriteRenderer>()->SetAlpha(1);
    SetColliderEnabled(cell, true);
  }
  RunEvents(onWrong);
  co_await Seconds(blockClickDuration);
  Recover(isOnWrong);
}

Routine TqBClassic02::Shuffle() {
  BlockInput(true);
  if (shuffleDelay > 0) co_await Seconds(shuffleDelay);

  const std::vector<Ref<Object>> stacks = fieldContainer->Children();
  std::vector<Ref<Object>> takesPlaceOf = stacks;
  const int count = Count(stacks), half = count / 2;
  for (int i = 0; i < count; ++i)
    std::swap(takesPlaceOf[i], takesPlaceOf[i < half ? RandomInt(0, half) : RandomInt(half, count)]);

  struct Move {
    Ref<Object> cell;
    Vec3 start, target;
  };
  std::vector<Move> moves;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < std::min(stacks[i]->ChildCount(), takesPlaceOf[i]->ChildCount()); ++k) {
      moves.push_back({stacks[i]->Child(k), stacks[i]->Child(k)->Position(), takesPlaceOf[i]->Child(k)->Position()});
    }
  }
  co_await Over(shuffleDuration, [&](float t) {
    for (const auto& [cell, start, target] : moves) cell->SetPosition(Lerp(start, target, t));
  });
  Recover(isShuffle);
}

}  // namespace game
