#pragma once

#include "minigames/framework/minigame.h"
#include "minigames/puzzles/pairs/two_taps.h"

namespace game {

/// Two tapped pieces swap places among their siblings, until each stands at the place with which its name ends. Its
/// object must be named "MinigameOrder". It never becomes the current minigame, so the scene needs a plain one too.
class MinigameOrder : public Minigame, public TwoTaps<MinigameOrder> {
 public:
  /// The parent of the pieces. A layout on it makes them move.
  Ref<Object> Items;
  /// Scenes may set it; nothing reads it.
  int numberOfPieces = 0;

  void CheckPair(Ref<Object> item, Ref<Object> previousItem) { StartRoutine(Swap(item, previousItem)); }
  void CheckIfFinished(Ref<Object> item);

 private:
  void OnCreate() override { ResetTaps(); }
  Routine Swap(Ref<Object> item, Ref<Object> previousItem);
};

class OrderItem : public Component {
 private:
  void OnCreate() override { game = GameOf<MinigameOrder>(*this, "MinigameOrder"); }
  void OnPointerDown() override;

  Ref<MinigameOrder> game;
};

}  // namespace game
