/*
 * Ties a task to a card in the hub's list: loading a card paints the row's data on it, and
 * unloading strips its sprite loader before the card is given up.
 */
#include "meta/days/task_object_loader.h"

#include "core/map/sprite_addressable.h"
#include "meta/days/task_object.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {

DESCRIBE(TaskObjectLoader, ScrollObjectLoader);

void TaskObjectLoader::InitialSetup() {
  // Runs once, whether OnStart or an outside call comes first.
  if (std::exchange(initialSetupDone, true)) return;
  const auto hub = UIManagerMobile::Instance();
  JoinList(hub->tasksListPool, hub->tasksScrollRect, hub->uiCamera);
}

void TaskObjectLoader::ApplyData() const {
  const auto card = ComponentOf<TaskObject>(loadedObject);
  if (!card) return;
  card->taskData = data;
  card->SetupTaskObject();
}

void TaskObjectLoader::LoadObject() {
  // The base call comes first, since ApplyData paints the card in loadedObject.
  ScrollObjectLoader::LoadObject();
  ApplyData();
}

void TaskObjectLoader::UnloadObject() {
  // At once, since another row may borrow the card in this very frame.
  DestroyNow(ComponentOf<SpriteAddressable>(loadedObject));
  ScrollObjectLoader::UnloadObject();
}

}  // namespace game
