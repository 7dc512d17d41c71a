/*
 * Tallies the clicks that hit nothing, for the whole game and for the current scene, and answers a
 * press that brings the scene's tally to a multiple of eight with a timed penalty on expert
 * difficulty. A press skips a line of the intro dialogue before it is judged at all. The
 * whole-game tally is taken from a profile that has a save file, and counted presses write it
 * back.
 */
#include "interaction/hand/miss_click_control.h"

#include "core/edition/desktop_front_end.h"
#include "core/edition/desktop_profile.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "interaction/hand/hand_collision_detection.h"

namespace game {
namespace {

constexpr int kMissesPerPenalty = 8;
constexpr float kPenaltySeconds = 3;

}  // namespace

DESCRIBE(MissClickControl, Component, ACTIONS(LoadMissClickInfo, TriggerMissclickSeverity, StartMissClickCounter));

void MissClickControl::OnCreate() {
  if (ClaimInstance(SecondCopy::DestroyObject)) Owner().KeepAcrossLoads();
}

void MissClickControl::OnEnable() {
  // The object outlives scene changes, so the scene's tally has to be cleared by hand.
  Scenes::SceneLoaded().Connect(this, [this](const std::string&, LoadMode) { localNumberOfMisslicks = 0; });
}

void MissClickControl::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

Routine MissClickControl::LateStart() {
  co_await EndOfFrame();
  if (const auto profile = DesktopProfile::Current(); profile && profile->HasSaveFile()) LoadMissClickInfo();
}

void MissClickControl::LoadMissClickInfo() {
  if (const auto profile = DesktopProfile::Current()) globalNumberOfMissclicks = profile->globalMissclicks;
}

void MissClickControl::OnPointerDown() {
  if (const auto dialogue = IntroDialogue::Current()) dialogue->SkipLine();
  const Ref<HandCollisionDetection> detector = *DesktopCursor::Collision;
  if (ContainsText(Scenes::ActiveName(), "00_00") || !detector || !detector->interactable) return;

  CountMiss();
  const auto profile = DesktopProfile::Current();
  if (!profile) return;
  // CountMiss has already run, so the remainder is 0 at 8, 16 and 24, not at the untouched 0.
  if (localNumberOfMisslicks % kMissesPerPenalty == 0 && profile->difficulty == "expert") TriggerMissclickSeverity();
  // This overwrites the profile's total instead of adding to it, so earlier misses survive only if
  // LoadMissClickInfo ran first.
  profile->globalMissclicks = globalNumberOfMissclicks;
  profile->SaveAsLastPlayed();
}

void MissClickControl::StartMissClickCounter() {
  CountMiss();
  if (const auto profile = DesktopProfile::Current()) profile->SaveAsLastPlayed();
}

void MissClickControl::CountMiss() {
  ++globalNumberOfMissclicks;
  ++localNumberOfMisslicks;
}

void MissClickControl::TriggerMissclickSeverity() {
  ShowPenalty(true);
  After(kPenaltySeconds, [this] { ShowPenalty(false); });
}

void MissClickControl::ShowPenalty(bool shown) const {
  // Nothing here is checked: the owner needs a first child with a SpriteRenderer and a ClipPlayer.
  Object& penalty = *Owner().Child(0);
  penalty.Get<SpriteRenderer>()->order = shown ? 10 : 0;
  penalty.SetLocalPosition(WithZ(penalty.LocalPosition(), shown ? -15 : 1));
  const auto animation = penalty.Get<ClipPlayer>();
  if (shown) {
    animation->Play();
  } else {
    animation->Stop();
  }
}

}  // namespace game
