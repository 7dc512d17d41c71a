#pragma once

#include "minigames/framework/chores/puzzle.h"

namespace game {

/// A tap on a slot sends its token to the first neighbour that is free, and a mini display follows. A slot may hold an
/// inactive token beside the active one, and is free with only that.
class TqSwapTokens : public Component {
 public:
  struct Neighbor {
    Ref<Object> neighborSlot, minidisplayNeighborSlot;
  };

  struct Slot {
    bool HoldsCorrectToken() const;

    Ref<Object> slot, minidisplaySlot;
    /// None for a slot that must end empty.
    Ref<Object> correctToken;
    /// In order of preference.
    std::vector<Neighbor> neighbor;
    std::vector<DelayedEvents> onTokenCorrectEnter, onTokenExit;

    std::vector<Ref<Object>> startingTokens, minidisplayStartingTokens;
    /// Where its first token rested at set-up. Tokens that leave this slot rest there in their next.
    Vec3 localPos{0};
  };

  /// Otherwise the scene calls InitStart.
  bool canStart = true;
  bool finishMinigame = false;
  /// In local units per second.
  float speed = 0;
  TqSound::Clip swapSound;
  std::vector<Slot> slots;
  std::vector<DelayedEvents> onReset, onFinish, onTokenStartMoving, onTokenStopMoving;

  void InitStart();
  void ResetTokens();

 private:
  void OnEnable() override { canSwitch = true; }
  void OnStart() override;

  void OnTokenClick(int index);
  Routine GoToNewPos(Ref<Object> token, Ref<Object> miniToken, Vec3 localPosition);
  void WinCheck();

  Ref<TqSound> tqSound;
  bool started = false, canSwitch = false;
  RoutineHandle glide;
};

}  // namespace game
