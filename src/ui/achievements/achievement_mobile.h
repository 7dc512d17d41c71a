#pragma once

#include "core/game.h"

namespace game {

class SpriteAddressable;

/// An entry of the achievement list. It shows whichever achievement its row stands for.
class AchievementMobile : public Component {
 public:
  /// These names, and those of State, are saved.
  enum class Achievement {
    WATCH_ALL_DIALOGUE_IN_1_DAY,
    WATCH_ALL_DIALOGUE_IN_3_DAYS,
    WATCH_ALL_DIALOGUE_IN_6_DAYS,
    WATCH_ALL_DIALOGUE_IN_10_DAYS,
    COMPLETE_5_MG_WITHOUT_RESET,
    COMPLETE_10_MG_WITHOUT_RESET,
    COMPLETE_15_MG_WITHOUT_RESET,
    COMPLETE_1_DAY,
    COMPLETE_2_DAYS,
    COMPLETE_3_DAYS,
    COMPLETE_4_DAYS,
    COMPLETE_5_DAYS,
    COMPLETE_6_DAYS,
    COMPLETE_7_DAYS,
    COMPLETE_8_DAYS,
    COMPLETE_9_DAYS,
    COMPLETE_10_DAYS,
    COMPLETE_11_DAYS,
    COMPLETE_12_DAYS,
    COMPLETE_13_DAYS,
    COMPLETE_14_DAYS,
    COMPLETE_15_DAYS,
    COMPLETE_1_LVL_IN_1_MIN,
    COMPLETE_3_LVL_IN_1_MIN,
    COMPLETE_6_LVL_IN_1_MIN,
    COMPLETE_10_LVL_IN_1_MIN,
    COMPLETE_20_MG_WITHOUT_RESET
  };
  enum class State { LOCKED, UNCOMPLETED, COMPLETED, CLAIMED };
  enum class RewardType { COINS, ENERGY, MAX_ENERGY, HINT, SKIP };

  struct AchievemntReward {
    RewardType type = RewardType::COINS;
    int amount = 0;
  };

  Ref<Text> title, description, achievementCounter, claimRewardCountText;
  Ref<Image> achievementImage, claimRewardImage, progressImg;
  Ref<SpriteAddressable> achievementImageSpriteAddressable, claimRewardImageSpriteAddressable;
  Ref<Object> achievementImageLockedObject, claimButtonLockedObject, rewardClaimedObject, progressObject;
  Ref<Button> claimButton;
  Ref<ParticleSystem> claimParticle;

  Achievement achievement = Achievement::WATCH_ALL_DIALOGUE_IN_1_DAY;
  AchievemntReward reward;

  void UpdateGraphics() const;
  void ClaimReward(AchievemntReward claimed) const;
  /// Entries are passed from row to row: this puts back the reward icon that the entry was made with.
  void ShowOwnRewardIcon() const;

 private:
  void OnCreate() override;
  void ShowClaimed(bool claimed) const;

  std::shared_ptr<Sprite> ownRewardIcon;
};

}  // namespace game
