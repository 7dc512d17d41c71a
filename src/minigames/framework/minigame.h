#pragma once

#include "engine/base/date.h"
#include "minigames/framework/delayed_events.h"

namespace game {

class Item;
struct TaskData;
class Day;

/// The base of every minigame's controller. A scene's main one is started by the game manager, hears when the puzzle is
/// solved, settles the task, and hosts the scene's delayed events.
class Minigame : public Component {
 public:
  struct HelpObject {
    Ref<Object> helpObject;
    std::string helpObjectName;
    /// Its hint has been paid.
    bool helpUsed = false;
  };

  struct ItemsToCollect {
    std::vector<std::shared_ptr<Item>> item;
  };

  /// The scene's main minigame; none in other scenes.
  static Ref<Minigame> CurrentMinigame() { return *current; }
  static void SetCurrentMinigame(Ref<Minigame> minigame) { current = minigame; }

  /// Cleared while a countdown runs.
  static inline PerRun<bool> hintReady, skipReady;

  bool isMain = true;
  bool showInventory = true;
  ItemsToCollect inventoryStartItems;
  /// Placeable items are put into the scene where they are used.
  bool canPlaceItemOnTarget = false;
  /// Hidden when the game ends.
  std::vector<Ref<Object>> compositePanel;
  /// Only such minigames count for the achievement of finishing without a reset.
  bool hasReset = false;

  /// Until the player's first tap.
  bool showDescription = false;
  std::string descriptionLocalizationKey;
  std::string tutorialDescriptionLocalizationKey;
  /// A tutorial keeps these off while it runs.
  std::vector<Ref<Collider>> tutorialColliders;
  bool showHelpButton = false;
  std::string startHelpObjectName;
  std::vector<HelpObject> helpObjects;
  /// Of the desktop's help book; 0 for none.
  int helpPage = 0;

  std::vector<DelayedEvents> onStartEvents;
  /// One of them calls InitLevelWon.
  std::vector<DelayedEvents> onFinishEvents;
  /// How the finish events run.
  bool runInParallel = true;

  /// The story item that the win panel shows.
  std::shared_ptr<Sprite> rewardItem;
  std::string rewardItemDescription, rewardItemDescriptionKey;
  /// The map runs these cutscene event objects after the task's first win.
  std::vector<std::string> mapEventsToTrigger;

  /// The description panel is up.
  bool pause = false;
  /// The pause menu is up.
  bool uiPause = false;
  bool isReset = false;
  bool isSkipped = false;
  /// The task had been finished before.
  bool isReplay = false;
  /// The win has begun.
  bool initLevelWonDone = false;
  int coinsReward = 0;
  /// Hidden copies of the placeable items that have been picked up.
  std::vector<Ref<Object>> collectedItems;

  // From start to finish

  /// Once the scene is set up and the interface is there.
  void StartGame();
  bool Finished() const { return finished; }
  /// A change to true ends the game; one to false starts it again.
  void SetFinished(bool done);
  /// Runs the finish sequence, but leaves the finished flag alone.
  void EndGame();
  void DelayedFinish(float sec);
  /// An item has been used on its target.
  virtual void TargetFound(std::shared_ptr<Item> item);

  // The win

  /// Settles the task and shows the win panel; only once.
  void InitLevelWon();
  void SetWinScreen() const;
  void ClaimMinigameReward() { StartRoutine(TapToContinue()); }
  static void GoToMainScene();

  // Help and tutorials

  void ActivateHelp(const std::string& helpName);
  void DeactivateHelp(bool dontDisableHelpBtn);
  /// The help button. The first showing of each help costs a hint.
  void ShowHelp();
  /// The help stays active.
  void HideHelp();
  void Help() const;
  static void StartTutorial(const std::string& tutorialName);
  static void TriggerNextTutorialSequence();
  Routine ShowTutorial();
  const std::vector<Ref<Collider>>& GetTutorialColliders() const { return tutorialColliders; }
  void StartHintRecharge();
  void StartSkipRecharge();

  // Services for the scene

  void InvokeDelayedEvent(const DelayedEvents& entry) { StartRoutine(entry.InvokeEvent()); }
  void StartDelayedEvent(const EventList& delayedEvent, float delay);
  void OnExitClicked() const;
  static void ZoomOutAndBlockCameraControll(float duration);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;

  /// The first of `collectedItems` that is that item, or none.
  Ref<Object> CollectedCopyOf(const Item& item);

  bool finished = false;
  Ref<Object> placedObject;

 private:
  void ShowInventory() const;
  void ShowDescription();
  Routine CloseDescriptionPanel();
  Routine InvokeFinishedEvents();
  HelpObject* ActiveHelp() { return HasIndex(helpObjects, activeHelp) ? &helpObjects[activeHelp] : nullptr; }
  Routine ZoomOut();

  void SettleTask(TaskData& task, Day& day);
  void CountQuickWin(TaskData& task) const;
  Routine InitLevelWonCo();
  Routine CountUpCoins(Ref<Text> label);
  Routine TapToContinue();

  static inline PerRun<Ref<Minigame>> current;
  static inline PerRun<RoutineHandle> hintRechargeCoroutine, skipRechargeCoroutine;

  /// The finish events are under way; the win panel waits for it.
  bool canFinish = true;
  /// When it started; none for a subclass that has a start of its own.
  std::optional<DateTime> time;
  int activeHelp = -1;
  RoutineHandle zoomOutCoroutine;
};

}  // namespace game
