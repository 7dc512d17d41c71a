#pragma once

#include "core/edition/desktop_front_end.h"
#include "core/game.h"

namespace game {

/// The desktop title menu: profiles, options, difficulty and extras. There is one only in the title scene.
class MainMenu_UI : public Component, public MusicPage, public Single<MainMenu_UI> {
 public:
  /// Opens the difficulty panel; its child text names the level in capitals.
  Ref<Button> difficutlyButton;

  /// Adds an entry for a profile found on disk.
  void LoadStartingProfiles(const std::string& profileName);

  /// As the options toggle last set it.
  bool isCustomCursor = false;

  /// Shows the panel when it is hidden, and makes the main-menu buttons non-interactable; hides it when it is shown.
  void OpenPanel(Ref<Object> panel);
  /// Hides `panelToClose` when `turnOnOtherPanel`, then shows `panelToOpen` when it is hidden, or else hides it.
  void ClosePanel(Ref<Object> panelToClose, bool turnOnOtherPanel, Ref<Object> panelToOpen);

  // The extras, whose operations are written with them in desktop/ui/extras.

  Ref<Object> moreInfoPanel;
  Ref<Object> minigamesPanel;
  Ref<Object> collectablesPanel;
  Ref<Object> creditsPanel;
  /// The menu's one message box. Its second child's first child carries the label of the message.
  Ref<Object> lockedContentPopup;

  // Concept art: the content's children are pages, a page's children are images.
  Ref<Object> conceptArtContent;
  Ref<Button> conceptArt_1Button, conceptArt_2Button, conceptArt_3Button, conceptArt_4Button, conceptArt_5Button,
      conceptArt_6Button, conceptArt_7Button;
  /// Its first child carries the large image.
  Ref<Object> zoomedConceptArtImagePanel;
  Ref<Button> saveConceptartButton;

  // Music. The label of the clip being played is MusicPage::audioClipName.
  Ref<Object> allMusic;
  /// Index of the chosen clip among the audio manager's extras, and of its entry under allMusic.
  int lastSelectedAudioClip = 0;
  Ref<Object> audioClipButtonTemplate;
  Ref<Button> nextAudioClip, previousAudioClip, playAudioClip, pauseAudioClip, stopAudioClip;

  // Cutscenes.
  std::vector<std::shared_ptr<VideoClip>> videoClips;
  Ref<Button> playVideoClip_1_Button, playVideoClip_2_Button, playVideoClip_3_Button, playVideoClip_4_Button;
  Ref<Button> skipStopPlayingVideoClipButton;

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
  /// Wires the extras' controls: cutscenes, music and concept art. Part of wiring the whole menu when it starts.
  void AddingListenersToExtras();

 private:
  void OnCreate() override;
};

}  // namespace game
