#pragma once

#include "core/game.h"

namespace game {

struct CollectibleDataMobile {
  /// Also its key among the preferences. Where the language's table has these two texts as keys, it translates them.
  std::string name, description;
  int energyAmmount = 0;

  bool useSpecialLockedGraphic = false, useSpecialCompletedGraphic = false, useSpecialRewardCollectedGraphic = false;
  std::shared_ptr<Sprite> lockedSprite, completedSprite, rRewardCollectedSprite;

  /// It has been found; its reward has been taken.
  bool isCompleted = false, isClaimed = false;
};

/// One entry of a list of collectibles. Its object bears the collectible's name.
class CollectibleInstanceMobile : public Component {
 public:
  int energyAmmount = 0;
  Ref<Text> title, description;
  Ref<Image> lockedImg, completedImg, rewardCollectedImg;
  Ref<Button> claimButton;

  /// Pays only once, however many lists show the collectible.
  void ClaimReward(int ammount);
  void TurnOffAllIcons() const;
  void Show(const CollectibleDataMobile& collectible) const;

 private:
  void OnCreate() override;
};

/// The keepsakes of the mobile edition, and the lists in which their rewards are claimed.
class CollectibleManagerMobile : public Component, public Single<CollectibleManagerMobile> {
 public:
  std::vector<CollectibleDataMobile> collectibles;
  std::shared_ptr<Sprite> defaultLockedSprite, defaultCompletedSprite, defaultrewardCollectedSprite;
  /// The parents of the entries; either may be none.
  Ref<Object> contentMainMenu, contentPauseMenu;
  Ref<CollectibleInstanceMobile> entryTemplate;

  void CompleteCollectible(const std::string& collName) { Raise(collName, &CollectibleDataMobile::isCompleted); }
  /// False when it had been claimed already.
  bool ClaimCollectibleReward(const std::string& collName) {
    return Raise(collName, &CollectibleDataMobile::isClaimed);
  }

  void LoadCollectibles();
  void SaveCollectibles(const std::string& collName) const;
  /// Replaces what the list held.
  void CreateAndSetCollectible(Ref<Object> content) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Says whether the flag was down.
  bool Raise(const std::string& collName, bool CollectibleDataMobile::* flag);
  void UpdateLists() const;
};

}  // namespace game
