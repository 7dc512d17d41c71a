// What the player sees between scenes: the fades, the loading panel, the intro video and the choice of a saved copy.
#include "core/profile/xml_loader.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/services/analytics.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "story/audio/audio_manager_mobile.h"
#include "story/video/video_subtitles.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/main_menu_mobile.h"

namespace game {
namespace {

constexpr float kLongestPreparation = 1, kSkipOfferedAfter = 5, kAfterLastPicture = 0.1f;

// Null when there is no main menu or it has no subtitles, so callers test the result first.
Ref<VideoSubtitles> IntroSubtitles() {
  return MainMenuMobile::Instance() ? MainMenuMobile::Instance()->introVideoSubtitles : nullptr;
}

}  // namespace

void UIManagerMobile::FadeOut() { StartRoutine(Fade(0, 1, fadeOutDuration)); }

void UIManagerMobile::FadeIn(float delay) {
  After(delay, [this] { StartRoutine(Fade(1, 0, fadeInDuration)); });
}

// FadeOut runs it from 0 to 1 and FadeIn from 1 to 0. A quarter of the way through, the alpha is
// 0.25 going out and 0.75 coming in. Only the fade out sets `hit`.
Routine UIManagerMobile::Fade(float from, float to, float seconds) {
  fadeImage->Owner().SetActive(true);
  // A panel opened in the dark would be carried into the next scene.
  fadeImage->hit = to > from;
  co_await Over(seconds, [&](float t) { fadeImage->SetAlpha(Lerp(from, to, t)); }, {.inclusive = true});
}

void UIManagerMobile::OpenLoadingScreen() {
  if (loadingPanel->IsActive() || loadingImages.empty()) return;
  for (int i = 0; i < Count(loadingImages); ++i) {
    if (loadingImages[i]) loadingImages[i]->SetEnabled(i == currentLoadingImageIndex);
  }
  loadingPanel->SetActive(true);
  // Moved on after use, so the next opening shows the next picture: with three, index 2 is
  // followed by 0.
  currentLoadingImageIndex = Wrap(currentLoadingImageIndex + 1, Count(loadingImages));
}

void UIManagerMobile::CloseLoadingScreen(float delay) {
  After(delay, [this] { loadingPanel->SetActive(false); });
}

// Takes the first clip it finds: its own, the main menu's, then the one behind the reference,
// which is loaded only if the others are absent. With no clip at all it goes straight to
// VideoFinished, so the player still reaches the main scene.
Routine UIManagerMobile::PrepareVideo() {
  playingVideo = true;
  co_await EndOfFrame();
  std::shared_ptr<VideoClip> clip = introVideoClip;
  if (!clip && MainMenuMobile::Instance()) clip = MainMenuMobile::Instance()->introVideo;
  if (!clip && introVideoReference.IsSet()) {
    const auto loading = LoadAsset<VideoClip>(introVideoReference.address);
    co_await loading;
    clip = loading.Get();
  }
  if (clip) {
    videoPlayer->SetClip(clip);
    co_await RunVideo();
  }
  VideoFinished();
}

Routine UIManagerMobile::RunVideo() {
  if (AudioManagerMobile::Instance()) AudioManagerMobile::Instance()->PauseBackgroundMusic();
  videoPlayer->Owner().SetActive(true);
  videoPlayer->Prepare();
  // Waits frame by frame, for about a second at most. Play is called afterwards even if the clip
  // is still not prepared.
  for (float timer = 0; !videoPlayer->IsPrepared() && timer < kLongestPreparation; timer += Time::Delta())
    co_await NextFrame();

  if (introVideoSubtitlesText && IntroSubtitles())
    IntroSubtitles()->StartSubtitles(introVideoSubtitlesText, videoPlayer);
  Analytics::Get().LogEvent("intro_video_started");
  videoPlayer->Play();
  // The handle is kept so that VideoFinished can cancel the offer. After a 3-second clip, which
  // ends at 3.1, the button would otherwise appear at 5 seconds.
  videoSkipButtonCoroutine = After(kSkipOfferedAfter, [this] { SetActiveIfSet(videoSkipButton, true); });
  co_await Seconds(static_cast<float>(videoPlayer->Length()) + kAfterLastPicture);
  StopSubtitles();
  Analytics::Get().LogEvent("intro_video_finished");
}

void UIManagerMobile::StopSubtitles() const {
  if (!introVideoSubtitlesText || !IntroSubtitles()) return;
  IntroSubtitles()->StopSubtitles();
  introVideoSubtitlesText->SetEnabled(false);
}

// Stopping the routine keeps it from reaching VideoFinished a second time. It also cuts off the
// end of RunVideo, so the subtitles are stopped here.
void UIManagerMobile::SkipIntroVideo() {
  videoPlayerCoroutine.Stop();
  StopSubtitles();
  Analytics::Get().LogEvent("intro_video_skipped");
  VideoFinished();
}

// Where a played, a skipped and a missing video all end. It undoes what RunVideo switched on and
// loads the main scene last.
void UIManagerMobile::VideoFinished() {
  if (AudioManagerMobile::Instance()) AudioManagerMobile::Instance()->UnpauseBackgroundMusic();
  if (XmlLoader::profile) XmlLoader::profile->VideoWatched = true;
  videoPlayer->Stop();
  videoPlayer->Owner().SetActive(false);
  videoSkipButtonCoroutine.Stop();
  SetActiveIfSet(videoSkipButton, false);
  playingVideo = false;
  GameManagerMobile::Instance()->LoadScene(GameManagerMobile::Instance()->mainScene, true, false);
}

void UIManagerMobile::PlayStartingVideo() {
  videoPlayer->Owner().SetActive(true);
  videoPlayer->Play();
  playingVideo = true;
}

void UIManagerMobile::OpenSaveDialogue() {
  if (!cloudSaveDateText || !cloudSaveSelectBtn || !localSaveDateText || !localSaveSelectBtn || !saveDialogueObject) {
    return LogError("The save dialogue cannot open: {} lacks one of its parts", Whereabouts());
  }
  // The order matters: PauseMenuMobile sets the state to Playing when it is disabled, which would
  // undo Paused if the menu closed afterwards.
  ClosePauseMenu();
  GameManagerMobile::gameState = GameManagerMobile::GameState::Paused;
  cloudSaveDateText->text = XmlLoader::cloudProfile->LastPlayed;
  localSaveDateText->text = XmlLoader::localProfile->LastPlayed;

  // Old listeners go first, or a dialogue opened twice would select twice. Either choice disables
  // both buttons until the next opening.
  const auto offer = [this](const Ref<Button>& button, void (XmlLoader::*select)()) {
    button->interactable = true;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, [this, select] {
      (*XmlLoader::Instance().*select)();
      CloseSaveDialogue();
      cloudSaveSelectBtn->interactable = localSaveSelectBtn->interactable = false;
    });
  };
  offer(cloudSaveSelectBtn, &XmlLoader::SelectCloudSave);
  offer(localSaveSelectBtn, &XmlLoader::SelectLocalSave);
  saveDialogueObject->SetActive(true);
}

// Relies on OpenSaveDialogue having found all the parts.
void UIManagerMobile::CloseSaveDialogue() const {
  GameManagerMobile::gameState = GameManagerMobile::GameState::Playing;
  cloudSaveSelectBtn->onClick.RemoveAllListeners();
  localSaveSelectBtn->onClick.RemoveAllListeners();
  saveDialogueObject->SetActive(false);
}

}  // namespace game
