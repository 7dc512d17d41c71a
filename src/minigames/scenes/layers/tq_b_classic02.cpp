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
  /// The entry that a cell's taps speak for: the first layer's for the cells wired at the start, else the one in play.
  const Differences* EntryFor(bool wiredAtStart) const;

  void OnWrongTap(bool wiredAtStart);
  void Select(Ref<Object> obj);
  /// The layer's pair that has its cell in play in this stack, looked for from the first layer on.
  const Differences* PairIn(const Ref<Object>& stack) const;
  Routine OnObjectClickCo(Ref<Object> stack);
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
    return LogError("TQ: {} needs a layer, and a pictured cell for each layer in every stack", Whereabouts());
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

// A cell's role is fixed when it is wired: one of the pair, or wrong.
void TqBClassic02::WireLayer() {
  const auto giveCollider = [](const Ref<Object>& cell) {
    if (cell && !cell->Get<Collider>()) cell->Add<BoxCollider>();
  };
  const Differences& wanted = differentFields[layer - 1];
  const bool isNew = layer > lastLayer, atStart = lastLayer == 0;
  for (const Ref<Object>& cell : CellsOfLayer()) {
    if (cell == wanted.differentField || cell == wanted.secondDifferentField) continue;
    giveCollider(cell);
    if (isNew) AddPointerEntry(cell, PointerEvent::Down, this, [this, atStart] { OnWrongTap(atStart); });
  }
  for (const bool isFirst : {true, false}) {
    const Ref<Object> cell = isFirst ? wanted.differentField : wanted.secondDifferentField;
    giveCollider(cell);
    if (!isNew || !cell) continue;
    AddPointerEntry(cell, PointerEvent::Down, this, [this, atStart, isFirst] {
      if (const Differences* entry = EntryFor(atStart))
        Select(isFirst ? entry->differentField : entry->secondDifferentField);
    });
  }
  lastLayer = std::max(lastLayer, layer);
}

// Past the last layer there is none, and such a tap does nothing.
const TqBClassic02::Differences* TqBClassic02::EntryFor(bool wiredAtStart) const {
  const int index = wiredAtStart ? 0 : layer - 1;
  return HasIndex(differentFields, index) ? &differentFields[index] : nullptr;
}

void TqBClassic02::OnWrongTap(bool wiredAtStart) {
  OnWrong();
  // Also when the tap was refused.
  if (const Differences* entry = EntryFor(wiredAtStart)) entry->onWrongEvent.Invoke();
}

void TqBClassic02::Select(Ref<Object> obj) {
  if (!canClick || !obj || obj == selectedObj) return;
  const Differences& wanted = differentFields[layer - 1];
  RunEvents(obj == wanted.differentField ? wanted.onGuessEventFirst : wanted.onGuessEventSecond);
  if (!std::exchange(selectedObj, obj)) return;

  selectedObj = nullptr;
  canClick = false;
  StartRoutine(OnObjectClickCo(obj->Parent()));
}

const TqBClassic02::Differences* TqBClassic02::PairIn(const Ref<Object>& stack) const {
  if (!stack || stack->ChildCount() < layer) return nullptr;
  const Ref<Object> cell = stack->Child(stack->ChildCount() - layer);
  const auto found = std::ranges::find_if(differentFields, [&](const Differences& each) {
    return each.differentField == cell || each.secondDifferentField == cell;
  });
  return found != differentFields.end() ? &*found : nullptr;
}

Routine TqBClassic02::OnObjectClickCo(Ref<Object> stack) {
  if (const Differences* found = PairIn(stack)) StartDelayedEvent(found->guessEvent, found->eventDelay);
  BlockInput(true);
  co_await Seconds(spriteFadeOutDelay);
  if (!PairIn(stack)) {
    BlockInput(false);
    co_return;
  }
  SetColliderEnabled(stack->Child(stack->ChildCount() - layer), false);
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
  // Both are marked first, so that a shuffle which is over at once leaves taps shut for the reset.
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
    // A fade still under way would take the layer that comes back into play away again.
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
  const auto place = [&](float t) {
    for (const auto& [cell, start, target] : moves) cell->SetPosition(Lerp(start, target, t));
  };
  // Without a glide the stacks jump, and the shuffle is over with no wait.
  if (shuffleDuration > 0) {
    co_await Over(shuffleDuration, place);
  } else {
    place(1);
  }
  Recover(isShuffle);
}

}  // namespace game
