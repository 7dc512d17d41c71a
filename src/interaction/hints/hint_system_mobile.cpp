// The button, its lock and its trail.
#include "interaction/hints/hint_system_mobile.h"

#include "core/camera/camera_controller.h"
#include "core/launch/game_manager_mobile.h"
#include "core/profile/game_resources.h"
#include "engine/animation/particle_system.h"
#include "engine/widgets/control.h"
#include "engine/widgets/widget.h"
#include "interaction/inventory/bars.h"
#include "story/audio/audio_manager_mobile.h"
#include "ui/tutorials/tutorial_controller.h"

namespace game {
namespace {

constexpr float kZoomOutSeconds = 0.5f;
/// In units a second.
constexpr float kTrailSpeed = 12;

}  // namespace

DESCRIBE(HintSystemMobile, Component, FIELDS(test),
         ACTIONS(HintBtn, Hint, SceneHint, LockHint, UnlockHint, BlockHint, ResetHintTrail));

void HintSystemMobile::OnCreate() {
  if (ClaimInstance(SecondCopy::DestroyObject)) locked = false;
}

void HintSystemMobile::HintBtn() {
  const bool canPay = GameManagerMobile::CanPlayHint();
  const auto tutorial = TutorialController::Instance();
  // During a tutorial the press also advances it, and goes on even when the player cannot pay.
  if (tutorial && tutorial->isPlaying) {
    tutorial->NextSequence();
  } else if (!canPay) {
    return;
  }
  // A press that starts nothing must not leave a charge for the second leg of the hint that runs.
  if (*locked || lockByScene) return;
  // This marks the press as unpaid until HintEffect settles it at the first stop.
  playHint = true;
  dontSpendHint = false;
  Hint();
}

void HintSystemMobile::Hint() {
  if (*locked || lockByScene) return;
  // The lock is taken before the routine starts, so a second press during the zoom-out is refused.
  // In test mode only this flag is set and the button stays interactable.
  locked = true;
  if (!test) LockHint();
  StartRoutine(ZoomOutAndSearch());
}

Routine HintSystemMobile::ZoomOutAndSearch() {
  if (const auto camera = CameraController::Instance(); camera && camera->IsZoomed()) {
    camera->ZoomOut(kZoomOutSeconds, true);
    // The wait matches the zoom's length, so the search begins when the zoom-out is due to end.
    co_await Seconds(kZoomOutSeconds);
  }
  co_await Search(Stage::composites);
}

// Unlike Hint, this neither checks nor takes the lock, and it skips the zoom-out.
void HintSystemMobile::SceneHint() { StartRoutine(Search(Stage::sceneList)); }

Routine HintSystemMobile::SecondHint() {
  while (*locked) co_await NextFrame();
  // Set only after the running hint has released the lock. Hint is then entered without HintBtn,
  // so the follow-up marks no charge of its own.
  ignoreSecond = true;
  Hint();
}

void HintSystemMobile::LockHint() {
  Get<Button>()->SetInteractable(false);
  locked = true;
}

void HintSystemMobile::UnlockHint() {
  // A charge that no stop has claimed is dropped here, so it cannot fall on a later hint.
  playHint = false;
  Get<Button>()->SetInteractable(true);
  locked = false;
}

void HintSystemMobile::Release() {
  // Test mode skips UnlockHint, so the flag has to be cleared separately.
  locked = false;
  if (!test) UnlockHint();
}

void HintSystemMobile::ResetHintTrail() {
  for (Object* part : {&Trail(), &Circle()}) {
    part->SetActive(false);
    Widget::Of(*part).SetAnchoredPosition({});
  }
  Release();
}

void HintSystemMobile::HintEffect(game::HintEffect hint, std::optional<game::HintEffect> secondHint) {
  // The mark is cleared as it is read, so a second stop, which comes through here again, costs
  // nothing.
  if (std::exchange(playHint, false)) Pay(hint.obj);
  StartRoutine(HintPath(hint, secondHint));
}

void HintSystemMobile::Pay(const Ref<Object>& firstStop) {
  if (const auto audio = AudioManagerMobile::Instance()) audio->PlayHintSound();
  // Asking again for the same first stop is free: with 3 hints, a press for one object leaves 2, a
  // repeat still 2, and a press for another 1.
  const bool isNew = std::exchange(lastTarget, firstStop) != firstStop;
  const auto wallet = GameResources::Instance();
  // A tutorial's hint on an empty wallet is free: the wallet never goes below 0.
  if (isNew && !dontSpendHint && wallet && wallet->Hint() > 0) wallet->AddHints(-1);
}

Routine HintSystemMobile::HintPath(game::HintEffect hint, std::optional<game::HintEffect> secondHint) {
  if (test) locked = true;
  // Without a target the reset still has to run, because it releases the lock.
  if (!hint.obj) co_return ResetHintTrail();

  Trail().SetActive(true);
  const Vec2 origin = Trail().Position();
  const Vec2 destination = hint.inventory ? CenterOfSlot(*hint.obj) : hint.obj->Position();
  // Capturing by reference works because the coroutine's frame keeps both points alive during the
  // flight.
  const auto fly = [&](float t) { Trail().SetPosition(WithZ(Lerp(origin, destination, t), 0)); };
  // Dividing by the speed keeps the pace even: 6 units take half a second, 12 a full one.
  co_await Over(glm::distance(origin, destination) / kTrailSpeed, fly, {.endOfFrame = true, .inclusive = true});

  co_await HintEffectCircle(hint.small);
  // Only the last stop resets the trail, so a second leg sets out from where the first one ended.
  secondHint ? HintEffect(*secondHint) : ResetHintTrail();
}

Routine HintSystemMobile::HintEffectCircle(bool small) {
  if (test) locked = true;
  Circle().SetPosition(WithZ(Trail().Position(), 0));
  Circle().SetLocalScale(Vec3(small ? 1 : 2));
  Circle().SetActive(true);
  // The circle stays for one duration of its particle system, which it must therefore carry.
  co_await Seconds(Circle().Get<ParticleSystem>()->duration);
  Circle().SetActive(false);
}

}  // namespace game
