#include "minigames/framework/chores/puzzle.h"

namespace game {

/// Two pages, to be done in any order: symbols to pair on one, the right birds to pick on the other. All that the
/// player sees of it comes from the scene's events.
class TqBookMinigame : public Component {
 public:
  struct Tappable {
    Ref<Object> object;
    std::vector<DelayedEvents> onSelect, onDeselect;
  };

  struct Pair {
    Tappable symbol;
    /// Only that of the symbol tapped first is asked, so set it on both for either order to work.
    Ref<Object> pair;
    std::vector<DelayedEvents> onPairUp, onWrongPairUp;
    bool paired = false;
  };

  struct Bird {
    Tappable bird;
    bool isCorrect = false;
    bool selected = false;
  };

  std::vector<Pair> symbols;
  int pairsAmount = 0;
  std::vector<DelayedEvents> onPairUpFinish;
  std::vector<Bird> birds;
  std::vector<DelayedEvents> onBirdsSelectionFinished;

 private:
  void OnStart() override;
  void SelectSymbol(int index);
  void TryPair(Pair& first, Pair& second);
  void SelectBird(int index);

  int currentPairsAmount = 0;
  int selectedIndex = -1;
  bool secondPageFinished = false;
};

DESCRIBE_RECORD(TqBookMinigame::Tappable, FIELDS(object, onSelect, onDeselect));
DESCRIBE_RECORD(TqBookMinigame::Pair, FIELDS(symbol, pair, onPairUp, onWrongPairUp));
DESCRIBE_RECORD(TqBookMinigame::Bird, FIELDS(bird, isCorrect));
DESCRIBE(TqBookMinigame, Component, FIELDS(symbols, pairsAmount, onPairUpFinish, birds, onBirdsSelectionFinished));

void TqBookMinigame::OnStart() {
  OnPointerEach(
      *this, symbols, PointerEvent::Down, [this](int i) { SelectSymbol(i); },
      [](const Pair& each) { return each.symbol.object; });
  OnPointerEach(
      *this, birds, PointerEvent::Down, [this](int i) { SelectBird(i); },
      [](const Bird& each) { return each.bird.object; });
}

void TqBookMinigame::SelectSymbol(int index) {
  Pair& tapped = symbols[index];
  if (currentPairsAmount == pairsAmount || tapped.paired) return;
  if (selectedIndex < 0) {
    selectedIndex = index;
    return RunEvents(tapped.symbol.onSelect);
  }
  const int first = std::exchange(selectedIndex, -1);
  first == index ? RunEvents(tapped.symbol.onDeselect) : TryPair(symbols[first], tapped);
}

void TqBookMinigame::TryPair(Pair& first, Pair& second) {
  const bool fits = first.pair == second.symbol.object;
  for (Pair* each : {&first, &second}) {
    each->paired = fits;
    RunEvents(fits ? each->onPairUp : each->onWrongPairUp);
  }
  if (fits && ++currentPairsAmount == pairsAmount) RunEvents(onPairUpFinish);
}

void TqBookMinigame::SelectBird(int index) {
  if (secondPageFinished) return;
  Bird& tapped = birds[index];
  tapped.selected = !tapped.selected;
  RunEvents(tapped.selected ? tapped.bird.onSelect : tapped.bird.onDeselect);
  secondPageFinished = std::ranges::all_of(birds, [](const Bird& each) { return each.selected == each.isCorrect; });
  if (secondPageFinished) RunEvents(onBirdsSelectionFinished);
}

}  // namespace game
