#include "minigames/framework/minigame.h"

namespace game {

/// Each tap shows a flower's next state. It is won when all show their final one.
class TqFlowers01 : public Minigame {
 public:
  struct Flower {
    /// In the order in which they come round; the scene shows the first. Each has a collider.
    std::vector<Ref<Object>> flowerUpgrades;
    Ref<Object> finalFlower;
    Ref<Object> selectedFlower;
  };

  std::vector<Flower> flowers;

  void ShowNextState(int flower, Ref<Object> tapped);

 private:
  void OnStart() override;
};

/// Added to each state of a flower.
class TqFlower : public Component {
 public:
  Ref<TqFlowers01> game;
  int flower = 0;

 private:
  void OnPointerDown() override { game->ShowNextState(flower, &Owner()); }
};

DESCRIBE_RECORD(TqFlowers01::Flower, FIELDS(flowerUpgrades, finalFlower));
DESCRIBE(TqFlowers01, Minigame, FIELDS(flowers));
DESCRIBE(TqFlower, Component);

void TqFlowers01::OnStart() {
  for (int i = 0; i < Count(flowers); ++i) {
    std::vector<Ref<Object>>& states = flowers[i].flowerUpgrades;
    if (std::erase(states, nullptr) > 0 || !Contains(states, flowers[i].finalFlower))
      LogError("TQ: {} lacks a state of flower {}", Whereabouts(), i);
    if (!states.empty()) flowers[i].selectedFlower = states.front();
    for (const Ref<Object>& state : states) {
      TqFlower& tap = *state->Add<TqFlower>();
      tap.game = this;
      tap.flower = i;
    }
  }
}

void TqFlowers01::ShowNextState(int flower, Ref<Object> tapped) {
  const std::vector<Ref<Object>>& states = flowers[flower].flowerUpgrades;
  tapped->SetActive(false);
  flowers[flower].selectedFlower = states[Wrap(IndexOf(states, tapped) + 1, Count(states))];
  flowers[flower].selectedFlower->SetActive(true);
  if (std::ranges::all_of(flowers, [](const Flower& each) { return each.selectedFlower == each.finalFlower; }))
    SetFinished(true);
}

}  // namespace game
