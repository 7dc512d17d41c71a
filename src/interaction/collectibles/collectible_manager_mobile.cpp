/*
 * Keeps the state of each collectible in the preferences and builds the lists that show it. On
 * creation the manager loads the saved states and fills both lists; the main menu's is filled
 * again after each scene load. Completing or claiming raises a flag in the manager's data and
 * saves it. An entry is a snapshot of that data, so a claim through its button also changes the
 * entry's own icons and button.
 */
#include "interaction/collectibles/collectible_manager_mobile.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/energy/energy_system.h"

namespace game {

DESCRIBE_RECORD(CollectibleDataMobile,
                FIELDS(energyAmmount, name, description, useSpecialLockedGraphic, lockedSprite,
                       useSpecialCompletedGraphic, completedSprite, useSpecialRewardCollectedGraphic,
                       rRewardCollectedSprite, isClaimed, isCompleted));
DESCRIBE(CollectibleInstanceMobile, Component,
         FIELDS(energyAmmount, title, description, lockedImg, completedImg, rewardCollectedImg, claimButton),
         ACTIONS(ClaimReward, TurnOffAllIcons));
DESCRIBE(CollectibleManagerMobile, Component,
         FIELDS(collectibles, defaultLockedSprite, defaultCompletedSprite, defaultrewardCollectedSprite,
                contentMainMenu, contentPauseMenu, entryTemplate),
         ACTIONS(CompleteCollectible, CreateAndSetCollectible));

void CollectibleInstanceMobile::OnCreate() {
  // The amount is read at the click, so it may be set after the entry has been created.
  claimButton->onClick.AddListener(this, [this] { ClaimReward(energyAmmount); });
}

void CollectibleInstanceMobile::ClaimReward(int ammount) {
  // The title's text is the key by which the manager finds the collectible, so it must stay equal
  // to the name.
  if (const auto manager = CollectibleManagerMobile::Instance()) manager->ClaimCollectibleReward(title->text);
  if (const auto energy = EnergySystem::Instance()) energy->AddEnergy(ammount);
  // The manager does not touch the lists, so the entry brings its own look up to date.
  TurnOffAllIcons();
  rewardCollectedImg->Owner().SetActive(true);
  claimButton->Owner().SetActive(false);
}

// All three icons must be set, as none is checked. Callers then switch on the one that applies.
void CollectibleInstanceMobile::TurnOffAllIcons() const {
  for (const Ref<Image>& icon : {lockedImg, completedImg, rewardCollectedImg}) icon->Owner().SetActive(false);
}

void CollectibleInstanceMobile::Show(const CollectibleDataMobile& collectible) const {
  title->text = collectible.name;
  description->text = collectible.description;
  TurnOffAllIcons();
  // Claimed takes precedence over completed, and completed over locked, so exactly one icon ends
  // up active.
  const Ref<Image> unclaimed = collectible.isCompleted ? completedImg : lockedImg;
  (collectible.isClaimed ? rewardCollectedImg : unclaimed)->Owner().SetActive(true);
  // The button shows only between completion and the claim.
  claimButton->Owner().SetActive(collectible.isCompleted && !collectible.isClaimed);
}

void CollectibleManagerMobile::OnCreate() {
  // A second copy stops here, before it loads anything or builds entries.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  LoadCollectibles();
  CreateAndSetCollectible(contentMainMenu);
  CreateAndSetCollectible(contentPauseMenu);
}

void CollectibleManagerMobile::OnEnable() {
  // Connected while enabled and disconnected in OnDisable, so a disabled manager does not rebuild
  // the list.
  Scenes::SceneLoaded().Connect(this,
                                [this](const std::string&, LoadMode) { CreateAndSetCollectible(contentMainMenu); });
}

void CollectibleManagerMobile::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

void CollectibleManagerMobile::LoadCollectibles() {
  for (CollectibleDataMobile& collectible : collectibles) {
    // Without a saved state the flags keep the values they were given in the scene.
    if (!Preferences::Has(collectible.name)) continue;
    const std::vector<std::string> fields = Split(Preferences::GetText(collectible.name), '_');
    const std::string state = fields.size() > 1 ? fields[1] : "";
    // A state that is not one of these three also leaves the flags as they are.
    if (state != "locked" && state != "completed" && state != "claimed") continue;
    collectible.isClaimed = state == "claimed";
    // A claimed collectible counts as completed too.
    collectible.isCompleted = state != "locked";
  }
}

void CollectibleManagerMobile::SaveCollectibles(const std::string& collName) const {
  for (const CollectibleDataMobile& collectible : collectibles) {
    if (collectible.name != collName) continue;
    const char* unclaimed = collectible.isCompleted ? "_completed" : "_locked";
    // The name comes first, then the state, which is the form LoadCollectibles splits: a completed
    // "Feather" is stored as "Feather_completed".
    Preferences::SetText(collName, collName + (collectible.isClaimed ? "_claimed" : unclaimed));
  }
}

// Sets the flag that the member pointer names on every collectible of that name, then saves. It
// only ever sets to true, so raising a flag twice changes nothing more, and an unknown name saves
// nothing.
void CollectibleManagerMobile::Raise(const std::string& collName, bool CollectibleDataMobile::* flag) {
  for (CollectibleDataMobile& collectible : collectibles) {
    if (collectible.name == collName) collectible.*flag = true;
  }
  SaveCollectibles(collName);
}

void CollectibleManagerMobile::CreateAndSetCollectible(Ref<Object> content) const {
  if (!content) return;
  // The old entries go first, so that building a list again does not double it.
  for (const Ref<Object>& old : content->Children()) DestroyNow(old);
  for (const CollectibleDataMobile& collectible : collectibles) {
    const auto entry = Instantiate(entryTemplate, content);
    entry->Owner().SetName(collectible.name);
    entry->energyAmmount = collectible.energyAmmount;
    // A collectible's own sprite is used only if its switch is on; otherwise the manager's default
    // stands in. The same holds for the two below.
    entry->lockedImg->sprite = collectible.useSpecialLockedGraphic ? collectible.lockedSprite : defaultLockedSprite;
    entry->completedImg->sprite =
        collectible.useSpecialCompletedGraphic ? collectible.completedSprite : defaultCompletedSprite;
    entry->rewardCollectedImg->sprite = collectible.useSpecialRewardCollectedGraphic
                                            ? collectible.rRewardCollectedSprite
                                            : defaultrewardCollectedSprite;
    // Comes after the sprites and the amount, and turns on the icon and the button that fit the
    // state.
    entry->Show(collectible);
  }
}

}  // namespace game
