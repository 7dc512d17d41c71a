#pragma once

#include "core/edition/desktop_game.h"
#include "engine/base/date.h"

namespace game {

class SpriteAddressable;

/// The mobile edition's one lasting manager: scene changes, the stack of open menus and the back key, the app's pause
/// and quit, and the player's skip.
class GameManagerMobile : public Component, public Single<GameManagerMobile> {
 public:
  enum class Menu {
    pause,
    quit,
    tasks,
    notEnoughHint,
    notEnoughSkip,
    shopAction,
    notEnoughEnergy,
    instagram,
    facebook,
    moreGames,
    instagramReward,
    playPanel,
    skipConfirm,
    toBeContinued,
    facebookReward,
    newGame,
    chooseDifficulty
  };
  enum class GameState { Playing, Paused };
  enum class StandaloneDifficulty { Casual, Advanced, Hard };

  struct StandaloneDifficultySettings {
    float hintRechargeTime = 0;
    float skipRechargeTime = 0;
    StandaloneDifficulty difficulty = StandaloneDifficulty::Casual;
  };

  /// Scene changes fade and show the loading panel.
  bool loadingScreen = false;
  std::string mainMenuScene = "00_00_Main_Menu-mob";
  /// The map.
  std::string mainScene = "02-mob";
  /// By the profile's StandaloneDifficulty.
  std::vector<StandaloneDifficultySettings> standaloneDifficulties;

  /// From the request for a scene until that scene is set up and in view.
  bool isLoading = false;

  /// The open menus; the last is on top. See PushMenu and RemoveMenu.
  static inline PerRun<std::vector<Menu>> menues;
  static inline PerRun<GameState> gameState;
  /// The scene that was active when the manager started.
  static inline PerRun<std::string> menu;
  /// The task cards have been built for the current profile.
  static inline PerRun<bool> tasksLoaded;
  /// The task cards' pictures that are still on their way. The map waits for them.
  static inline PerRun<std::vector<Ref<SpriteAddressable>>> currentlyLoadingTasksImages;
  /// The cutscene event objects to run when the map is next loaded.
  static inline PerRun<std::vector<std::string>> mapEventsToTrigger;
  static inline PerRun<HiddenObjectVisit> activeHoInfo;
  static inline PerRun<std::optional<DateTime>> pauseTime;
  /// Raised when UnloadScene is done.
  static inline PerRun<Signal<>> SceneUnloaded;

  static inline PerRun<int> currentQuality;
  static inline PerRun<int> startingQuality;
  static inline PerRun<bool> isQualityIncreased;

  /// False too when there is no manager.
  static bool IsLoadingScene() { return Instance() && Instance()->isLoading; }
  static bool IsPaused() { return *gameState == GameState::Paused; }

  /// Unless it is open already.
  static void PushMenu(Menu opened);
  static void RemoveMenu(Menu closed);
  static void ClearMenus();

  // Scenes

  /// Is ignored while another load runs. `fadeOut` leads from the old scene to the loading panel, `fadeIn` from there
  /// to the new scene.
  void LoadScene(const std::string& sceneName, bool fadeIn, bool fadeOut);
  /// On top of the loaded scenes; it becomes the active one.
  void LoadSceneAdditive(const std::string& sceneName);
  void UnloadScene(const std::string& sceneName);
  bool CheckIsMainSceneActive() const;
  /// Copies `mapEventsToTrigger` into the profile, and saves.
  static void SaveMapEvents();
  /// Starts over from a profile that has just replaced the current one.
  void ReloadSave();
  /// The title menu's play: the intro video the first time, later the map.
  void PlayVideo();

  // Services

  /// Right after this frame has been drawn.
  void Destroy(Ref<Object> obj);
  static void StartTutorial(const std::string& tutorialName);
  /// Offers more hints when there are none.
  static bool CanPlayHint();
  static bool CanSkip();
  /// The player's skip of the current minigame.
  static void DevSkipMinigame();

  static void ChangeQualitySettings(int index);
  static void IncreaseQualitySettings();
  static void ResetQualitySettings();
  static void OnLowMemory();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;
  void OnQuit() override;

  Routine GetSaveData();
  void OnSceneWasSwitched(const std::string& current, const std::string& next);

  bool HeedsBackKey() const;
  void GoBack() const;
  static void EndBackKeyPause();

  Routine WaitForFadeOut(std::string sceneName, bool fadeIn, bool fadeOut);
  Routine WaitSceneLoad(std::string sceneName, bool fadeIn);
  Routine SetUpMap();
  void FinishLoad();

  static inline PerRun<bool> pausedByBackKey;
  /// No cutscene takes over from the map's set-up.
  bool mapNeedsInterface = false;
  /// The profile was replaced in the middle of a load.
  bool reloadIsDue = false;
};

}  // namespace game
