/*
 * Displays one achievement in a reusable list entry and pays its reward when the claim button is
 * tapped. The manager writes the achievement, reward and texts into the entry, after which
 * UpdateGraphics reads count and flags from the manager's record. ClaimReward pays first and then
 * reports through MarkClaimed, which updates the record and the profile.
 */
#include "ui/achievements/achievement_mobile.h"

#include "core/map/sprite_addressable.h"
#include "core/profile/xml_saver.h"
#include "engine/animation/particle_system.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/rewards/payout.h"
#include "ui/achievements/achievement_manager_mobile.h"

namespace game {

// Saved rows are found by these names, so renaming one cuts players off from their progress in it.
DESCRIBE_ENUM(AchievementMobile::Achievement, WATCH_ALL_DIALOGUE_IN_1_DAY, WATCH_ALL_DIALOGUE_IN_3_DAYS,
              WATCH_ALL_DIALOGUE_IN_6_DAYS, WATCH_ALL_DIALOGUE_IN_10_DAYS, COMPLETE_5_MG_WITHOUT_RESET,
              COMPLETE_10_MG_WITHOUT_RESET, COMPLETE_15_MG_WITHOUT_RESET, COMPLETE_1_DAY, COMPLETE_2_DAYS,
              COMPLETE_3_DAYS, COMPLETE_4_DAYS, COMPLETE_5_DAYS, COMPLETE_6_DAYS, COMPLETE_7_DAYS, COMPLETE_8_DAYS,
              COMPLETE_9_DAYS, COMPLETE_10_DAYS, COMPLETE_11_DAYS, COMPLETE_12_DAYS, COMPLETE_13_DAYS, COMPLETE_14_DAYS,
              COMPLETE_15_DAYS, COMPLETE_1_LVL_IN_1_MIN, COMPLETE_3_LVL_IN_1_MIN, COMPLETE_6_LVL_IN_1_MIN,
              COMPLETE_10_LVL_IN_1_MIN, COMPLETE_20_MG_WITHOUT_RESET);
DESCRIBE_ENUM(AchievementMobile::State, LOCKED, UNCOMPLETED, COMPLETED, CLAIMED);
DESCRIBE_ENUM(AchievementMobile::RewardType, COINS, ENERGY, MAX_ENERGY, HINT, SKIP);
DESCRIBE_RECORD(AchievementMobile::AchievemntReward, FIELDS(type, amount));
DESCRIBE(AchievementMobile, Component,
         FIELDS(title, description, achievementCounter, claimRewardCountText, achievementImage, claimRewardImage,
                progressImg, achievementImageSpriteAddressable, claimRewardImageSpriteAddressable,
                achievementImageLockedObject, claimButtonLockedObject, rewardClaimedObject, progressObject, claimButton,
                claimParticle));

void AchievementMobile::OnCreate() {
  // Remembered before the manager can load another reward picture into the same image.
  ownRewardIcon = claimRewardImage->sprite;
  // The reward is read at the moment of the tap, so the listener stays right when the entry moves
  // to another row.
  claimButton->onClick.AddListener(this, [this] { ClaimReward(reward); });
}

void AchievementMobile::ShowOwnRewardIcon() const {
  SpriteAddressable& loader = *claimRewardImageSpriteAddressable;
  if (loader.state == SpriteAddressable::State::unloaded && claimRewardImage->sprite == ownRewardIcon) return;
  // Read before UnloadSprite is called, so it records the state in which the loader was found.
  const bool onItsWay =
      loader.state == SpriteAddressable::State::loading || loader.state == SpriteAddressable::State::toUnload;
  loader.UnloadSprite(false, false);
  // The entry's own icon is at hand, so it goes straight back: the row never shows an empty box meanwhile.
  claimRewardImage->sprite = ownRewardIcon;
  // An entry made without an icon hides the image instead of drawing it without a sprite.
  claimRewardImage->SetEnabled(ownRewardIcon != nullptr);
  if (!onItsWay || !ownRewardIcon) return;
  // A picture still on its way would land over it; a load of the own icon after it has the last word.
  loader.atlasReference.clear();
  loader.atlasedSpriteName.clear();
  loader.spriteReference = {ownRewardIcon->Address()};
  loader.image = claimRewardImage;
  loader.LoadSprite(true);
}

void AchievementMobile::UpdateGraphics() const {
  const AchievementDataMobile* data = AchievementManagerMobile::Instance()->Find(achievement);
  if (!data) return;
  SetActiveIfSet(achievementCounter, true);
  progressObject->SetActive(true);
  ShowClaimed(data->isClaimed);
  claimRewardCountText->text = fmt::format("+{}", reward.amount);
  achievementCounter->text = fmt::format("{}/{}", data->coununterCurrentValue, data->coununterMaxValue);

  // The test for 0 keeps an achievement locked even if its maximum is 0, where 0 < 0 alone would
  // unlock it.
  const bool isLocked = data->coununterCurrentValue == 0 || data->coununterCurrentValue < data->coununterMaxValue;
  progressImg->fillAmount =
      InverseLerp(0, static_cast<float>(data->coununterMaxValue), static_cast<float>(data->coununterCurrentValue));
  achievementImageLockedObject->SetActive(isLocked);
  claimButtonLockedObject->SetActive(isLocked);
  // Between reaching the maximum and the popup, isCompleted is still false: the lock is gone, but
  // the button can't be pressed yet.
  claimButton->interactable = !isLocked && data->isCompleted && !data->isClaimed;
}

void AchievementMobile::ClaimReward(AchievemntReward claimed) const {
  // Indexed by RewardType, so both orders must agree: HINT is 3 and picks RewardKind::Hint. A
  // value outside the array makes at() throw.
  constexpr std::array kKinds{RewardKind::Coins, RewardKind::Energy, RewardKind::EnergyExpand, RewardKind::Hint,
                              RewardKind::Skip};
  PayReward(kKinds.at(static_cast<size_t>(claimed.type)), claimed.amount);
  if (claimParticle) claimParticle->Play();
  claimButton->interactable = false;
  ShowClaimed(true);
  AchievementManagerMobile::Instance()->MarkClaimed(achievement);
  // The save inside MarkClaimed is skipped during a cutscene; this one is requested regardless.
  XmlSaver::Save();
}

// Also called with false, since a reused entry may still show the claimed look of its previous
// achievement.
void AchievementMobile::ShowClaimed(bool claimed) const {
  rewardClaimedObject->SetActive(claimed);
  claimRewardImage->Owner().SetActive(!claimed);
  claimRewardCountText->SetEnabled(!claimed);
}

}  // namespace game
