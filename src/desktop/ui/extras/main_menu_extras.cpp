// The title menu's part in the extras: the music list, the concept-art viewer, its message box, and the wiring of the
// cutscene, music and concept-art controls.
#include "desktop/ui/extras/extras_export.h"
#include "desktop/ui/extras/video_player_control.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/media/audio_clip.h"
#include "engine/media/video_clip.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "story/audio/audio_manager.h"

namespace game {
namespace {

/// The picture that an object's image shows, or none.
std::shared_ptr<Sprite> PictureOf(const Ref<Object>& object) {
  const Ref<Image> image = ComponentOf<Image>(object);
  return image ? image->sprite : nullptr;
}

}  // namespace

DESCRIBE(MainMenu_UI, Component, ACTIONS(InstantiateAudioClipButtons, SaveConceptart));

void MainMenu_UI::ShowMessage(const std::string& message) {
  // The popup's text is the first child of its second child, so the popup's layout must keep that
  // order.
  lockedContentPopup->SetActive(true);
  SetTextOf(lockedContentPopup->Child(1)->Child(0), message);
}

// Entries are added in the order of the manager's clips. As long as the list holds nothing else,
// an entry's position is therefore its clip's index, which is what the entries and SwapAudioClip
// pass on for playing.
void MainMenu_UI::InstantiateAudioClipButtons() {
  MusicPage::TakeRole();
  for (const std::shared_ptr<AudioClip>& clip : AudioManager::Instance()->extrasMusicClips) {
    const Ref<Object> entry = Instantiate(audioClipButtonTemplate, allMusic);
    entry->SetName(clip->Name());
    // Besides being shown, this text is what the entry later matches against the clip names to
    // find the one to save, so it must be the exact name.
    SetTextOf(entry->Child(0)->Child(0), clip->Name());
  }
}

// Stepping stops at the ends and does not wrap: with 5 entries, next from 4 asks for 5, is held at
// 4 and starts that clip again.
void MainMenu_UI::SwapAudioClip(int step, int current) {
  // An empty list would give an upper bound of -1, below the lower one, which std::clamp does not
  // allow.
  if (allMusic->ChildCount() == 0) return;
  const int chosen = std::clamp(current + step, 0, allMusic->ChildCount() - 1);
  lastSelectedAudioClip = chosen;
  audioClipName->SetText(ComponentOf<Text>(allMusic->Child(chosen)->Child(0)->Child(0))->text);
  const Ref<AudioManager> audio = AudioManager::Instance();
  audio->StopAudioClip();
  audio->extrasAudioProgressIndicator->SetFillAmount(0);
  audio->PlayAudioClip(chosen);
}

// The page and the child's number pick the small picture, whose sprite is then shown in the zoomed
// panel's first child.
void MainMenu_UI::ActivateZoomedImage(Ref<Object> zoomedPanel, int page, int chilID) {
  OpenPanel(zoomedConceptArtImagePanel);
  zoomedPanel->Child(0)->Get<Image>()->SetSprite(PictureOf(conceptArtContent->Child(page)->Child(chilID)));
}

void MainMenu_UI::SaveConceptart() {
  if (!IsStoryFinished()) {
    ShowMessage(std::string(kLockedContentMessage));
    return;
  }
  // The picture is read back from the zoomed panel, so what is saved is whatever that panel shows
  // now.
  const std::shared_ptr<Sprite> picture = PictureOf(zoomedConceptArtImagePanel->Child(0));
  // When there is no picture or the export fails, no message appears.
  if (picture && ExportPicture(ExtrasExportFolder("Concept Art"), *picture)) {
    ShowMessage(std::string(kContentSavedMessage));
  }
}

void MainMenu_UI::AddingListenersToExtras() {
  const std::array cutsceneButtons{playVideoClip_1_Button, playVideoClip_2_Button, playVideoClip_3_Button,
                                   playVideoClip_4_Button};
  for (size_t index = 0; index < cutsceneButtons.size(); ++index) {
    // The index is captured by value, one for each button. The player and the clip are looked up
    // at the press, so both may be set up after this wiring; without a player the press does
    // nothing.
    OnClick(cutsceneButtons[index], this, [this, index] {
      if (const Ref<VideoPlayerControl> player = VideoPlayerControl::Instance())
        player->PlayCutsceneVideoClip(videoClips.at(index));
    });
  }
  OnClick(skipStopPlayingVideoClipButton, this, [] {
    if (const Ref<VideoPlayerControl> player = VideoPlayerControl::Instance()) player->StopPlayingVideo();
  });

  // The last selection is read at the press, so stepping goes on from the clip chosen last,
  // whether in the list or with these buttons.
  OnClick(nextAudioClip, this, [this] { SwapAudioClip(1, lastSelectedAudioClip); });
  OnClick(previousAudioClip, this, [this] { SwapAudioClip(-1, lastSelectedAudioClip); });
  OnClick(playAudioClip, this, [this] { AudioManager::Instance()->PlayAudioClip(lastSelectedAudioClip); });
  OnClick(pauseAudioClip, this, [] { AudioManager::Instance()->PauseExtrasMusicAudioClip(); });
  OnClick(stopAudioClip, this, [] { AudioManager::Instance()->StopAudioClip(); });

  // The first page holds six pictures, the second one.
  const std::array conceptArtButtons{conceptArt_1Button, conceptArt_2Button, conceptArt_3Button, conceptArt_4Button,
                                     conceptArt_5Button, conceptArt_6Button, conceptArt_7Button};
  constexpr int kFirstPageImages = 6;
  for (int index = 0; index < std::ssize(conceptArtButtons); ++index) {
    // Index 5 gives page 0, image 5; index 6, the seventh button, gives page 1, image 0.
    const int page = index / kFirstPageImages, image = index % kFirstPageImages;
    OnClick(conceptArtButtons[index], this,
            [this, page, image] { ActivateZoomedImage(zoomedConceptArtImagePanel, page, image); });
  }
  OnClick(saveConceptartButton, this, [this] { SaveConceptart(); });
}

}  // namespace game
