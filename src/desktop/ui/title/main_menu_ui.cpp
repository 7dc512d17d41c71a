// The title menu's set-up and the wiring of its controls.
#include "desktop/ui/title/main_menu_ui.h"

#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/title/saving_functions.h"
#include "engine/media/video_clip.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "interaction/collectibles/collectibles_manager.h"

namespace game {

// Registers the menu's fields and actions by name, sets the menu up and ties its controls to their
// handlers. OnCreate keeps a single instance; LateStart waits briefly, lists the profiles, loads
// values, attaches the listeners, shows the first pages and opens profile creation if there is no
// profile. The listeners hand on to the panel, page and profile methods, or to SavingFunctions for
// the sliders and toggles. While the menu is enabled, arriving at a main scene saves the progress.
// OpenPanel is overloaded, so its action uses a lambda to pick the one-argument form.
DESCRIBE(MainMenu_UI, Component,
         FIELDS(SceneToLoad, playGameButton, moreInfoButton, extrasButton, exitGameButton, profileButton, moreInfoPanel,
                profileButtonFromMoreInfo, achivementAndCollectibleButton, optionsButton, creditsButton, helpButton,
                moreGameButton, closeMoreInfoButton, extrasPanel, wallpaperButton, cocneptArtButton, musicButton,
                cutscenesButton, minigamesButton, hiddenObjectsButton, collectablesButton, closeExtrasButton,
                userProfileTemplate, profilePanel, allProfiles, newProfileButton, deleteProfileButton,
                deleteProfileQustionLabelText, closeProfilePanelButton, wallpaperPanel, conceptArtPanel, musicPanel,
                cutscenesPanel, minigamesPanel, hiddenObjectsPanel, collectablesPanel, closeWallpaperPanelButton,
                closeConceptArtPanelButton, saveConceptartButton, closeMusicPanelButton, closeCutscenesPanelButton,
                closeMinigamesPanelButton, closeHiddenObjectPanelButton, closeCollectablesPanelButton,
                creationProfilePanel, profileNameInputFiled, confirmeCreationButton, cancelProfileCreationButton,
                insertNameLabelText, achivementsAndCollectiblesPanel, closeAchivementAndCollectiblePanelButton,
                achivementPanel, wandcollectiblePanel, achivementsPanelButton, wandcollectiblesPanelButton,
                closeAchivementPanelButton, closeWandCollectiablePanelButton, achievementContent,
                achivementContentNextPageButton, achivementContentPreviousPageButton, currentAchivementPageNumberLabel,
                maxAchivementPageNumberLabel, currentAchivementPage, ghostCollectibleButton, ghostCollectiblePanel,
                closeGhostCollectiblePanel, puzzleCollectibleButton, puzzleCollectiblePanel,
                closePuzzleCollectiblePanel),
         FIELDS(optionsPanel, musicSlider, soundSlider, voicesSlider, customCursorToggle, fullscreenToggle,
                difficutlyButton, closeOptionsPanelButton, musicVolumeValue, soundVolumeValue, voiceVolumeValue,
                isCustomCursor, isFullscreen, creditsPanel, closeCreditsPanelButton, helpPanel, nextHelpPageButton,
                previousHelpPageButton, currentHelpPageNumberLabel, maxHelpPageNumberLabel, HelpPageContent,
                closeHelpPanelButton, currentHelpPage, moreGamesPanel, closeMoreGamesButton, wallpaperContent,
                wallpaperNextPageButton, wallpaperPreviousPageButton, currentWallpaperPageNumberLabel,
                maxWallpaperPageNumberLabel, currentWallpaperPage, conceptArtContent, conceptArtNextPageButton,
                conceptArtPreviousPageButton, currentConceptArtPageNumberLabel, maxConceptArtPageNumberLabel,
                currentConceptArtPage, conceptArt_1Button, conceptArt_2Button, conceptArt_3Button, conceptArt_4Button,
                conceptArt_5Button, conceptArt_6Button, conceptArt_7Button, zoomedConceptArtImagePanel,
                closeZoomConceptArtImagePanelButton, allMusic, audioClipName, lastSelectedAudioClip, nextAudioClip,
                previousAudioClip, pauseAudioClip, stopAudioClip, playAudioClip, audioClipButtonTemplate, videoClips,
                cutscensContent, nextCutscenesPageButton, previousCutscenesPageButton, currentCutscenesPageNumberLabel,
                maxCutscenesPageNumberLabel, currentCutscenesPageNumber, skipStopPlayingVideoClipButton,
                playVideoClip_1_Button, playVideoClip_2_Button, playVideoClip_3_Button, playVideoClip_4_Button,
                startDifficultyPanel, difficultyPanel, casulaDifficultyButton, advancedDifficultyButton,
                expertDifficultyButton, closeDifficultyPanelButon, descriptionText, casualText, advancedText,
                expertText, currentDificulty, deleteProfilePopup, confirmDeleteProfile, cancelDeleteProfile, exitPopup,
                confirmeExitProgramButton, cancelExitProgramButton, lockedContentPopup, OkConfirmationButton),
         ACTIONS(CreateProfile, InitialisePlayerProfileCreation, DeleteUserProfilePopup, DeleteUserProfile,
                 LoadCollectibles, ResetCollectibles, ClosePanelOnly, CloseSubPanel, ActivateAndDeactivateUI,
                 SwapPages_HelpPanel, SwapPages_AchivementPanel, SwapPages_WallpaperPanel, SwapPages_ConceptArtPanel,
                 SwapPage_CutscenesPanel, LoadSavedOptionsValues, LoadDefaultOptionsValues, SelectDifficulty,
                 ConfirmDifficultyChange, OnEndDrageMusic, OnEndDrageSound, OnEndDrageVoice, ExitProgram),
         ACTION_AS("OpenPanel", [](Self& self, Ref<Object> panel) { self.OpenPanel(panel); }));

namespace {

// In seconds. Until it has passed, LateStart has listed no profile and attached no listener, so
// the buttons wired below do not respond yet.
constexpr float kSetUpDelay = 0.1f;

// A template because sliders and toggles are different types that share onValueChanged. The
// handler takes no argument, so the new value is not passed on to it.
template <class Control>
void OnChange(const Ref<Control>& control, const MainMenu_UI* menu, void (SavingFunctions::*handler)()) {
  if (!control) return;
  control->onValueChanged.AddListener(menu, [handler] {
    // Looked up at each change instead of being captured, so SavingFunctions need not exist when
    // the listener is added; while there is none, the change goes unhandled.
    if (const auto handlers = SavingFunctions::Instance()) (handlers.Get()->*handler)();
  });
}

}  // namespace

void MainMenu_UI::OnCreate() {
  // A second copy must leave here, before TakeRole, or it would take the music page's role from
  // the first while being destroyed itself.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  MusicPage::TakeRole();
}

// Paired with OnDisable: a disabled menu no longer hears of loaded scenes and so saves nothing on
// arrival.
void MainMenu_UI::OnEnable() { Scenes::SceneLoaded().Connect(this, &MainMenu_UI::SaveOnArrival); }

void MainMenu_UI::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

/// Coming back to the title keeps what was collected in play.
void MainMenu_UI::SaveOnArrival(const std::string& scene, LoadMode) {
  // Matches anywhere in the name but in these two spellings only: "MainMenu" and "Domain" pass,
  // "MAIN" does not.
  if (!ContainsText(scene, "Main") && !ContainsText(scene, "main")) return;
  // The counts are saved first, so that SaveProfile runs after them and not with the counts still
  // pending.
  if (const auto collectibles = CollectiblesManager::Instance()) collectibles->SaveCollectiblesCount();
  if (const auto profile = PlayerProfile::Instance()) profile->SaveProfile(*MenuOptions::lastPlayedProfile);
}

// The order matters. The profiles must be listed before InitialisePlayerProfileCreation, which
// asks HasProfiles; run earlier, it would find none and open the creation panel for a player who
// already has one.
Routine MainMenu_UI::LateStart() {
  co_await Seconds(kSetUpDelay);
  for (const std::string& name : SaveSystem::LoadAllProfiles()) LoadStartingProfiles(name);
  // Comes before the listeners are attached, so a value set on a slider or toggle here does not
  // reach SavingFunctions as if the player had changed it.
  LoadValus();
  InstantiateAudioClipButtons();
  AddingListenersToButtons();
  // Also fills in the page counts. A panel without content or with no pages is skipped.
  for (const Pages* pages : {&kConceptArt, &kHelp, &kAchievements, &kWallpapers, &kCutscenes}) ShowFirstPage(*pages);
  LoadCollectibles();
  // Attached before the creation panel can open below, so the first name typed is already filtered
  // character by character.
  if (profileNameInputFiled) profileNameInputFiled->AddValidator(this, &MainMenu_UI::ValidateInput);
  // Does nothing once a profile exists. With none, it opens the creation panel with Cancel
  // disabled and the title's buttons locked, so the player has to make one. The false leaves the
  // profile panel as it is; DeleteUserProfile passes true to hide it.
  InitialisePlayerProfileCreation(false);
}

void MainMenu_UI::AddingListenersToButtons() {
  AddPanelListeners();
  AddSubPanelListeners();
  AddProfileListeners();
  AddOptionListeners();
  AddPageListeners();
  AddingListenersToExtras();
}

void MainMenu_UI::AddPanelListeners() {
  // The helpers capture the panel by value, because their parameter is gone by the time of the
  // click. The fields reached through this, such as moreInfoPanel, are read at the click instead.
  const auto toggle = [this](const Ref<Button>& button, Ref<Object> panel) {
    OnClick(button, this, [this, panel] { OpenPanel(panel); });
  };
  const auto fromMoreInfo = [this](const Ref<Button>& button, Ref<Object> panel) {
    OnClick(button, this, [this, panel] { OpenPanel(panel, true, moreInfoPanel); });
  };
  // Undoes fromMoreInfo: opening the credits hides the More Info panel and shows the credits, and
  // closing them hides the credits and flips More Info back on. The title's buttons stay locked
  // throughout.
  const auto backToMoreInfo = [this](const Ref<Button>& button, Ref<Object> panel) {
    OnClick(button, this, [this, panel] { ClosePanel(panel, true, moreInfoPanel); });
  };
  // For panels that lead straight back to the title, since ClosePanelOnly unlocks its buttons.
  const auto closeOnly = [this](const Ref<Button>& button, Ref<Object> panel) {
    OnClick(button, this, [this, panel] { ClosePanelOnly(panel); });
  };

  toggle(moreInfoButton, moreInfoPanel);
  toggle(extrasButton, extrasPanel);
  toggle(profileButton, profilePanel);
  toggle(exitGameButton, exitPopup);

  fromMoreInfo(creditsButton, creditsPanel);
  fromMoreInfo(helpButton, helpPanel);
  fromMoreInfo(moreGameButton, moreGamesPanel);
  fromMoreInfo(optionsButton, optionsPanel);
  fromMoreInfo(achivementAndCollectibleButton, achivementsAndCollectiblesPanel);
  // The profile panel can be reached from here and from the title. Its one close button uses
  // closeOnly, so it leads to the title from both.
  fromMoreInfo(profileButtonFromMoreInfo, profilePanel);

  backToMoreInfo(closeCreditsPanelButton, creditsPanel);
  backToMoreInfo(closeMoreGamesButton, moreGamesPanel);
  backToMoreInfo(closeHelpPanelButton, helpPanel);
  backToMoreInfo(closeAchivementAndCollectiblePanelButton, achivementsAndCollectiblesPanel);
  // Wired apart from the others because leaving the options also saves them.
  OnClick(closeOptionsPanelButton, this, [this] { ClosePanelAndSave(optionsPanel, true, moreInfoPanel); });

  closeOnly(closeMoreInfoButton, moreInfoPanel);
  closeOnly(closeExtrasButton, extrasPanel);
  closeOnly(closeProfilePanelButton, profilePanel);
  closeOnly(cancelExitProgramButton, exitPopup);
  closeOnly(OkConfirmationButton, lockedContentPopup);
  closeOnly(closeZoomConceptArtImagePanelButton, zoomedConceptArtImagePanel);

  OnClick(confirmeExitProgramButton, this, ExitProgram);
}

/// The panels inside the extras and the collection: each has its own button to open it and one to hide it again.
void MainMenu_UI::AddSubPanelListeners() {
  // Only the first entry spells out std::tuple; the rest take their type from it. Each row must
  // keep the order open, close, panel, as the two buttons have the same type and would trade roles
  // unnoticed.
  for (const auto& [open, close, panel] :
       {std::tuple{wallpaperButton, closeWallpaperPanelButton, wallpaperPanel},
        {cocneptArtButton, closeConceptArtPanelButton, conceptArtPanel},
        {musicButton, closeMusicPanelButton, musicPanel},
        {cutscenesButton, closeCutscenesPanelButton, cutscenesPanel},
        {minigamesButton, closeMinigamesPanelButton, minigamesPanel},
        {hiddenObjectsButton, closeHiddenObjectPanelButton, hiddenObjectsPanel},
        {collectablesButton, closeCollectablesPanelButton, collectablesPanel},
        {achivementsPanelButton, closeAchivementPanelButton, achivementPanel},
        {wandcollectiblesPanelButton, closeWandCollectiablePanelButton, wandcollectiblePanel},
        {puzzleCollectibleButton, closePuzzleCollectiblePanel, puzzleCollectiblePanel},
        {ghostCollectibleButton, closeGhostCollectiblePanel, ghostCollectiblePanel}}) {
    // Captures a copy of the panel, since the list of tuples ends with the loop while the listener
    // lives on.
    OnClick(open, this, [this, panel] { OpenPanel(panel); });
    // CloseSubPanel leaves the title's buttons locked, as the extras or the collection is still
    // open around it. For the music panel it also brings back the background music.
    OnClick(close, this, [this, panel] { CloseSubPanel(panel); });
  }
}

void MainMenu_UI::AddProfileListeners() {
  // The text field as last argument picks the overload that puts the focus there, so the name can
  // be typed at once.
  OnClick(newProfileButton, this,
          [this] { OpenPanel(creationProfilePanel, true, profilePanel, profileNameInputFiled); });
  OnClick(cancelProfileCreationButton, this, [this] { ClosePanel(creationProfilePanel, true, profilePanel); });
  OnClick(confirmeCreationButton, this, [this] { CreateProfile(); });
  OnClick(deleteProfileButton, this, [this] { DeleteUserProfilePopup(); });
  // The name is read at the click, not when the listener is added, so it follows whichever profile
  // was chosen last. The popup's question reads the same value.
  OnClick(confirmDeleteProfile, this, [this] { DeleteUserProfile(*MenuOptions::lastPlayedProfile); });
  // Hides only the popup; ClosePanelOnly would unlock the title's buttons as well.
  OnClick(cancelDeleteProfile, this, [this] { CloseSubPanel(deleteProfilePopup); });
}

void MainMenu_UI::AddOptionListeners() {
  // The panel is passed twice: as the one to open and as the parent of the level buttons. With
  // currentDificulty at "expert", its child 3 is selected.
  OnClick(difficutlyButton, this, [this] { OpenPanel(difficultyPanel, true, optionsPanel, difficultyPanel); });
  OnClick(closeDifficultyPanelButon, this, [this] { ClosePanel(difficultyPanel, true, optionsPanel); });
  // These three names must stay spelled as in LevelButton, which compares them with
  // currentDificulty to find the button to select.
  OnClick(casulaDifficultyButton, this, [this] { SelectDifficulty("casual"); });
  OnClick(advancedDifficultyButton, this, [this] { SelectDifficulty("advanced"); });
  OnClick(expertDifficultyButton, this, [this] { SelectDifficulty("expert"); });

  OnChange(musicSlider, this, &SavingFunctions::ChangeMusicVolume);
  OnChange(voicesSlider, this, &SavingFunctions::ChangeVoicesVolume);
  OnChange(soundSlider, this, &SavingFunctions::ChangeSoundVolume);
  OnChange(customCursorToggle, this, &SavingFunctions::ChangeCursor);
  OnChange(fullscreenToggle, this, &SavingFunctions::ChangeFullscreen);
}

void MainMenu_UI::AddPageListeners() {
  // Captures pages by reference, which holds because the arguments are static constants that
  // outlive the listeners; a local Pages would dangle by the time of the click.
  const auto pageButtons = [this](const Ref<Button>& next, const Ref<Button>& previous, const Pages& pages) {
    OnClick(next, this, [this, &pages] { TurnPage(pages, 1); });
    // No check for the first page is needed here: TurnPage holds the counter at 1, so another step
    // back shows page 1 again.
    OnClick(previous, this, [this, &pages] { TurnPage(pages, -1); });
  };
  pageButtons(nextHelpPageButton, previousHelpPageButton, kHelp);
  pageButtons(achivementContentNextPageButton, achivementContentPreviousPageButton, kAchievements);
  pageButtons(wallpaperNextPageButton, wallpaperPreviousPageButton, kWallpapers);
  pageButtons(conceptArtNextPageButton, conceptArtPreviousPageButton, kConceptArt);
  pageButtons(nextCutscenesPageButton, previousCutscenesPageButton, kCutscenes);
}

}  // namespace game
