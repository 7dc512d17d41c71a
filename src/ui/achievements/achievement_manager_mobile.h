#pragma once

#include "ui/achievements/achievement_mobile.h"
#include "ui/lists/scroll_object_loader.h"

namespace game {

class Day;

/// A row of the achievement list, which has an entry while it is on the screen.
class AchievementObjectLoader : public ScrollObjectLoader {
 public:
  Ref<AchievementMobile> ahievementObject;

  void InitialSetup();
  void ApplyData();
  void LoadObject() override;
  void UnloadObject() override;

 private:
  void OnStart() override { InitialSetup(); }

  bool initialSetupDone = false;
};

struct AchievementDataMobile {
  AchievementMobile::Achievement achievement{};
  AchievementMobile::AchievemntReward reward;
  int coununterMaxValue = 0;
  /// Before its popup.
  float waitTime = 0;
  std::string achievementTitle, achievementTitleLocalizationKey;
  std::string achievementDescription, achievementDescriptionLocalizationKey;
  /// A folder of pictures, and the name of one in it.
  std::string atlasReference, atlasedSpriteName;

  int coununterCurrentValue = 0;
  bool isCompleted = false, isClaimed = false;
  Ref<AchievementObjectLoader> achievementLoader;
};

/// Counts, saves, announces and lists the achievements.
class AchievementManagerMobile : public Component, public Single<AchievementManagerMobile> {
 public:
  using Achievement = AchievementMobile::Achievement;

  struct AtlasedSprite {
    std::string atlasReference, atlasedSpriteName;
  };

  std::vector<AchievementDataMobile> achievements;
  Ref<Object> AchievementScrollView, AchievementContent;
  /// A row.
  Ref<Object> achievementTemplate;
  /// Coins and a larger maximum of energy show the icon that the entry is made with.
  AtlasedSprite hintRewardImage, skipRewardImage, energyRewardImage;
  Ref<Object> achievementPopup;
  Ref<Text> achievementPopupText;
  Ref<Image> achievementPopupImage;
  Ref<SpriteAddressable> popupImageSpriteAddressable;

  // Each call counts one. The caller has raised the profile's own counter, which decides whether a popup is shown.
  void CheckDialogueInDayAchievement();
  void FinishMgWithoutResetAchievement();
  void FinishMgInLessThanMinute();
  void CompletedDayAchievement(Ref<Day> currentDay);

  /// Null when the game does not have it.
  AchievementDataMobile* Find(Achievement kind);
  void MarkClaimed(Achievement kind);
  /// While a cutscene runs, only into the profile in memory.
  void SaveAchievement(Achievement achievementName);
  void LoadAchievements();
  /// Starts over from the current profile.
  void ReloadData();

  void SpawnAchievements();
  void DeleteAchievementInstances();
  void SetupAchievementInstance(const AchievementObjectLoader& loader) const;
  /// When the list is shown.
  void CheckAchievementInsancesVisibility() { StartRoutine(CheckRows()); }
  /// Returns every entry to the pool.
  void UnloadTaskInstances() const;
  void CloseAchievementPanel() const;

 private:
  struct Milestone {
    Achievement kind;
    int count;
  };

  void OnCreate() override { ClaimInstance(SecondCopy::Replace); }
  void OnStart() override;
  Routine LoadWhenReady();

  void StepMilestones(int reached, std::initializer_list<Milestone> milestones);
  void AddAchievement(Achievement kind, bool popup);
  Routine PlayPopupAnimation(Achievement kind, float wait);
  void ActivatePopup(AchievementDataMobile& definition);
  void ApplyAchievementData(AchievementMobile& entry, const AchievementDataMobile& definition) const;
  Routine CheckRows();
};

}  // namespace game
