/*
 * Keeps a row of reward days in step with the player's streak and pays the one that is claimed.
 * The streak doubles as the index of today's entry, so it must be set through UnlockRewards before
 * the animation or the claim uses it.
 */
#include "meta/rewards/daily_rewards.h"

#include "core/launch/game_manager_mobile.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/widgets/text.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {

DESCRIBE_RECORD(DailyRewardInfo::Reward, FIELDS(type, amount, amountText));
DESCRIBE(DailyRewardInfo, Component,
         FIELDS(reward, rewardObjects, unlocked, checkmark, animator, unlockedAnimationState, claimParticle));
DESCRIBE(DailyRewards, Component, FIELDS(day, timeBeforeHide), ACTIONS(ClaimReward));

void DailyRewardInfo::OnCreate() {
  for (const Reward& each : reward) {
    if (each.amountText) each.amountText->text = std::to_string(each.amount);
  }
}

// A day ahead shows just its reward, today's shows the reward and the unlocked mark, and a claimed
// one swaps the reward for the checkmark.
void DailyRewardInfo::Show(Stage next) {
  stage = next;
  SetActiveIfSet(rewardObjects, stage != Stage::Claimed);
  SetActiveIfSet(unlocked, stage != Stage::Ahead);
  SetActiveIfSet(checkmark, stage == Stage::Claimed);
}

void DailyRewardInfo::PlayUnlockedAnimation() const {
  if (animator) animator->Play(unlockedAnimationState);
}

void DailyRewardInfo::CollectReward() {
  if (stage == Stage::Claimed) return;
  // The stage changes before anything is paid, so a second call stops at the check above.
  SetRewardColledted();
  for (const Reward& each : reward) {
    if (each.amount > 0) PayReward(each.type, each.amount);
  }
  if (claimParticle) claimParticle->Play();
}

void DailyRewards::UnlockRewards(int daysStreak) {
  dayStreaky = daysStreak;
  for (int i = 0; i < Count(day); ++i) {
    // With a streak of 2, entries 0 and 1 are claimed, entry 2 is today's and the rest are locked.
    if (i < daysStreak) day[i]->SetRewardColledted();
    if (i == daysStreak) day[i]->UnlockReward();
    if (i > daysStreak) day[i]->LockReward();
  }
}

void DailyRewards::ClaimReward() {
  // The stored streak already counts this claim: claiming entry 2 stores 3, the index for
  // tomorrow.
  XmlLoader::profile->DayAward = {DateTime::Today().ToText(), dayStreaky + 1};
  day.at(dayStreaky)->CollectReward();
  XmlSaver::Save();
  After(timeBeforeHide, [this] { Hide(); });
}

void DailyRewards::Hide() const {
  GameManagerMobile::gameState = GameManagerMobile::GameState::Playing;
  UIManagerMobile::Instance()->OpenMainSceneUI();
  Owner().SetActive(false);
}

}  // namespace game
