// The title menu's own source is still to come. These let the extras build and be tried until then: they claim the
// menu's instance, open and close panels plainly, and describe the fields that the extras read. The file goes as soon
// as the menu's source is there.
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/media/video_clip.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace game {

DESCRIBE(MainMenu_UI, Component,
         FIELDS(moreInfoPanel, minigamesPanel, collectablesPanel, creditsPanel, lockedContentPopup, conceptArtContent,
                conceptArt_1Button, conceptArt_2Button, conceptArt_3Button, conceptArt_4Button, conceptArt_5Button,
                conceptArt_6Button, conceptArt_7Button, zoomedConceptArtImagePanel, saveConceptartButton, allMusic,
                audioClipName, lastSelectedAudioClip, audioClipButtonTemplate, nextAudioClip, previousAudioClip,
                playAudioClip, pauseAudioClip, stopAudioClip, videoClips, playVideoClip_1_Button,
                playVideoClip_2_Button, playVideoClip_3_Button, playVideoClip_4_Button,
                skipStopPlayingVideoClipButton));

void MainMenu_UI::OnCreate() { ClaimInstance(SecondCopy::DestroyObject); }

void MainMenu_UI::OpenPanel(Ref<Object> panel) { panel->SetActive(!panel->IsActive()); }

void MainMenu_UI::ClosePanel(Ref<Object> panelToClose, bool turnOnOtherPanel, Ref<Object> panelToOpen) {
  if (turnOnOtherPanel) panelToClose->SetActive(false);
  panelToOpen->SetActive(!panelToOpen->IsActive());
}

}  // namespace game
