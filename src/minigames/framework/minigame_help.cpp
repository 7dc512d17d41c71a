// A minigame's help pictures, its tutorials, and the countdowns to the next hint and skip.
#include "core/camera/camera_controller.h"
#include "core/edition/desktop_front_end.h"
#include "core/launch/game_manager_mobile.h"
#include "core/localization/text_object.h"
#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "engine/services/analytics.h"
#include "engine/widgets/text.h"
#include "meta/days/days_controller.h"
#include "minigames/framework/minigame.h"
#include "minigames/framework/minigame_ui.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/tutorials/tutorial_controller.h"
#include "ui/tutorials/tutorial_progress_mobile.h"

namespace game {
namespace {

// Used for both the camera's zoom and the wait in ZoomOut, so the picture appears as the zoom
// ends.
constexpr float kHelpZoomSeconds = 0.5f;

bool TutorialIsPlaying() { return TutorialController::Instance() && TutorialController::Instance()->isPlaying; }

// A stored choice outside the list falls back to the first entry, so the list must hold at least
// one.
GameManagerMobile::StandaloneDifficultySettings ChosenDifficulty() {
  const auto& difficulties = GameManagerMobile::Instance()->standaloneDifficulties;
  const int chosen = XmlLoader::profile->StandaloneDifficulty;
  return difficulties.at(HasIndex(difficulties, chosen) ? chosen : 0);
}

// Serves both recharges: the two member pointers pick the counter and its writer. The display is
// looked up again at each use, since it can go while the time runs; the countdown then goes on
// without it and still sets the flag.
Routine CountDown(float seconds, bool* ready, Ref<Object> MinigameUI::* counter,
                  void (MinigameUI::*show)(const std::string&) const) {
  const auto showCounter = [counter](bool shown) {
    if (MinigameUI::Instance()) SetActiveIfSet(*MinigameUI::Instance().*counter, shown);
  };
  *ready = false;
  showCounter(true);
  for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
    elapsed += Time::Delta();
    // Rounded down and kept from falling below zero. With 90 seconds to wait and 0.5 elapsed, 89.5
    // becomes 89 and is shown as 01:29.
    const int left = std::max(0, FloorToInt(seconds - elapsed));
    if (MinigameUI::Instance()) (*MinigameUI::Instance().*show)(fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
  }
  showCounter(false);
  *ready = true;
}

}  // namespace

// Swaps the current help for the named one. The old picture is put away but the hub's button is
// left alone, because the last step sets it either way. A name that is not in the list leaves no
// active help and hides the button.
void Minigame::ActivateHelp(const std::string& helpName) {
  if (ActiveHelp()) DeactivateHelp(true);
  const auto wanted = std::ranges::find(helpObjects, helpName, &HelpObject::helpObjectName);
  activeHelp = wanted != helpObjects.end() ? static_cast<int>(wanted - helpObjects.begin()) : -1;
  if (const Ref<UIManagerMobile> hub = UIManagerMobile::Instance())
    ActiveHelp() ? hub->ShowHelpButton() : hub->HideHelpButton();
}

void Minigame::DeactivateHelp(bool dontDisableHelpBtn) {
  if (!dontDisableHelpBtn && UIManagerMobile::Instance()) UIManagerMobile::Instance()->HideHelpButton();
  // HideHelp finds its picture through the active help, so it has to run before the index is
  // cleared.
  HideHelp();
  activeHelp = -1;
}

void Minigame::HideHelp() {
  if (ActiveHelp()) SetActiveIfSet(ActiveHelp()->helpObject, false);
}

// Checks first, then pays, then opens: a picture already showing, or a zoom still held in
// zoomOutCoroutine, ends the call before a hint is spent.
void Minigame::ShowHelp() {
  const HelpObject* help = ActiveHelp();
  if (!help || !help->helpObject || help->helpObject->IsActive()) return;
  if (!(GameManagerMobile::CanPlayHint() || TutorialIsPlaying()) || zoomOutCoroutine) return;

  TriggerNextTutorialSequence();
  const Ref<GameResources> wallet = GameResources::Instance();
  // ZoomOut sets helpUsed, so a help that has been opened once costs nothing when it is opened
  // again.
  if (!help->helpUsed && wallet && wallet->Hint() > 0) wallet->AddHints(-1);
  if (const Ref<DaysController> days = DaysController::Instance()) {
    Analytics::Get().LogEvent(fmt::format("help_{}_{}", days->playingDayID, days->playingTaskID));
  }
  zoomOutCoroutine = StartRoutine(ZoomOut());
}

Routine Minigame::ZoomOut() {
  const Ref<CameraController> camera = CameraController::Instance();
  if (camera && camera->IsZoomed()) {
    camera->ActivateSceneBlocker(true);
    camera->ZoomOut(kHelpZoomSeconds, true);
    co_await Seconds(kHelpZoomSeconds);
    camera->ActivateSceneBlocker(false);
  }
  // Asked for again after the wait, since the help may have been changed or put away meanwhile.
  if (HelpObject* help = ActiveHelp()) {
    help->helpUsed = true;
    SetActiveIfSet(help->helpObject, true);
  }
}

void Minigame::Help() const {
  if (helpPage != 0 && HelpPages::Current()) HelpPages::Current()->OpenHelpWithSpecificPage(helpPage);
}

void Minigame::StartTutorial(const std::string& tutorialName) { GameManagerMobile::StartTutorial(tutorialName); }

void Minigame::TriggerNextTutorialSequence() {
  if (TutorialIsPlaying()) TutorialController::Instance()->NextSequence();
}

Routine Minigame::ShowTutorial() {
  if (MinigameUI::Instance()) {
    co_await While([] { return MinigameUI::Instance() && MinigameUI::Instance()->DescriptionPanel()->IsActive(); });
    // The display goes only with a scene that is being left, which has no lesson to give.
    if (!MinigameUI::Instance()) co_return;
  }
  const Ref<TutorialProgressMobile> tutorial = TutorialProgressMobile::Instance();
  if (!tutorial) co_return;
  // The key is set before the tutorial plays, so that it opens with this minigame's text.
  tutorial->descriptionText->Owner().GetOrAdd<TextObject>()->SetLocalizationKey(tutorialDescriptionLocalizationKey);
  tutorial->PlayTutorial();
}

void Minigame::StartHintRecharge() {
  // Two countdowns at once would write to the same label and flag, and the older could report the
  // hint ready too early.
  hintRechargeCoroutine->Stop();
  hintRechargeCoroutine = StartRoutine(CountDown(ChosenDifficulty().hintRechargeTime, &*hintReady,
                                                 &MinigameUI::hintAmountObject, &MinigameUI::UpdateHintAmount));
}

void Minigame::StartSkipRecharge() {
  skipRechargeCoroutine->Stop();
  skipRechargeCoroutine = StartRoutine(CountDown(ChosenDifficulty().skipRechargeTime, &*skipReady,
                                                 &MinigameUI::skipAmountObject, &MinigameUI::UpdateSkipAmount));
}

}  // namespace game
