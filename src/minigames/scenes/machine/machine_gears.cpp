/*
 * Ties the machine's gears to the shared scale. Set-up hands the scale its own copies of the
 * gears, so the list here keeps its scene values during play. The gear that fills the last lamp
 * starts the judging, which ends in the finish events or in a reset.
 */
#include "engine/physics/collider.h"
#include "minigames/scenes/machine/tq_machine_minigame.h"

namespace game {

DESCRIBE_RECORD(TqMachineMinigame::Gear, FIELD_AS("gear", obj),
                FIELDS(weight, usingBezier, bezierAnim, timeToPutOnScale, originalPosition, originalParent));

void TqMachineMinigame::SetUpScale() {
  scale.SetUp({.loads = {gears.begin(), gears.end()},
               .numbersDisplay = numbersDisplay,
               .numbersGraphics = numbersGraphics,
               .lamps = scaleLampGlow,
               .addLayerOrder = gearsAddLayerOrder,
               .blocksInput = true});
  scale.resetBegun.Connect(this, [this] { InvokeDelayedEvent(onScaleReset); });
}

void TqMachineMinigame::PutGearOnScale(Ref<Object> gearObj) {
  if (IsScaleFull() || !scale.Accepts(gearObj)) return;
  scale.Put(gearObj);
  // With four lamps, the fourth gear brings the load count to 4 and is judged once it has landed.
  if (IsScaleFull()) StartRoutine(scale.Judge(correctScaleGears, [this] { SolveScale(); }));
}

void TqMachineMinigame::ResetGearsOnScale() {
  // The scale would refuse by itself; the check here keeps `isReset` from being set for a refused
  // call.
  if (scale.IsBusy()) return;
  scale.Reset();
  isReset = true;
}

/// Only the finish events run: unlike EndGame this leaves the zones and the camera as they are.
void TqMachineMinigame::SolveScale() {
  RunEventsOn(*this, onFinishEvents, runInParallel);
  for (const Gear& gear : gears) {
    if (const Ref<Collider> collider = ComponentOf<Collider>(gear.obj)) collider->SetEnabled(false);
  }
}

}  // namespace game
