#pragma once

#include "core/edition/desktop_front_end.h"
#include "engine/scene/scenes.h"

namespace engine {
class Slider;
class TextInput;
class Toggle;
}  // namespace engine

namespace game {

/// The desktop title menu: profiles, options, difficulty and extras. There is one only in the title scene.
///
/// While a panel that it opened is open, the five main-menu buttons cannot be pressed. Its panels are set up 0.1 s
/// after it starts; until then its controls do nothing.
class MainMenu_UI : public Component, public MusicPage, public Single<MainMenu_UI> {
 public:
  static constexpr int kMostProfiles = 5;

  /// Where a new profile begins.
  std::string SceneToLoad;

  Ref<Button> playGameButton, moreInfoButton, extrasButton, exitGameButton;
  /// Child 0 holds a greeting, child 1 the current profile's name.
  Ref<Button> profileButton;

  Ref<Object> moreInfoPanel;
  Ref<Button> profileButtonFromMoreInfo, achivementAndCollectibleButton, optionsButton, creditsButton, helpButton,
      moreGameButton, closeMoreInfoButton;

  Ref<Object> extrasPanel;
  Ref<Button> wallpaperButton, cocneptArtButton, musicButton, cutscenesButton, minigamesButton, hiddenObjectsButton,
      collectablesButton, closeExtrasButton;

  /// One entry of the profile list: a button with a label as its first child.
  Ref<Object> userProfileTemplate;
  Ref<Object> profilePanel;
  /// The entries; each is named after its profile.
  Ref<Object> allProfiles;
  Ref<Button> newProfileButton, deleteProfileButton, closeProfilePanelButton;
  Ref<Text> deleteProfileQustionLabelText;

  Ref<Object> wallpaperPanel, conceptArtPanel, musicPanel, cutscenesPanel, minigamesPanel, hiddenObjectsPanel,
      collectablesPanel;
  Ref<Button> closeWallpaperPanelButton, closeConceptArtPanelButton, saveConceptartButton, closeMusicPanelButton,
      closeCutscenesPanelButton, closeMinigamesPanelButton, closeHiddenObjectPanelButton, closeCollectablesPanelButton;

  Ref<Object> creationProfilePanel;
  Ref<TextInput> profileNameInputFiled;
  Ref<Button> confirmeCreationButton, cancelProfileCreationButton;
  /// Says why a name was refused; hidden otherwise.
  Ref<Text> insertNameLabelText;

  Ref<Object> achivementsAndCollectiblesPanel, achivementPanel, achievementContent;
  Ref<Button> closeAchivementAndCollectiblePanelButton, achivementsPanelButton, wandcollectiblesPanelButton,
      closeAchivementPanelButton, closeWandCollectiablePanelButton, achivementContentNextPageButton,
      achivementContentPreviousPageButton, ghostCollectibleButton, closeGhostCollectiblePanel, puzzleCollectibleButton,
      closePuzzleCollectiblePanel;
  Ref<Text> currentAchivementPageNumberLabel, maxAchivementPageNumberLabel;
  int currentAchivementPage = 1;
  /// Their slots are the children of child 1.
  Ref<Object> puzzleCollectiblePanel;
  /// Their slots are the children of child 1's child 0; a slot's child 0 covers it until it is found.
  Ref<Object> wandcollectiblePanel;
  /// Their slots are the children of child 2; a slot's child 0 shows its picture once it is found.
  Ref<Object> ghostCollectiblePanel;

  Ref<Object> optionsPanel;
  Ref<Slider> musicSlider, soundSlider, voicesSlider;
  Ref<Toggle> customCursorToggle, fullscreenToggle;
  /// Its label names the difficulty in capitals.
  Ref<Button> difficutlyButton;
  Ref<Button> closeOptionsPanelButton;
  float musicVolumeValue = 0, soundVolumeValue = 0, voiceVolumeValue = 0;
  bool isCustomCursor = false, isFullscreen = false;

  Ref<Object> creditsPanel;
  Ref<Button> closeCreditsPanelButton;

  Ref<Object> helpPanel, HelpPageContent;
  Ref<Button> nextHelpPageButton, previousHelpPageButton, closeHelpPanelButton;
  Ref<Text> currentHelpPageNumberLabel, maxHelpPageNumberLabel;
  int currentHelpPage = 1;

  Ref<Object> moreGamesPanel;
  Ref<Button> closeMoreGamesButton;

  Ref<Object> wallpaperContent;
  Ref<Button> wallpaperNextPageButton, wallpaperPreviousPageButton;
  Ref<Text> currentWallpaperPageNumberLabel, maxWallpaperPageNumberLabel;
  int currentWallpaperPage = 1;

  Ref<Object> conceptArtContent;
  Ref<Button> conceptArtNextPageButton, conceptArtPreviousPageButton;
  Ref<Text> currentConceptArtPageNumberLabel, maxConceptArtPageNumberLabel;
  int currentConceptArtPage = 1;
  Ref<Button> conceptArt_1Button, conceptArt_2Button, conceptArt_3Button, conceptArt_4Button, conceptArt_5Button,
      conceptArt_6Button, conceptArt_7Button;
  Ref<Object> zoomedConceptArtImagePanel;
  Ref<Button> closeZoomConceptArtImagePanelButton;

  // audioClipName comes with MusicPage.
  Ref<Object> allMusic;
  int lastSelectedAudioClip = 0;
  Ref<Button> nextAudioClip, previousAudioClip, pauseAudioClip, stopAudioClip, playAudioClip;
  Ref<Object> audioClipButtonTemplate;

  std::vector<std::shared_ptr<VideoClip>> videoClips;
  Ref<Object> cutscensContent;
  Ref<Button> nextCutscenesPageButton, previousCutscenesPageButton;
  Ref<Text> currentCutscenesPageNumberLabel, maxCutscenesPageNumberLabel;
  int currentCutscenesPageNumber = 1;
  Ref<Button> skipStopPlayingVideoClipButton, playVideoClip_1_Button, playVideoClip_2_Button, playVideoClip_3_Button,
      playVideoClip_4_Button;

  /// Both hold the buttons of the three levels as their children 1, 2 and 3.
  Ref<Object> startDifficultyPanel, difficultyPanel;
  Ref<Button> casulaDifficultyButton, advancedDifficultyButton, expertDifficultyButton, closeDifficultyPanelButon;
  /// Each shows the description of the level that is chosen.
  std::vector<Ref<Text>> descriptionText;
  std::string casualText, advancedText, expertText;
  /// "casual", "advanced" or "expert": chosen, not yet confirmed.
  std::string currentDificulty;

  Ref<Object> deleteProfilePopup;
  Ref<Button> confirmDeleteProfile, cancelDeleteProfile;
  Ref<Object> exitPopup;
  Ref<Button> confirmeExitProgramButton, cancelExitProgramButton;
  /// The one message box; child 1's child 0 carries its text.
  Ref<Object> lockedContentPopup;
  Ref<Button> OkConfirmationButton;

  // Profiles.

  /// Adds an entry for a profile found on disk.
  void LoadStartingProfiles(const std::string& profileName);
  /// What the name field takes of a typed character: itself if a profile name may hold it, otherwise nothing.
  static char32_t ValidateInput(const std::string& text, int charIndex, char32_t addedChar);
  void CreateProfile();
  void SetNewPlayerProfile();
  /// Without any profile, the name entry opens and cannot be left otherwise than by creating one.
  void InitialisePlayerProfileCreation(bool state);
  void DeleteUserProfilePopup();
  void DeleteUserProfile(const std::string& name);
  /// Shows the current profile's collectibles.
  void LoadCollectibles();
  void ResetCollectibles();
  void UnlockCollectibles(int puzzles, int wands, int ghosts);
  /// Makes the listed profile `name` the current one, with everything of it that is kept in memory.
  void MakeCurrent(const std::string& name);

  // Panels.

  /// Opens the panel, or closes it if it is open. Opening locks the main-menu buttons.
  void OpenPanel(Ref<Object> panel);
  void OpenPanel(Ref<Object> panel, bool turnOffOtherPanels, Ref<Object> panelToTurnOff);
  /// Then the field takes the keys.
  void OpenPanel(Ref<Object> panel, bool turnOffOtherPanels, Ref<Object> panelToTurnOff,
                 Ref<TextInput> throwFocusOnInputField);
  /// Then the button of the chosen level among the children of `parentOfSelectableUI` is selected.
  void OpenPanel(Ref<Object> panel, bool turnOffOtherPanels, Ref<Object> panelToTurnOff,
                 Ref<Object> parentOfSelectableUI);
  /// Toggles `panelToOpen`, after hiding `panelToClose` when asked. The main-menu buttons stay as they are.
  void ClosePanel(Ref<Object> panelToClose, bool turnOnOtherPanel, Ref<Object> panelToOpen);
  void ClosePanelAndSave(Ref<Object> panelToClose, bool turnOnOtherPanel, Ref<Object> panelToOpen);
  /// Unlocks the main-menu buttons and hides the panel.
  void ClosePanelOnly(Ref<Object> panel);
  /// Hides the panel; the music panel also stops the extras' music.
  void CloseSubPanel(Ref<Object> panel);
  /// Play is unlocked only while there is a profile to play.
  void ActivateAndDeactivateUI(bool state);

  void SwapPages_HelpPanel(int step);
  void SwapPages_AchivementPanel(int step);
  void SwapPages_WallpaperPanel(int step);
  void SwapPages_ConceptArtPanel(int step);
  void SwapPage_CutscenesPanel(int step);

  // Options and difficulty.

  void LoadSavedOptionsValues();
  void LoadDefaultOptionsValues();
  void SelectDifficulty(const std::string& level);
  /// Stores the chosen level in the profile and applies it.
  void ConfirmDifficultyChange(bool fromOptions);
  /// Each lets the player hear the volume that a slider was left at.
  void OnEndDrageMusic();
  void OnEndDrageSound();
  void OnEndDrageVoice();
  static void ExitProgram();

  // The extras' part, written with them.

  /// Writes the message into the message box and shows it.
  void ShowMessage(const std::string& message);
  /// One entry under allMusic for each of the audio manager's extras clips, in their order.
  void InstantiateAudioClipButtons();
  /// Plays the clip `step` places from `current`, within the list: past either end it plays the end one again.
  void SwapAudioClip(int step, int current);
  /// Opens or closes the zoomed panel, showing image `chilID` of page `page` of the concept art.
  void ActivateZoomedImage(Ref<Object> zoomedPanel, int page, int chilID);
  /// Once the story is finished, saves the zoomed concept art as a PNG among the player's documents.
  void SaveConceptart();
  /// Wires the extras' controls: cutscenes, music and concept art.
  void AddingListenersToExtras();

 private:
  /// The five panels that show one page at a time.
  struct Pages {
    Ref<Object> MainMenu_UI::* content;
    int MainMenu_UI::* counter;
    Ref<Text> MainMenu_UI::* currentLabel;
    Ref<Text> MainMenu_UI::* countLabel;
  };
  static const Pages kHelp, kAchievements, kWallpapers, kConceptArt, kCutscenes;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { StartRoutine(LateStart()); }

  Routine LateStart();
  void LoadValus();
  void LoadDefaultInitialisation();
  void SetStartingOptionsValues();
  void AddingListenersToButtons();
  void AddPanelListeners();
  void AddSubPanelListeners();
  void AddProfileListeners();
  void AddOptionListeners();
  void AddPageListeners();

  void ShowFirstPage(const Pages& pages);
  void TurnPage(const Pages& pages, int step);
  /// Names the level on the difficulty button and describes it.
  void ShowDifficulty(const std::string& level);
  void ShowDescription(const std::string& level);
  /// The greeting and the name on the profile button, and whether there is anything to play.
  void ShowProfileCount();
  void ShowProfileName(const std::string& name) const;
  void LockNewProfileWhenFull();
  /// Whether there is a profile to play.
  bool HasProfiles() const;
  Ref<Object> EntryNamed(const std::string& name) const;
  bool IsTaken(const std::string& name) const;
  void AddEntry(const std::string& name);
  void ShowWarning(const std::string& warning);
  /// Whether it opened the panel.
  bool TogglePanel(const Ref<Object>& panel);
  void SaveOnArrival(const std::string& scene, LoadMode mode);
};

}  // namespace game
