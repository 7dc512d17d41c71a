#pragma once

#include "core/game.h"

namespace game {

struct CollectibleDataMobile {
  /// Also its key among the preferences, and the title of its entries. Neither it nor the description is translated.
  std::string name, description;
  int energyAmmount = 0;

  bool useSpecialLockedGraphic = false, useSpecialCompletedGraphic = false, useSpecialRewardCollectedGraphic = false;
  std::shared_ptr<Sprite> lockedSprite, completedSprite, rRewardCollectedSprite;

  /// It has been found; its reward has been taken.
  bool isCompleted = false, isClaimed = false;
};

/// One entry of a list of collectibles. Its object bears the collectible's name, and so does its title.
class CollectibleInstanceMobile : public Component {
 public:
  int energyAmmount = 0;
  Ref<Text> title, description;
  Ref<Image> lockedImg, completedImg, rewardCollectedImg;
  Ref<Button> claimButton;

  /// Claims the collectible of the title's text. It pays each time; the entry then hides its button.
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

  // Neither changes the lists: each list shows what was so when it was made.
  void CompleteCollectible(const std::string& collName) { Raise(collName, &CollectibleDataMobile::isCompleted); }
  void ClaimCollectibleReward(const std::string& collName) { Raise(collName, &CollectibleDataMobile::isClaimed); }

  void LoadCollectibles();
  void SaveCollectibles(const std::string& collName) const;
  /// Replaces what the list held.
  void CreateAndSetCollectible(Ref<Object> content) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Raise(const std::string& collName, bool CollectibleDataMobile::* flag);
};

}  // namespace game
