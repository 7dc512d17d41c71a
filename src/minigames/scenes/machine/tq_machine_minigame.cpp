/*
 * Starts the one kind of puzzle that `machineMg` selects and holds the win check shared by dials
 * and lights. Their routines call it after each change; a scale is solved through its own judging
 * instead, and missing gears are merely counted until the triggers can be switched on.
 */
#include "minigames/scenes/machine/tq_machine_minigame.h"

#include "engine/physics/collider.h"

namespace game {

DESCRIBE_ENUM(TqMachineMinigame::TqMachineMg, Machine01, Machine02, Machine03, Machine05, Machine07, Machine08);
DESCRIBE(TqMachineMinigame, Minigame,
         FIELDS(machineMg, handles, fadeHandles, fadeDurationHandles, valves, fadeValves, fadeDurationValves,
                popupTriggers, missingGearAmount, lockOnCorrectNumber, needles, needleSound, numbersDisplay,
                numbersGraphics, gearsAddLayerOrder, gears, scaleLampGlow, correctScaleGears, onScaleReset,
                lightsClickDelay, lights),
         ACTIONS(ChangeStateHandle, ChangeStateValve, EnableHandles, EnableValves, AddGear, PutGearOnScale,
                 ResetGearsOnScale));

// In place of the base's start: a machine is not played against the clock.
void TqMachineMinigame::OnStart() {
  InitializeGame();
  // RotateNeedle plays through this without a check, so it must be set before the first tap.
  bgSound = AddEffectsSoundUseFirst(*this);
}

void TqMachineMinigame::InitializeGame() {
  switch (machineMg) {
    case TqMachineMg::Machine01:
      return SetUpHandles();
    case TqMachineMg::Machine02:
    case TqMachineMg::Machine07:
      machineGear = 0;
      return;
    case TqMachineMg::Machine03:
      return SetUpNeedles();
    case TqMachineMg::Machine05:
      return SetUpScale();
    case TqMachineMg::Machine08:
      return SetUpLights();
  }
}

void TqMachineMinigame::CheckWin() {
  // The kind is tested as well because `all_of` is true for an empty list: a light machine without
  // needles would otherwise be won at its first change.
  const bool dialsAreSet = machineMg == TqMachineMg::Machine03 && std::ranges::all_of(needles, &Needle::IsCorrect);
  const bool lightsAreSet =
      machineMg == TqMachineMg::Machine08 && std::ranges::all_of(lights, &MachineLights::IsLightCorrect);
  if (dialsAreSet || lightsAreSet) SetFinished(true);
}

void TqMachineMinigame::AddGear() {
  // With an amount of 3, the third call switches the triggers on and a fourth does nothing.
  if (++machineGear != missingGearAmount) return;
  for (const Ref<Collider>& trigger : popupTriggers) {
    if (trigger) trigger->SetEnabled(true);
  }
}

}  // namespace game
