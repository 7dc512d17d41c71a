/*
 * Lists, for each stored struct, the fields that are written to and read from the save files. The
 * order in a list is the order in the stream, so moving, adding or dropping a name changes the
 * layout by which existing files are read.
 */
#include "desktop/progress/save_records.h"

#include "desktop/progress/game_manager.h"
#include "engine/storage/describe_stored.h"

namespace game {

// This struct belongs to the game namespace and not to records, so it is described in a block of
// its own.
DESCRIBE_RECORD(GameManagerData, FIELDS(triggersToActivate, triggersToDestroy, objectsToDestroy, objectsToEnable,
                                        objectsToDisable, itemsToDestroy, itemsToUnlock));

}  // namespace game

namespace game::records {

DESCRIBE_RECORD(MenuOptionsData, FIELDS(music, sounds, voices, isCustomCursor, isFullscreen, lastPlayedProfile));
DESCRIBE_RECORD(PlayerProfileData, FIELDS(profileName, lastScenePlayed, difficulty, firstDifficultyDialog,
                                          globalMissclicks, tutorialStep, tutorial, collectibles, achievements));
DESCRIBE_RECORD(ItemInventoryInfo, FIELDS(itemName, active));
// The optional item lets an entry without one, the end mark of older files, still be read.
DESCRIBE_RECORD(ItemInventoryData, FIELDS(item));
DESCRIBE_RECORD(ItemInventoryHOInfo, FIELDS(itemName, active, picked, text));
DESCRIBE_RECORD(ItemInventoryHOData, FIELDS(item));
DESCRIBE_RECORD(ItemInfo, FIELDS(itemName, collected, active, visible, enabled, isLocked));
DESCRIBE_RECORD(ItemProgressData, FIELDS(item));
DESCRIBE_RECORD(ObjectInfo, FIELDS(objectName, collected, active, visible, enabled));
DESCRIBE_RECORD(ObjectProgressData, FIELDS(item));
DESCRIBE_RECORD(TriggerInfo, FIELDS(triggerName, active, enabled));
DESCRIBE_RECORD(TriggerData, FIELDS(trigger));
DESCRIBE_RECORD(CollectiblesInfo, FIELDS(name, count));
DESCRIBE_RECORD(CollectiblesProgressData, FIELDS(item));
DESCRIBE_ENUM(TaskState, LOCKED, ACTIVE, DONE);
// The list of follow-up tasks goes through ARRAY_FIELD and comes last, as in the struct.
DESCRIBE_RECORD(DiaryData,
                FIELDS(taskID, taskName, taskDescription, taskState, clickOnItem, clickedItem, clickedInScene, useItem,
                       itemToUseOn, usedInScene, onLoadScene, loadedScene, onUnloadScene, unloadedScene),
                ARRAY_FIELD(nextTaskToActivate));
DESCRIBE_RECORD(DiaryProgressData, FIELDS(taskName, taskDescription, taskState));

}  // namespace game::records
