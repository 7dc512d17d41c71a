#pragma once

#include "minigames/puzzles/pairs/desktop_minigame.h"
#include "minigames/puzzles/pairs/two_taps.h"

namespace game {

/// Free tiles that show the same picture are taken away in pairs. Its object must be named "Mahjong".
class MinigameMahjong : public DesktopMinigame, public TwoTaps<MinigameMahjong> {
 public:
  Color colorSelected;
  /// The last pair is being taken.
  bool finished = false;

  void CheckPair(Ref<Object> item, Ref<Object> previousItem) { StartRoutine(TakeIfPair(item, previousItem)); }
  void CheckIfFinished(Ref<Object> item);
  void OnExitClicked() const;
  static void Help();

 private:
  void OnCreate() override;
  Routine TakeIfPair(Ref<Object> item, Ref<Object> previousItem);
};

/// A tile. Each needs a name of its own.
class MahjongItem : public Component {
 public:
  /// Scenes may set it; nothing reads it.
  bool pairs = false;

 private:
  void OnCreate() override { game = GameOf<MinigameMahjong>(*this, "Mahjong"); }
  void OnPointerDown() override;

  Ref<MinigameMahjong> game;
};

}  // namespace game
