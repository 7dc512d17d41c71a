#pragma once

#include "minigames/framework/delayed_events.h"

namespace game {

/// Rings of coloured tiles, each of which wants its own colour. All rings turn together, and buttons exchange the tiles
/// at two fixed places.
class TqTilesSwapMinigame : public Component {
 public:
  struct TileColored {
    /// Its first child is its glow. All tiles share a parent.
    Ref<Object> tile;
    /// Its copy on a minipanel, if any, which follows the swaps only.
    Ref<Object> tileVA;
    std::string color;
  };

  struct TilesGroup {
    bool IsRight() const;

    std::string groupColor;
    /// The ring's picture, which spins as the tiles move on.
    Ref<Object> circle;
    /// The tile at each place, in the order of travel.
    std::vector<TileColored> group;
  };

  /// A place, whichever tile stands there.
  struct TileIdentifier {
    int group = 0, tile = 0;
  };

  struct SwitchButtons {
    Ref<Object> button;
    TileIdentifier first, second;
  };

  std::vector<TilesGroup> group;
  std::vector<SwitchButtons> buttons;
  float swapDuration = 1, rotationDuration = 1;
  std::vector<DelayedEvents> onFinish;

  void TrySwap(Ref<Object> button);
  /// Every tile goes on to the next place of its ring. The rings take their new order once the move is over.
  void RotateCircles();

 private:
  void OnStart() override;
  TileColored* TileAt(TileIdentifier place);
  Routine AnimateSwap(Ref<Object> one, Ref<Object> other);
  Routine Move(Ref<Object> tile, Vec3 target, Ref<Object> circle);
  Routine WaitChange();
  void CheckGlows() const;
  void SetBlocked(bool on);

  bool blocked = false;
};

}  // namespace game
