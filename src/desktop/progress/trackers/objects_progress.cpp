/*
 * Restores a scene's followed objects from their records, or captures them as made on a first
 * visit, then applies the registry's destroy orders. Later changes arrive by name and alter the
 * records in memory, and reach the file only when an instant save is asked for. Records and
 * children pair up by index, so gathering comes before everything else.
 */
#include "desktop/progress/trackers/objects_progress.h"

#include "desktop/progress/game_manager.h"
#include "desktop/progress/menu_options.h"

namespace game {

DESCRIBE(ObjectsProgress, Component,
         ACTIONS(SaveSceneProgress, CheckGameManagerData, LoadScene, LoadDefaultSceneProgress));

Routine ObjectsProgress::LoadScene() {
  co_await EndOfFrame();
  GetObjects();
  // The scene's file is looked up in the current profile's folder, so a profile has to be set
  // before HasFile asks.
  if (MenuOptions::lastPlayedProfile->empty()) *MenuOptions::lastPlayedProfile = kDefaultProfile;
  HasFile() ? LoadSceneProgress() : CheckSceneInfo();
  // Orders come after the restore, since carrying one out marks a record that must already hold
  // its final state.
  CheckGameManagerData();
  onLoadFinish->Emit();
}

void ObjectsProgress::LoadSceneProgress() {
  ReadFile();
  UpdateLoadedObjects();
}

void ObjectsProgress::UpdateLoadedObjects() {
  for (size_t i = 0; i < info.size(); ++i) {
    // The enabled flag is read only for a visible record; a hidden one is just hidden.
    const records::ObjectInfo& record = info[i].item;
    const Ref<Object> object = ChildAt(i);
    if (!object) continue;
    if (!record.active) {
      DestroyNow(object);
      continue;
    }
    if (record.visible) {
      object->SetActive(record.enabled);
      ShowObject(object, true);
    } else {
      ShowObject(object, false);
    }
  }
}

void ObjectsProgress::CheckSceneInfo() { CaptureAsMade(); }

void ObjectsProgress::ChangeObjectState(const std::string& name, bool instantSave, Change change) {
  Record(name, instantSave, [&](records::ObjectInfo& record) { Apply(change, record); });
}

void ObjectsProgress::CheckGameManagerData() {
  TakeRoleIfFree();
  const Ref<GameManager> manager = GameManager::Instance();
  if (!manager) return;
  gmData = manager->GetData();
  for (const Ref<Object>& object : inScene) {
    // A child destroyed during the restore still has its slot in inScene, which keeps the indexes
    // aligned.
    if (!object) continue;
    RemoveIfOrdered(manager->GetData().objectsToDestroy, object,
                    [&](const std::string& name) { manager->RemoveObjectToDestroy(name); });
  }
}

}  // namespace game
