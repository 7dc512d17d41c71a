#include "engine/physics/collider.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"

namespace game {

/// Pests are tapped off the flowers. The scene shows each one going, and then calls its CheckWin.
class TqFlower06 : public Minigame {
 public:
  struct Pest {
    Ref<Object> pestObject;
    EventList onPestClicked;
  };

  /// Those that are left.
  std::vector<Pest> pests;

  void RemovePest(Ref<Object> pest) {
    std::erase_if(pests, [&](const Pest& each) { return each.pestObject == pest; });
  }

 private:
  void OnStart() override;
};

/// Added to each pest.
class TqFlowerPest : public Component {
 public:
  Ref<TqFlower06> game;
  TqFlower06::Pest pest;

  void CheckWin() const {
    if (game && game->pests.empty()) game->SetFinished(true);
  }

 private:
  void OnPointerDown() override {
    game->RemovePest(&Owner());
    pest.onPestClicked.Invoke();
  }
};

DESCRIBE_RECORD(TqFlower06::Pest, FIELDS(pestObject, onPestClicked));
DESCRIBE(TqFlower06, Minigame, FIELDS(pests), ACTIONS(RemovePest));
DESCRIBE(TqFlowerPest, Component, ACTIONS(CheckWin));

void TqFlower06::OnStart() {
  DropWithoutObject(*this, pests, &Pest::pestObject);
  for (const Pest& each : pests) {
    each.pestObject->Add<PolygonCollider>();
    TqFlowerPest& tap = *each.pestObject->Add<TqFlowerPest>();
    tap.game = this;
    tap.pest = each;
  }
}

}  // namespace game
