/*
 * Carries a crystal from its tap to the end of the minigame. PickCrystal reports to the controller
 * at once, or through WaitForAnimation when there is a clip. The controller counts reports up to
 * the size of its list, then runs the completion events and marks itself finished.
 */
#include "minigames/puzzles/collecting/mini_game_crystal_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {
namespace {

constexpr float kAnimationMargin = 0.1f;

void ReportCrystal() {
  if (const auto controller = MiniGameCrystalController::Instance()) controller->CollectCrystal();
}

}  // namespace

DESCRIBE(MiniGameCrystalObject, Component, FIELDS(animationObject), ACTIONS(PickCrystal));
DESCRIBE_RECORD(MiniGameCrystalController::DelayEvent, FIELDS(eventDelay, delayEvent));
DESCRIBE(MiniGameCrystalController, Minigame, FIELDS(crystals, crystalsCompletedEvents), ACTIONS(CollectCrystal));

void MiniGameCrystalObject::PickCrystal() {
  // A second tap, for instance while the clip plays, finds `picked` already true and cannot count
  // twice.
  if (std::exchange(picked, true)) return;
  if (animationObject) {
    animationObject->Play();
    StartRoutine(WaitForAnimation(animationObject->Length()));
  } else {
    ReportCrystal();
  }
  // Hides the crystal without destroying it, as the waiting routine still needs the object and
  // destroys it at its end.
  for (const auto& renderer : Owner().GetAllInChildren<SpriteRenderer>()) renderer->SetEnabled(false);
}

Routine MiniGameCrystalObject::WaitForAnimation(float duration) {
  BlockInput(true);
  co_await Seconds(duration + kAnimationMargin);
  BlockInput(false);
  ReportCrystal();
  Destroy(&Owner());
}

void MiniGameCrystalController::OnCreate() {
  ClaimInstance(SecondCopy::Replace);
  crystalsCount = Count(crystals);
  Minigame::OnCreate();
}

void MiniGameCrystalController::CollectCrystal() {
  LogInfo("Crystal collected");
  if (++collectedCount >= crystalsCount) StartRoutine(InvokeEvents());
}

Routine MiniGameCrystalController::InvokeEvents() {
  co_await InvokeInOrder(crystalsCompletedEvents);
  SetFinished(true);
}

}  // namespace game
