/*
 * Decides whether a named tutorial is due, locks the scene for it and brings its template to life.
 * SpawnTutorial locks first and then gets the template, perhaps after a load; SetupLoadedTutorial
 * creates the object and starts its controller, which calls FinishCurrentTutorial when it is
 * through. End then unlocks the scene, whether the tutorial was completed or could not start. What
 * to restore is held in disabledColliders and startingPermission, so each locking must be undone
 * before the next.
 */
#include "ui/tutorials/tutorial_manager.h"

#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/physics/collider.h"
#include "engine/services/analytics.h"
#include "minigames/framework/minigame.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/template_choice.h"
#include "ui/tutorials/tutorial_controller.h"

namespace game {
namespace {

/// The last row of that name, or a new one.
records::TutorialData& SavedRow(const std::string& name) {
  std::vector<records::TutorialData>& rows = XmlLoader::profile->Tutorial.TutorialsList;
  records::TutorialData* last = nullptr;
  for (records::TutorialData& row : rows) {
    if (row.tutorialName != name) continue;
    LogInfo("{} {}", row.tutorialName, row.finished);
    last = &row;
  }
  // Even a mere question adds a missing row. Adding can move the other rows in memory, so use the
  // returned reference at once and don't keep it.
  return last ? *last : rows.emplace_back(records::TutorialData{name});
}

void EnableMinigameButtons(bool on) {
  if (IsOnMap()) return;
  UIManagerMobile::EnableHintAndSkip(on);
  UIManagerMobile::EnablePauseBtn(on);
}

}  // namespace

DESCRIBE_RECORD(TutorialManager::Tutorial,
                FIELDS(tutorialObject, tutorialName, tutorialObjectAddress, limitedLevel, levelNumber));
DESCRIBE(TutorialManager, Component,
         FIELDS(welcomeTutorialName, dailyRewardTutorialName, mapTutorialName, timeChallengeTutorialName,
                cutsceneButtonTutorialName, pauseMenuTutorialName, tutorialsList, defaultTutorialHandObject,
                tutorialSpawn),
         ACTIONS(SpawnTutorial));

// Without a game manager the answer is no, and the scene is treated like a minigame.
bool IsOnMap() { return GameManagerMobile::Instance() && GameManagerMobile::Instance()->CheckIsMainSceneActive(); }

const TutorialManager::Tutorial* TutorialManager::GetTutorial(const std::string& tutorialName) const {
  const auto found = std::ranges::find(tutorialsList, tutorialName, &Tutorial::Name);
  return found != tutorialsList.end() ? &*found : nullptr;
}

// An unknown name counts as finished, so nothing starts, while a missing profile counts as
// unfinished. With levelNumber 5, a limited tutorial is held back at level 4, and from level 5 the
// saved row decides.
bool TutorialManager::CheckFinished(const std::string& tutorialName) const {
  const Tutorial* tutorial = GetTutorial(tutorialName);
  if (!tutorial) return true;
  if (!XmlLoader::profile) return false;
  if (tutorial->limitedLevel && GameResources::Instance()->Level() < tutorial->levelNumber) return true;
  return SavedRow(tutorialName).finished == 1;
}

void TutorialManager::SpawnTutorial(const std::string& tutorialName) {
  if (CheckFinished(tutorialName)) return;
  if (!tutorialSpawn) return LogError("Tutorial {} doesn't exist!", tutorialName);
  // A tutorial still active must give back its locks first. Otherwise the next setup would store
  // the locked camera as the state to restore, and would pass over the colliders that are already
  // off.
  if (std::exchange(*isActive, true)) TutorialEndSetup();
  TutorialStartSetup();
  DestroyCurrentTutorial();

  // Not null here, since CheckFinished has turned away names without a tutorial.
  const Tutorial& tutorial = *GetTutorial(tutorialName);
  const auto start = [this, tutorialName](Ref<Object> original) { SetupLoadedTutorial(original, tutorialName); };
  // False means that no template is set and `start` was not called. Calling it with null leads to
  // End, which unlocks the scene again.
  if (!WithTemplate(*this, tutorial.tutorialObject, tutorial.tutorialObjectAddress, start)) start(nullptr);
}

void TutorialManager::SetupLoadedTutorial(Ref<Object> original, const std::string& name) {
  if (!*isActive) return;  // The scene has changed meanwhile.
  if (!original) LogError("Tutorial Load Failed");
  // Needed again after the load: if two were requested in a row, the first may already have put
  // its object here.
  DestroyCurrentTutorial();
  spawnedTutorialObject = original ? Instantiate(original, tutorialSpawn) : nullptr;
  const Ref<TutorialController> controller = ComponentOf<TutorialController>(*spawnedTutorialObject);
  // A failed load or a template without a controller ends up here, and the scene must not stay
  // locked for it.
  if (!controller) return End();
  // Set before the start, which logs it. FinishCurrentTutorial later saves under the same name.
  controller->tutorialName = name;
  controller->StartTutorial();
}

void TutorialManager::FinishCurrentTutorial() {
  // The name has to be read from the controller before End destroys it.
  if (const Ref<TutorialController> controller = ComponentOf<TutorialController>(*spawnedTutorialObject)) {
    Analytics::Get().LogEvent("tutorial_complete_" + controller->tutorialName);
    SaveFinishedTutorial(controller->tutorialName);
  }
  End();
}

// Saves nothing by itself, so a tutorial that failed to start remains due.
void TutorialManager::End() {
  TutorialEndSetup();
  DestroyCurrentTutorial();
  isActive = false;
}

void TutorialManager::SaveFinishedTutorial(const std::string& tutorialName) {
  if (!XmlLoader::profile) return;
  SavedRow(tutorialName).finished = 1;
  XmlSaver::Save();
}

void TutorialManager::DestroyCurrentTutorial() { Destroy(std::exchange(*spawnedTutorialObject, nullptr)); }

void TutorialManager::TutorialStartSetup() {
  // Takes away the camera's permission and keeps the old one for TutorialEndSetup.
  startingPermission = std::exchange(*CameraController::cameraPermission, {false, false});
  disabledColliders.clear();
  // Takes just the colliders that are on, so those that were already off stay off after the
  // tutorial.
  if (!IsOnMap()) std::ranges::copy_if(FindAll<Collider>(), std::back_inserter(disabledColliders), &Collider::Enabled);
  if (const Ref<Minigame> minigame = Minigame::CurrentMinigame()) {
    for (const Ref<Collider>& collider : minigame->GetTutorialColliders()) {
      // The minigame's own choice is added even when switched off, so these colliders do come on
      // at the end.
      if (collider && !Contains(disabledColliders, collider)) disabledColliders.push_back(collider);
    }
  }
  for (const Ref<Collider>& collider : disabledColliders) collider->SetEnabled(false);
  EnableMinigameButtons(false);
}

void TutorialManager::TutorialEndSetup() {
  EnableMinigameButtons(true);
  // The list is emptied as it is taken, so a second call won't switch the same colliders on again.
  // Some may have been destroyed during the tutorial, hence the check.
  for (const Ref<Collider>& collider : std::exchange(disabledColliders, {})) {
    if (collider) collider->SetEnabled(true);
  }
  SetActiveIfSet(defaultTutorialHandObject, false);
  CameraController::BlockInput(false);
  CameraController::cameraPermission = startingPermission;
}

}  // namespace game
