#pragma once

#include "minigames/framework/chores/puzzle.h"
#include "minigames/scenes/machine/scale.h"

namespace game {

/// A scale on which the player must reach a weight, a number of objects, or just the right objects. It reports through
/// its events alone, and has no finished state.
class TqScaleWeight : public Component {
 public:
  struct ObjToPutOnScale : Scale::Load {};

  int objectAddLayerOrder = 100;
  std::vector<ObjToPutOnScale> objectsToPut;
  /// The tap that fills the scale finishes it, whatever lies there.
  bool checkIfMaxAmount = false;
  int maxAmountOfObjects = 0;
  /// As many objects as there are correct ones either finish the scale or are sent back.
  bool checkIfCorrectObjects = false;
  std::vector<Ref<Object>> correctScaleObjects;
  Ref<Object> numbersDisplay, numbersGraphics;
  std::vector<Ref<Object>> lampGlow;

  /// How each new total is compared with `number`, also on its way down during a reset.
  bool equal = false, more = false;
  int number = 0;
  std::vector<DelayedEvents> onEqualWeightEvent, onMoreWeightEvent, onScaleResetEvent, onScaleFinishEvent;
  std::shared_ptr<AudioClip> onGearMoveStart, onGearMoveEnd;

  void PutObjectOnScale(Ref<Object> scaleObj);
  void ResetObjectsOnScale();

 private:
  void OnStart() override;
  bool IsFull() const { return checkIfMaxAmount && scale.LoadCount() == maxAmountOfObjects; }
  void Compare(int objectsWeight);
  void Finish() { RunEventsOn(*this, onScaleFinishEvent); }

  Scale scale{*this};
  Ref<TqSound> bgSound;
};

}  // namespace game
