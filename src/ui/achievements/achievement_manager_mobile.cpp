/*
 * Keeps a count for each achievement, stores it in the profile, announces it with a popup and
 * fills the rows of the scrolling list. Game events enter through the four counting methods and
 * reach AddAchievement, which raises the count, saves it and may start the popup once the maximum
 * is reached; ActivatePopup then marks the achievement completed. ReloadData rebuilds counts and
 * rows from the profile, so the profile has to be ready first. A row that loads its entry calls
 * back into the manager, which finds the record by the row's identity and copies it into the
 * entry.
 */
#include "ui/achievements/achievement_manager_mobile.h"

#include "core/localization/text_object.h"
#include "core/map/sprite_addressable.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/animation/clip_player.h"
#include "engine/content/enum_names.h"
#include "engine/services/analytics.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "meta/days/day.h"
#include "story/audio/audio_manager_mobile.h"
#include "story/cutscenes/cutscene_player.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

using enum AchievementMobile::Achievement;
using State = AchievementMobile::State;

// Matches the last COMPLETE_n_DAYS enumerator. Day 16 would otherwise run on into
// COMPLETE_1_LVL_IN_1_MIN, the next one in the enum.
constexpr int kLastDayWithAchievement = 15;

// Needs a loaded profile, which both callers check first. The pointer leads into the vector, so it
// is good only until a row is added or removed.
records::AchievementData* SavedRow(AchievementMobile::Achievement kind) {
  std::vector<records::AchievementData>& rows = XmlLoader::profile->AchievementsData.AchievementDataList;
  const auto row = std::ranges::find(rows, NameOf(kind), &records::AchievementData::Name);
  return row != rows.end() ? &*row : nullptr;
}

void LightDots() {
  if (UIManagerMobile::Instance()) UIManagerMobile::Instance()->ActivateAchievementDots(true);
}

}  // namespace

DESCRIBE(AchievementObjectLoader, ScrollObjectLoader);
DESCRIBE_RECORD(AchievementDataMobile,
                FIELDS(achievement, reward, coununterMaxValue, waitTime, achievementTitle,
                       achievementTitleLocalizationKey, achievementDescription, achievementDescriptionLocalizationKey,
                       atlasReference, atlasedSpriteName));
DESCRIBE_RECORD(AchievementManagerMobile::AtlasedSprite, FIELDS(atlasReference, atlasedSpriteName));
DESCRIBE(AchievementManagerMobile, Component,
         FIELDS(achievements, AchievementScrollView, AchievementContent, achievementTemplate, hintRewardImage,
                skipRewardImage, energyRewardImage, achievementPopup, achievementPopupText, achievementPopupImage,
                popupImageSpriteAddressable),
         ACTIONS(CheckAchievementInsancesVisibility, CloseAchievementPanel));

void AchievementObjectLoader::InitialSetup() {
  // Both SpawnAchievements and OnStart call this; the flag makes the row join the list just once.
  if (std::exchange(initialSetupDone, true)) return;
  const Ref<UIManagerMobile> hub = UIManagerMobile::Instance();
  JoinList(hub->achievementsListPool, hub->achievementsScrollRect, hub->uiCamera);
}

void AchievementObjectLoader::ApplyData() {
  if (!isLoaded || !loadedObject || !AchievementManagerMobile::Instance()) return;
  ahievementObject = loadedObject->Get<AchievementMobile>();
  AchievementManagerMobile::Instance()->SetupAchievementInstance(*this);
}

void AchievementObjectLoader::LoadObject() {
  ScrollObjectLoader::LoadObject();
  // Has to follow the base call, because ApplyData reads the loaded object and returns early while
  // there is none.
  ApplyData();
}

void AchievementObjectLoader::UnloadObject() {
  ScrollObjectLoader::UnloadObject();
  ahievementObject = nullptr;
}

void AchievementManagerMobile::OnStart() { StartRoutine(LoadWhenReady()); }

Routine AchievementManagerMobile::LoadWhenReady() {
  // Without a profile LoadAchievements would return at once and the rows would be spawned with
  // zero counts.
  co_await Until(XmlLoader::IsReady);
  ReloadData();
}

void AchievementManagerMobile::CheckDialogueInDayAchievement() {
  StepMilestones(XmlLoader::profile->DaysSys.FinishedDialogueWithoutSkip, {{WATCH_ALL_DIALOGUE_IN_1_DAY, 1},
                                                                           {WATCH_ALL_DIALOGUE_IN_3_DAYS, 3},
                                                                           {WATCH_ALL_DIALOGUE_IN_6_DAYS, 6},
                                                                           {WATCH_ALL_DIALOGUE_IN_10_DAYS, 10}});
}

void AchievementManagerMobile::FinishMgWithoutResetAchievement() {
  StepMilestones(XmlLoader::profile->Achievement.CompletedMgWithouReset, {{COMPLETE_5_MG_WITHOUT_RESET, 5},
                                                                          {COMPLETE_10_MG_WITHOUT_RESET, 10},
                                                                          {COMPLETE_15_MG_WITHOUT_RESET, 15},
                                                                          {COMPLETE_20_MG_WITHOUT_RESET, 20}});
}

void AchievementManagerMobile::FinishMgInLessThanMinute() {
  StepMilestones(XmlLoader::profile->Achievement.FinishedInLessThanMinute, {{COMPLETE_1_LVL_IN_1_MIN, 1},
                                                                            {COMPLETE_3_LVL_IN_1_MIN, 3},
                                                                            {COMPLETE_6_LVL_IN_1_MIN, 6},
                                                                            {COMPLETE_10_LVL_IN_1_MIN, 10}});
}

void AchievementManagerMobile::CompletedDayAchievement(Ref<Day> currentDay) {
  if (!currentDay) return LogError("Current day is null");
  const int day = currentDay->dayId;
  if (day > kLastDayWithAchievement) return;
  LogError("Day {} Task finished", day);
  // Relies on the day enumerators being consecutive: day 3 gives COMPLETE_1_DAY + 2, which is
  // COMPLETE_3_DAYS. Days below 1 are ignored.
  if (day >= 1) AddAchievement(static_cast<Achievement>(static_cast<int>(COMPLETE_1_DAY) + day - 1), true);
}

// One event advances every milestone of the list, but only the one whose count equals the total
// may show a popup. With 5, 10, 15 and 20, a total of 10 asks for the popup of the second while
// the third and fourth merely count on. The list must not be empty and must end with its largest
// count, since a total beyond that stops the counting.
void AchievementManagerMobile::StepMilestones(int reached, std::initializer_list<Milestone> milestones) {
  if (reached > std::prev(milestones.end())->count) return;
  for (const Milestone& milestone : milestones) AddAchievement(milestone.kind, reached == milestone.count);
}

void AchievementManagerMobile::AddAchievement(Achievement kind, bool popup) {
  AchievementDataMobile* data = Find(kind);
  if (!data || data->isClaimed) return;
  // The increment runs only below the maximum, so this branch is entered once, on the step that
  // reaches it. With a maximum of 3, the step from 2 to 3 enters; a further call leaves the count
  // at 3.
  if (data->coununterCurrentValue < data->coununterMaxValue &&
      ++data->coununterCurrentValue == data->coununterMaxValue) {
    // It can be claimed once its popup has shown, or from the next start on.
    if (popup) StartRoutine(PlayPopupAnimation(kind, data->waitTime));
    LightDots();
    Analytics::Get().LogEvent(fmt::format("unlock_achivement_{}", NameOf(kind)));
  }
  // The saved state follows from the count, so it is COMPLETED right away, although isCompleted
  // stays false in memory until the popup shows.
  SaveAchievement(kind);
}

Routine AchievementManagerMobile::PlayPopupAnimation(Achievement kind, float wait) {
  while (achievementPopup->IsActive()) co_await NextFrame();
  co_await Seconds(wait);
  // The record is looked up anew after the waits, so no reference to it is held across frames.
  ActivatePopup(*Find(kind));
}

void AchievementManagerMobile::ActivatePopup(AchievementDataMobile& definition) {
  AudioManagerMobile::Notify(&AudioManagerMobile::achievementNotification);
  popupImageSpriteAddressable->ShowFromAtlas(definition.atlasReference, definition.atlasedSpriteName,
                                             achievementPopupImage);
  SetLocalizedText(*achievementPopupText, definition.achievementTitleLocalizationKey, definition.achievementTitle);
  // ReloadData may have replaced the count while the popup waited, so the count is compared again
  // before the achievement becomes claimable.
  if (definition.coununterCurrentValue == definition.coununterMaxValue) {
    definition.isCompleted = true;
    SaveAchievement(definition.achievement);
  }
  achievementPopup->SetActive(true);
}

AchievementDataMobile* AchievementManagerMobile::Find(Achievement kind) {
  const auto found = std::ranges::find(achievements, kind, &AchievementDataMobile::achievement);
  return found != achievements.end() ? &*found : nullptr;
}

void AchievementManagerMobile::MarkClaimed(Achievement kind) {
  // The |= leaves the other achievements' flags as they are and never takes back an earlier claim.
  for (AchievementDataMobile& data : achievements) data.isClaimed |= data.achievement == kind;
  SaveAchievement(kind);
}

void AchievementManagerMobile::SaveAchievement(Achievement achievementName) {
  const AchievementDataMobile* data = Find(achievementName);
  if (!data || !XmlLoader::profile) return;
  records::AchievementData* row = SavedRow(achievementName);
  // The first save of an achievement finds no row and appends one; the assignment below then fills
  // old and new rows alike.
  if (!row) row = &XmlLoader::profile->AchievementsData.AchievementDataList.emplace_back();
  // A count above the maximum, which a maximum lowered since the count was saved leaves, is reached as well: saved so,
  // it can be claimed after the next load.
  const bool isReached = data->coununterCurrentValue >= data->coununterMaxValue;
  // A claim outranks the count, so a claimed achievement stays CLAIMED even if its maximum is
  // raised later.
  const State state = data->isClaimed ? State::CLAIMED : isReached ? State::COMPLETED : State::LOCKED;
  *row = {std::string(NameOf(achievementName)), std::string(NameOf(state)), data->coununterCurrentValue};
  if (!CutscenePlayer::IsRunning()) XmlSaver::Save();
}

void AchievementManagerMobile::LoadAchievements() {
  if (!XmlLoader::profile) return;
  for (AchievementDataMobile& data : achievements) {
    const records::AchievementData* row = SavedRow(data.achievement);
    // An achievement without a row keeps the values it had, which is why ReloadData zeroes them
    // first.
    if (!row) continue;
    data.coununterCurrentValue = row->Count;
    const std::optional<State> state = EnumNamed<State>(row->State);
    // With an unknown state name the count is still taken over, but both flags stay as they were.
    if (!state) continue;
    data.isClaimed = state == State::CLAIMED;
    // A claimed achievement counts as completed too, while only one that is completed and still
    // unclaimed lights the dots.
    data.isCompleted = data.isClaimed || state == State::COMPLETED;
    if (state == State::COMPLETED) LightDots();
  }
}

// The order matters: old rows go first, then counts and flags are cleared so that nothing of a
// previous profile survives, and rows are spawned last, once the loaded values are in place.
void AchievementManagerMobile::ReloadData() {
  DeleteAchievementInstances();
  for (AchievementDataMobile& data : achievements) {
    data.coununterCurrentValue = 0;
    data.isClaimed = data.isCompleted = false;
  }
  // LoadAchievements can only light the dots, so they are put out before it runs.
  if (UIManagerMobile::Instance()) UIManagerMobile::Instance()->ActivateAchievementDots(false);
  LoadAchievements();
  SpawnAchievements();
}

void AchievementManagerMobile::SpawnAchievements() {
  for (AchievementDataMobile& data : achievements) {
    data.achievementLoader = Instantiate(achievementTemplate, AchievementContent)->Get<AchievementObjectLoader>();
    data.achievementLoader->InitialSetup();
  }
}

void AchievementManagerMobile::DeleteAchievementInstances() {
  // Must come before the loop, because it reaches the entries through the achievementLoader
  // references that the loop clears.
  UnloadTaskInstances();
  for (AchievementDataMobile& data : achievements) Destroy(ObjectOf(std::exchange(data.achievementLoader, nullptr)));
}

void AchievementManagerMobile::SetupAchievementInstance(const AchievementObjectLoader& loader) const {
  for (const AchievementDataMobile& data : achievements) {
    // Rows carry no achievement of their own; the record that points to this row decides what it
    // shows. The entry must be set already, as ApplyData does just before calling.
    if (data.achievementLoader.Get() == &loader) ApplyAchievementData(*loader.ahievementObject, data);
  }
}

void AchievementManagerMobile::ApplyAchievementData(AchievementMobile& entry,
                                                    const AchievementDataMobile& definition) const {
  entry.Owner().SetName(std::string(NameOf(definition.achievement)));
  entry.achievement = definition.achievement;
  entry.reward = definition.reward;
  SetLocalizedText(*entry.title, definition.achievementTitleLocalizationKey, definition.achievementTitle);
  SetLocalizedText(*entry.description, definition.achievementDescriptionLocalizationKey,
                   definition.achievementDescription);
  entry.achievementImageSpriteAddressable->ShowFromAtlas(definition.atlasReference, definition.atlasedSpriteName,
                                                         entry.achievementImage);

  using enum AchievementMobile::RewardType;
  // COINS and MAX_ENERGY have no picture here and fall through to null. The entry may have shown
  // another achievement before, so its own icon has to be put back explicitly.
  const AchievementMobile::RewardType type = definition.reward.type;
  const AtlasedSprite* icon = type == SKIP     ? &skipRewardImage
                              : type == HINT   ? &hintRewardImage
                              : type == ENERGY ? &energyRewardImage
                                               : nullptr;
  if (icon) {
    entry.claimRewardImageSpriteAddressable->ShowFromAtlas(icon->atlasReference, icon->atlasedSpriteName,
                                                           entry.claimRewardImage);
  } else {
    entry.ShowOwnRewardIcon();
  }
  // Comes last because it looks up the record by entry.achievement and prints entry.reward, both
  // set above.
  entry.UpdateGraphics();
}

Routine AchievementManagerMobile::CheckRows() {
  // Layout is settled before the rows check whether they are visible.
  LayOutWidgets();
  for (int i = 0; i < Count(achievements); ++i) {
    const Ref<AchievementObjectLoader> row = achievements[i].achievementLoader;
    while (row && !row->Owner().IsActive()) co_await NextFrame();
    // Tested again because the row may have gone during the wait for it to become active.
    if (row) row->CheckVisibility();
  }
}

void AchievementManagerMobile::UnloadTaskInstances() const {
  for (const AchievementDataMobile& data : achievements) {
    if (data.achievementLoader) data.achievementLoader->UnloadObject();
  }
}

void AchievementManagerMobile::CloseAchievementPanel() const {
  const Ref<ClipPlayer> closing = AchievementScrollView->Get<ClipPlayer>();
  // The panel is hidden here only if it has no clip player or Play returns false.
  if (!closing || !closing->Play()) AchievementScrollView->SetActive(false);
}

}  // namespace game
