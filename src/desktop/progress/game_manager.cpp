/*
 * Carries out scene changes and keeps the saved registry of orders for named objects. LoadScene
 * starts the fade and leaves the loading to a routine that waits for it; the scene events then
 * bring the interface back, or hide it where a scene does without. Each new order passes through
 * AddOrder, which changes the maps, saves the registry and then tells the tracker concerned, while
 * removals pass through RemoveOrder, which tells no one. The registry is read when the manager is
 * created, and starts empty when nothing was saved.
 */
#include "desktop/progress/game_manager.h"

#include "core/edition/trackers.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/hints/hint_system.h"
#include "desktop/ui/hud/ui_manager.h"
#include "interaction/collectibles/collectibles_manager.h"

namespace game {

DESCRIBE(GameManager, Component, FIELDS(finishedGame),
         ACTION_AS("LoadScene", [](Self& self, const std::string& scene) { self.LoadScene(scene, ""); }),
         ACTIONS(LoadSceneAdditive, UnloadScene, LoadData, RemoveTriggerToDestroy, RemoveTriggerToActivate,
                 RemoveObjectToDestroy, RemoveObjectToEnable, RemoveObjectToDisable, RemoveItemToDestroy,
                 RemoveItemToUnlock));

namespace {

/// How long the interface takes to go dark when there is none to ask.
constexpr float kFadeOutTime = 0.2f;

/// Scenes in whose names these stand are played without the interface.
constexpr std::string_view kWithoutInterface[] = {"00", "DLG"};

// A mark counts wherever it stands in the name: "00_00_Main_Menu" contains "00" and is played
// without the interface, while "01_02_Room" contains neither mark and shows it.
bool ShowsInterface(std::string_view sceneName) {
  return std::ranges::none_of(kWithoutInterface, [&](std::string_view mark) { return ContainsText(sceneName, mark); });
}

// Takes the name by value, since the routine outlives the call that started it. The signal waits
// for the unload, so listeners find the scene already gone.
Routine RemoveScene(std::string sceneName) {
  co_await Scenes::Unload(sceneName);
  GameManager::SceneUnloaded->Emit();
}

}  // namespace

void GameManager::OnCreate() {
  // A second copy has to stop here, before it takes the role, connects to the scene events or
  // reads the registry; otherwise each event would be handled twice.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  DesktopGame::TakeRole();
  Owner().KeepAcrossLoads();
  Scenes::ActiveChanged().Connect(this, &GameManager::OnActiveSceneChanged);
  Scenes::SceneLoaded().Connect(this, &GameManager::OnSceneLoaded);
  LoadData();
}

void GameManager::OnStart() {
  Profile = MenuOptions::Instance();
  Collectibles = CollectiblesManager::Instance();
}

void GameManager::OnActiveSceneChanged(const std::string& /*previous*/, const std::string& next) {
  if (const auto hints = HintSystem::Instance()) hints->ResetHintTrail();
  if (next == kTitleScene) activeHoInfo->clear();
  if (const auto hud = UIManager::Instance()) hud->SetUI(ShowsInterface(Scenes::ActiveName()));
}

void GameManager::OnSceneLoaded(const std::string& /*name*/, LoadMode mode) {
  const auto hud = UIManager::Instance();
  // Only a load that replaces the scene ends the darkness that LoadScene began; a scene added on
  // top leaves the fade alone.
  if (hud && mode == LoadMode::Single) hud->FadeIn();
}

// Scenes

void GameManager::LoadScene(const std::string& sceneName, const std::string& loadAdditiveName) {
  if (const auto hud = UIManager::Instance()) hud->FadeOut(false);
  StartRoutine(FadeAndLoad(sceneName, loadAdditiveName));
}

// Both names are copies, because the caller's strings may be gone by the time the wait is over.
Routine GameManager::FadeAndLoad(std::string sceneName, std::string loadAdditiveName) {
  const auto hud = UIManager::Instance();
  // Waits as long as the interface says its fade takes, so the change of scene happens in the
  // dark; without an interface the wait is 0.2 seconds.
  co_await RealSeconds(hud ? hud->GetFadeOutTime() : kFadeOutTime);
  Scenes::LoadAsync(sceneName);
  if (!loadAdditiveName.empty()) LoadSceneAdditive(loadAdditiveName);
}

void GameManager::LoadSceneAdditive(const std::string& sceneName) { StartRoutine(Scenes::AddAndActivate(sceneName)); }
void GameManager::UnloadScene(const std::string& sceneName) { StartRoutine(RemoveScene(sceneName)); }
// The qualifier is needed: a plain Destroy would find this member first and call itself without
// end.
void GameManager::Destroy(Ref<Object> obj) { engine::Destroy(obj); }

// The registry

void GameManager::LoadData() { data = SaveSystem::LoadGameManagerProgress().value_or(GameManagerData{}); }

// Hands over the whole registry, so every added or removed order writes all seven maps.
void GameManager::Save() const { SaveSystem::SaveGameManagerProgress(&data); }

// An example: "door" stands in objectsToEnable, then AddObjectToDestroy("door", "hall") is called.
// The name goes into objectsToDestroy with "hall", is erased from objectsToEnable and
// objectsToDisable, the registry is saved, and the object tracker checks it.
void GameManager::AddOrder(GameManagerData::Orders& orders, std::initializer_list<GameManagerData::Orders*> overruled,
                           const std::string& name, const std::string& sceneName, Heard tracker) {
  // A name that is already there gets the new scene; a plain insert would keep the old one.
  orders.insert_or_assign(name, sceneName);
  // Erasing a name that a map lacks does nothing, so the overruled maps need no test.
  for (GameManagerData::Orders* other : overruled) other->erase(name);
  Save();
  // The tracker is told last, so that it checks the registry as it stands after the change. With
  // no current tracker the order simply stays recorded.
  switch (tracker) {
    case Heard::triggers:
      if (const auto triggers = TriggerTracker::Current()) triggers->CheckGameManagerData();
      break;
    case Heard::objects:
      if (const auto objects = ObjectTracker::Current()) objects->CheckGameManagerData();
      break;
    case Heard::items:
      if (const auto items = ItemTracker::Current()) items->CheckGameManagerData();
      break;
  }
}

// Saves even if the name was not there, and leaves the trackers untold.
void GameManager::RemoveOrder(GameManagerData::Orders& orders, const std::string& name) {
  orders.erase(name);
  Save();
}

// Destroying and activating exclude each other: each of the two overrules the other, so the later
// order for a trigger wins.
void GameManager::AddTriggerToDestroy(const std::string& name, const std::string& sceneName) {
  AddOrder(data.triggersToDestroy, {&data.triggersToActivate}, name, sceneName, Heard::triggers);
}
void GameManager::AddTriggerToActivate(const std::string& name, const std::string& sceneName) {
  AddOrder(data.triggersToActivate, {&data.triggersToDestroy}, name, sceneName, Heard::triggers);
}
// The three object orders overrule one another, so adding through these methods leaves a name in
// just one of the three maps. A further kind of object order would have to be listed in each of
// them.
void GameManager::AddObjectToDestroy(const std::string& name, const std::string& sceneName) {
  AddOrder(data.objectsToDestroy, {&data.objectsToEnable, &data.objectsToDisable}, name, sceneName, Heard::objects);
}
void GameManager::AddObjectToEnable(const std::string& name, const std::string& sceneName) {
  AddOrder(data.objectsToEnable, {&data.objectsToDestroy, &data.objectsToDisable}, name, sceneName, Heard::objects);
}
void GameManager::AddObjectToDisable(const std::string& name, const std::string& sceneName) {
  AddOrder(data.objectsToDisable, {&data.objectsToDestroy, &data.objectsToEnable}, name, sceneName, Heard::objects);
}
// Destroying an item leaves an order to unlock it standing; unlocking it cancels the destruction.
void GameManager::AddItemToDestroy(const std::string& name, const std::string& sceneName) {
  AddOrder(data.itemsToDestroy, {}, name, sceneName, Heard::items);
}
void GameManager::AddItemToUnlock(const std::string& name, const std::string& sceneName) {
  AddOrder(data.itemsToUnlock, {&data.itemsToDestroy}, name, sceneName, Heard::items);
}

// Each removal touches its own map only. If an item stands in both itemsToUnlock and
// itemsToDestroy, RemoveItemToDestroy leaves the order to unlock it in place.
void GameManager::RemoveTriggerToDestroy(const std::string& name) { RemoveOrder(data.triggersToDestroy, name); }
void GameManager::RemoveTriggerToActivate(const std::string& name) { RemoveOrder(data.triggersToActivate, name); }
void GameManager::RemoveObjectToDestroy(const std::string& name) { RemoveOrder(data.objectsToDestroy, name); }
void GameManager::RemoveObjectToEnable(const std::string& name) { RemoveOrder(data.objectsToEnable, name); }
void GameManager::RemoveObjectToDisable(const std::string& name) { RemoveOrder(data.objectsToDisable, name); }
void GameManager::RemoveItemToDestroy(const std::string& name) { RemoveOrder(data.itemsToDestroy, name); }
void GameManager::RemoveItemToUnlock(const std::string& name) { RemoveOrder(data.itemsToUnlock, name); }

}  // namespace game
