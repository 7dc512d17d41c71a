/*
 * Ties the fields of the profile records to the element names under which they are stored, and
 * gives the character list its one way to replace or add a row. The descriptions build upwards: a
 * record held by another is described before its holder, with Profile last, so that handling a
 * Profile reaches the whole tree. Where a quoted name is given, it belongs to the file format and
 * the field may be renamed without touching it. A new field needs an entry here besides its
 * declaration in the struct.
 */
#include "core/profile/profile.h"

#include "engine/storage/describe_stored.h"

namespace game::records {

// Max is stored as "range", so look for that name when reading a saved file by hand.
DESCRIBE_RECORD(Energy, ELEMENT(Current, "current"), ELEMENT(Max, "range"), ELEMENT(EnergyEndTime, "energyEndTime"),
                ELEMENT(LastCounted, "lastCounted"), ELEMENT(RemainingToNext, "remainingToNext"));
DESCRIBE_RECORD(Skip, ELEMENT(Amount, "amount"));
DESCRIBE_RECORD(Hints, ELEMENT(Amount, "amount"));
DESCRIBE_RECORD(Coins, ELEMENT(Amount, "amount"));
// The first field and its element are spelt differently; correcting either to match the other must
// leave the quoted text as it is, or existing files no longer fit.
DESCRIBE_RECORD(Achievement, ELEMENT(CompletedMgWithouReset, "completedMgWithoutReset"),
                ELEMENT(FinishedInLessThanMinute, "finishedInLessThanMinute"),
                ELEMENT(CompletedNonSkipDays, "completedNonSkipDays"));
DESCRIBE_RECORD(ShopActions, ELEMENT(EndTime, "endTime"), ELEMENT(CurrentAction, "currentAction"),
                ELEMENT(ActionStartTime, "actionStartTime"));
DESCRIBE_RECORD(Dayaward, ELEMENT(LastClaimed, "lastclaimed"), ELEMENT(Streak, "streak"));
DESCRIBE_RECORD(Eventinfo, ELEMENT(Active, "active"), ELEMENT(CompletedLevels, "completedLevels"),
                ELEMENT(EndTime, "endTime"), ELEMENT(RewardOption, "rewardOption"));

DESCRIBE_ENUM(SavedTaskState, locked, unlocked, skipped, done);
STORE_AS(SavedTaskState, "LevelsController+TaskState");
// Only Id has a quoted name. The other four go by their C++ names, so renaming one of them changes
// the saved format too.
DESCRIBE_RECORD(Task, ELEMENT(Id, "id"), FIELDS(DayId, TaskState, cutsceneWatched, timeAchievementFinished));
DESCRIBE_RECORD(Tasks, ELEMENT(Task, "task"));
DESCRIBE_RECORD(Dayssys, ELEMENT(CurrentDayId, "currentday"), ELEMENT(CurrentTaskId, "currentTask"),
                ELEMENT(CutsceneFinished, "cutscenefinished"), ELEMENT(Tasks, "tasks"),
                LEADING_ELEMENT(IsDialogueSkipped, "isDialogueSkipped"),
                LEADING_ELEMENT(FinishedDialogueWithoutSkip, "daysFinishedDialogueWithoutSkip"));

DESCRIBE_RECORD(BuildingData, ELEMENT(BuildingId, "buildingid"), ELEMENT(ChoiceId, "choiceid"),
                ELEMENT(IsEditable, "isEditable"));
DESCRIBE_RECORD(Buildingsys, ELEMENT(BuildingDataList, "buildingdata"));
DESCRIBE_RECORD(Collectibledata, ELEMENT(Name, "name"), ELEMENT(Count, "count"), ELEMENT(Claimed, "claimed"));
DESCRIBE_RECORD(Collectiblesdata, ELEMENT(CollectibleDataList, "collectibledata"));
DESCRIBE_RECORD(AchievementData, ELEMENT(Name, "name"), ELEMENT(State, "state"), ELEMENT(Count, "count"));
DESCRIBE_RECORD(AchievementsData, ELEMENT(AchievementDataList, "achievementdata"));

DESCRIBE_RECORD(Character, ELEMENT(Name, "name"), ELEMENT(Active, "active"), ELEMENT(Position, "position"),
                ELEMENT(AnimationStates, "animationClip"));
DESCRIBE_RECORD(Characters, ELEMENT(CharactersList, "character"));
DESCRIBE_RECORD(MapObject, ELEMENT(Name, "name"), ELEMENT(ActiveState, "activestate"),
                ELEMENT(ParticlePlaying, "particlesplay"), ELEMENT(AnimationClip, "animationClip"),
                ELEMENT(SpriteAlpha, "spriteAlpha"), ELEMENT(Collider2DEnabled, "collider2DEnabled"));
// Character is a plain text here, the name of the holder, and not a record of type Character as in
// the Characters list.
DESCRIBE_RECORD(MapItem, ELEMENT(Name, "name"), ELEMENT(Character, "character"), ELEMENT(BoneName, "boneName"),
                ELEMENT(PositionOffset, "positionOffset"), ELEMENT(RotationOffset, "rotationOffset"),
                ELEMENT(ScaleOffset, "scaleOffset"));
DESCRIBE_RECORD(Map, ELEMENT(ObjectsList, "objectsList"), ELEMENT(ItemsList, "itemsList"),
                ELEMENT(mapEventsToTrigger, "mapeventstotrigger"));

DESCRIBE_RECORD(TutorialData, FIELDS(tutorialName, finished));
DESCRIBE_RECORD(TutorialDataList, ELEMENT(TutorialsList, "tutorialsList"));

DESCRIBE_RECORD(Profile, ELEMENT(Email, "email"), ELEMENT(TermsAccepted, "termsaccepted"),
                ELEMENT(FbSigned, "fbsigned"), ELEMENT(FbLiked, "fbliked"), ELEMENT(IgLiked, "igliked"),
                ELEMENT(IgReward, "igreward"), ELEMENT(LastPlayed, "lastplayed"), ELEMENT(Energy, "energy"),
                ELEMENT(Skip, "skip"), ELEMENT(Hint, "hint"), ELEMENT(Coins, "coins"), ELEMENT(Stars, "stars"),
                LEADING_ELEMENT(Achievement, "achievement"), ELEMENT(Level, "level"),
                ELEMENT(MusicVolume, "musicVolume"), ELEMENT(EffectsVolume, "effectsVolume"),
                ELEMENT(VideoWatched, "videowatched"), ELEMENT(ShopActions, "shopActions"),
                ELEMENT(DayAward, "dayaward"), ELEMENT(EventInfo, "eventinfo"), ELEMENT(DaysSys, "dayssys"),
                ELEMENT(CameraPos, "camerapos"), ELEMENT(BuildingSys, "buildingsys"),
                ELEMENT(Collectiblesdata, "collectiblesdata"), ELEMENT(AchievementsData, "achievementsdata"),
                ELEMENT(Characters, "characters"), ELEMENT(Map, "map"), ELEMENT(Tutorial, "tutorial"),
                ELEMENT(StandaloneDifficulty, "standaloneDifficulty"));

// With a new profile's list of one "empty" row, putting Anna overwrites that row, putting Ben
// finds neither his name nor a placeholder and appends, and putting Anna again overwrites row 0.
// Appending may move the whole vector, so keep no reference to a row across a call.
void Characters::Put(Character character) {
  auto row = std::ranges::find(CharactersList, character.Name, &Character::Name);
  // The placeholder is tried only after the name has missed; otherwise a character who already has
  // a row could get a second one. The record is moved from last, because both searches come before
  // it and the first needs its name.
  if (row == CharactersList.end()) row = std::ranges::find(CharactersList, kEmpty, &Character::Name);
  (row == CharactersList.end() ? CharactersList.emplace_back() : *row) = std::move(character);
}

}  // namespace game::records
