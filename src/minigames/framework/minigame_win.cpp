// What follows a finished minigame: the task is settled, the win panel shown and the reward claimed.
#include "core/camera/camera_controller.h"
#include "core/launch/game_manager_mobile.h"
#include "core/localization/text_object.h"
#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "interaction/hints/hint_system_mobile.h"
#include "meta/days/days_controller.h"
#include "meta/days/task_analytics.h"
#include "meta/rewards/limited_time_event_manager.h"
#include "minigames/framework/minigame.h"
#include "minigames/framework/minigame_ui.h"
#include "story/audio/audio_manager_mobile.h"
#include "ui/achievements/achievement_manager_mobile.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {
namespace {

using TaskState = LevelsController::TaskState;

// A win at exactly this many seconds still counts as quick.
constexpr double kQuickWinSeconds = 60;
constexpr float kPauseBeforeCount = 1, kCountSeconds = 1, kStarPanelSeconds = 0.5f, kStarSliderSeconds = 1;
constexpr Vec3 kSwellBetweenCoins{0.2f, 0.2f, 0};

// Gives a reference into the level controller's settings, so that controller must exist and
// outlive the use. A difficulty other than hard or medium gets the easy rewards.
const LevelsController::DifficultySettings& RewardsOf(const TaskData& task) {
  using enum LevelsController::DifficultyLevel;
  const Ref<LevelsController> levels = LevelsController::Instance();
  const LevelsController::DifficultyLevel difficulty = task.taskLevel.difficulty;
  return difficulty == hard     ? levels->hardDifficulty
         : difficulty == medium ? levels->mediumDifficulty
                                : levels->easyDifficulty;
}

Ref<LimitedTimeEventManager> StarEvent() {
  return UIManagerMobile::Instance() ? UIManagerMobile::Instance()->limitedTimeEventManager : nullptr;
}

// Runs only for a task that is still unlocked, so replays and a later win over a skipped task add
// neither map events nor a level.
void CountFirstWin(const std::vector<std::string>& mapEvents) {
  std::ranges::copy(mapEvents, std::back_inserter(*GameManagerMobile::mapEventsToTrigger));
  GameManagerMobile::SaveMapEvents();
  ++XmlLoader::profile->EventInfo.CompletedLevels;
  GameResources::Instance()->SetLevel(GameResources::Instance()->Level() + 1);
}

Routine ExplainStarEvent() {
  const Ref<TutorialManager> tutorials = TutorialManager::Instance();
  if (!tutorials || tutorials->CheckFinished(tutorials->timeChallengeTutorialName)) co_return;
  tutorials->SpawnTutorial(tutorials->timeChallengeTutorialName);
  // The wait below ends as soon as isActive is false, so the new tutorial first gets a moment to
  // become active.
  co_await Seconds(0.1f);
  co_await While([] { return *TutorialManager::isActive; });
}

}  // namespace

// Settles the win at once and leaves the panel to InitLevelWonCo. The exchange turns a repeated
// call away, so it pays nothing more. SettleTask comes before both saves, which thus follow the
// new state and coins, and before the routine, which reads isReplay and coinsReward.
void Minigame::InitLevelWon() {
  if (std::exchange(initLevelWonDone, true)) return;
  if (const Ref<AudioManagerMobile> audio = AudioManagerMobile::Instance()) {
    audio->StopAll();
    audio->PlayLevelWonSound();
  }
  if (const Ref<DaysController> days = DaysController::Instance()) {
    LogEarlyTaskEvent("level_end_");
    const Ref<Day> day = days->ValidateDay(days->playingDayID);
    TaskData* task = days->ValidateTask(days->playingTaskID, days->playingDayID);
    if (day && task) SettleTask(*task, *day);
    days->SaveData(true);
  }
  XmlSaver::Save();
  if (HintSystemMobile::Instance()) HintSystemMobile::Instance()->ResetHintTrail();
  if (MinigameUI::Instance()) MinigameUI::Instance()->ShowButtons(false);
  if (!finished) {
    // Lowered before SetFinished, so the routine started below holds the win panel back until
    // canFinish is raised again.
    canFinish = false;
    SetFinished(true);
  }
  StartRoutine(InitLevelWonCo());
}

void Minigame::SettleTask(TaskData& task, Day& day) {
  const LevelsController::DifficultySettings& rewards = RewardsOf(task);
  // Has to look at the state before it is overwritten below.
  if (task.taskState == TaskState::unlocked) CountFirstWin(mapEventsToTrigger);

  // A task skipped earlier and now won is no replay: it turns from skipped to done and pays the
  // regular coins. Skipping it a second time is one, and pays the replay coins.
  isReplay = task.taskState == TaskState::done || (task.taskState == TaskState::skipped && isSkipped);
  if (!isReplay) task.taskState = isSkipped ? TaskState::skipped : TaskState::done;
  coinsReward = isReplay ? rewards.replayCoinReward : isSkipped ? rewards.reducedCoinReward : rewards.regularCoinReward;
  GameResources::Instance()->AddCoins(coinsReward);

  const Ref<AchievementManagerMobile> achievements = AchievementManagerMobile::Instance();
  if (!isReplay && !isSkipped) {
    if (hasReset && !isReset) {
      ++XmlLoader::profile->Achievement.CompletedMgWithouReset;
      if (achievements) achievements->FinishMgWithoutResetAchievement();
    }
    if (achievements) achievements->CompletedDayAchievement(&day);
  }
  if (!isSkipped) CountQuickWin(task);
  LogError("{}", coinsReward);
}

void Minigame::CountQuickWin(TaskData& task) const {
  const bool wasQuick = time && DateTime::Now().SecondsSince(*time) <= kQuickWinSeconds;
  // With no time recorded the win is not quick. The exchange is reached only by a quick win, so a
  // slow one leaves the chance open for a later try; once the flag is set, the task counts no
  // more.
  if (!wasQuick || std::exchange(task.timeAchievementFinished, true)) return;
  ++XmlLoader::profile->Achievement.FinishedInLessThanMinute;
  if (AchievementManagerMobile::Instance()) AchievementManagerMobile::Instance()->FinishMgInLessThanMinute();
}

Routine Minigame::InitLevelWonCo() {
  co_await Until([this] { return canFinish; });
  co_await While([this] { return uiPause; });
  const Ref<UIManagerMobile> hub = UIManagerMobile::Instance();
  if (hub) {
    hub->CloseNotEnoughHintPanel();
    hub->CloseNotEnoughSkipPanel();
  }
  SetWinScreen();
  CameraController::BlockInput(true);

  if (const Ref<MinigameUI> display = MinigameUI::Instance()) {
    // Hidden until the total stands on the label, so the reward cannot be claimed from this button
    // in mid-count.
    display->winClaimButtonObject->SetActive(false);
    display->minigameWonUI->SetActive(true);
    display->wellDoneUI->SetActive(true);
    display->ShowItemBar(false);
    display->coinsText->text = "0";
    // CountUpCoins divides by the reward, so zero must not reach it.
    if (coinsReward > 0) co_await CountUpCoins(display->coinsText);
    // Puts the exact total there, whatever number the last frame of the count reached.
    display->coinsText->text = std::to_string(coinsReward);
    display->winClaimButtonObject->SetActive(true);
  }

  if (StarEvent() && StarEvent()->IsEventActive() && !isReplay) {
    StarEvent()->ActivateTimeChallengeUI(true);
    StarEvent()->canShowInfo = false;
    co_await Seconds(kStarPanelSeconds);
  }
  if (hub) hub->UpdateLoaded();
}

Routine Minigame::CountUpCoins(Ref<Text> label) {
  co_await Seconds(kPauseBeforeCount);
  const Vec3 restingScale = label->Owner().LocalScale();
  const float secondsPerCoin = kCountSeconds / static_cast<float>(coinsReward);
  int shown = 1;
  for (float elapsed = 0; elapsed < kCountSeconds; co_await NextFrame()) {
    elapsed += Time::Delta();
    const bool counts = elapsed > secondsPerCoin * static_cast<float>(shown);
    if (counts) shown = std::min(FloorToInt(elapsed / secondsPerCoin), coinsReward);
    label->Owner().SetLocalScale(counts ? restingScale : restingScale + kSwellBetweenCoins);
    label->text = std::to_string(shown);
  }
  label->Owner().SetLocalScale(restingScale);
}

void Minigame::SetWinScreen() const {
  const Ref<MinigameUI> display = MinigameUI::Instance();
  if (!display) return;
  display->rewardItemImage->sprite = rewardItem ? rewardItem : display->defaultRewardItemSprite;
  SetLocalizedText(*display->rewardItemNameText, rewardItemDescriptionKey, rewardItemDescription);
}

// The claim button is off while the star event plays, so a second tap on it cannot start the
// routine again. A paid reward outside a replay keeps the player here with the prompt to open it;
// otherwise the main scene follows.
Routine Minigame::TapToContinue() {
  const Ref<MinigameUI> display = MinigameUI::Instance();
  const Ref<Button> claim = display ? display->minigameWonClaimBtn : nullptr;
  const Ref<LimitedTimeEventManager> event = StarEvent();
  if (claim) claim->SetEnabled(false);
  if (event && event->IsUIActive() && event->IsEventActive() && !isReplay) {
    // Returns at once when the tutorial has been finished before, and otherwise holds the slider
    // back until it closes.
    co_await ExplainStarEvent();
    event->SliderAnimation();
    co_await Seconds(kStarSliderSeconds);
  }
  if (event) event->ActivateTimeChallengeUI(false);
  if (display) display->wellDoneUI->SetActive(false);
  if (claim) claim->SetEnabled(true);

  // Collected before the replay test, so CollectReward runs on a replay too; only the prompt is
  // left out then.
  const bool paidReward = event && event->CollectReward();
  if (paidReward && !isReplay && display) {
    display->tapToOpenRewardUI->SetActive(true);
  } else {
    GoToMainScene();
  }
}

void Minigame::GoToMainScene() {
  if (const Ref<GameManagerMobile> manager = GameManagerMobile::Instance())
    manager->LoadScene(manager->mainScene, true, true);
}

}  // namespace game
