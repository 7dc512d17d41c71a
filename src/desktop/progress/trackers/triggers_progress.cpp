/*
 * Restores a scene's zones from their records or captures them as made, then carries out the
 * registry's orders to bring zones back or remove them. The same orders are looked at again when a
 * scene unloads, through a signal from whichever game manager is present. An activation order is
 * tried first for each zone, and a removal order is read only when there is none.
 */
#include "desktop/progress/trackers/triggers_progress.h"

#include "core/launch/game_manager_mobile.h"
#include "desktop/progress/game_manager.h"

namespace game {

DESCRIBE(TriggersProgress, Component,
         ACTIONS(SaveSceneProgress, CheckGameManagerData, LoadScene, LoadDefaultSceneProgress));

void TriggersProgress::OnEnable() {
  // This replaces the connection made in the base class. The desktop manager is preferred, and
  // with neither manager present nothing is connected.
  if (GameManager::Instance()) {
    GameManager::SceneUnloaded->Connect(this, &TriggersProgress::CheckGameManagerData);
  } else if (GameManagerMobile::Instance()) {
    GameManagerMobile::SceneUnloaded->Connect(this, &TriggersProgress::CheckGameManagerData);
  }
}

void TriggersProgress::OnDisable() {
  // Both signals are released, because the manager found now need not be the one found when the
  // tracker was enabled.
  GameManager::SceneUnloaded->Disconnect(this);
  GameManagerMobile::SceneUnloaded->Disconnect(this);
}

Routine TriggersProgress::LoadScene() {
  co_await EndOfFrame();
  GetObjects();
  HasFile() ? LoadSceneProgress() : CheckSceneInfo();
  // Orders override the restored state: a zone recorded with enabled false is switched off by the
  // restore, then switched on here if an order for this scene names it, and its record is saved as
  // enabled.
  CheckGameManagerData();
}

void TriggersProgress::LoadSceneProgress() {
  ReadFile();
  UpdateLoadedObjects();
}

void TriggersProgress::UpdateLoadedObjects() {
  for (size_t i = 0; i < info.size(); ++i) {
    const records::TriggerInfo& record = info[i].trigger;
    const Ref<Object> trigger = ChildAt(i);
    if (!trigger) continue;
    record.active ? trigger->SetActive(record.enabled) : DestroyNow(trigger);
  }
}

void TriggersProgress::CheckSceneInfo() { CaptureAsMade(); }

void TriggersProgress::ChangeTriggerState(const std::string& name, bool instantSave, Change change) {
  Record(name, instantSave, [&](records::TriggerInfo& record) {
    if (change == Change::disable) LogInfo("disabling {}", name);
    Apply(change, record);
  });
}

bool TriggersProgress::ActivateIfOrdered(const Ref<Object>& child) {
  // The caller has already checked that the manager and the child exist; neither is tested here.
  const Ref<GameManager> manager = GameManager::Instance();
  const GameManagerData::Orders& toActivate = manager->GetData().triggersToActivate;
  if (!toActivate.contains(child->Name())) return false;
  // One for another scene leaves the child alone, and its order to be removed unread.
  if (!IsOrderedHere(toActivate, *child)) return true;
  const std::string name = child->Name();
  child->SetActive(true);
  // The new state is written to the file before the order is struck from the registry, so the
  // order is not given up while the file still has the zone switched off.
  ChangeTriggerState(name, true, Change::enable);
  manager->RemoveTriggerToActivate(name);
  return true;
}

void TriggersProgress::CheckGameManagerData() {
  TakeRoleIfFree();
  const Ref<GameManager> manager = GameManager::Instance();
  if (!manager) return;
  gmData = manager->GetData();
  for (const Ref<Object>& trigger : inScene) {
    if (!trigger || ActivateIfOrdered(trigger)) continue;
    RemoveIfOrdered(manager->GetData().triggersToDestroy, trigger,
                    [&](const std::string& name) { manager->RemoveTriggerToDestroy(name); });
  }
}

}  // namespace game
