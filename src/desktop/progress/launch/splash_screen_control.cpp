/*
 * Runs the splash sequence: OnStart picks one of two lists, shows its first entry and starts a
 * routine that requests the next scene a frame later. Showing an entry copies its flags into
 * members, and clicks in OnUpdate and the clip events read those to decide what follows. The ways
 * out, stepping past the last splash, the end of the last clip and the stop of the trailer, meet
 * in AllowLoadingNextScene.
 */
#include "desktop/progress/launch/splash_screen_control.h"

#include "core/localization/text_object.h"
#include "desktop/progress/save_system.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/media/audio_source.h"
#include "engine/media/media.h"
#include "engine/media/video_player.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"

namespace game {
namespace {

constexpr float kTrailerAspect = 16.f / 9;
constexpr float kVolumeWithoutOptions = 0.2f;
constexpr float kShareOfMusicVolume = 0.5f;
constexpr Color kNoSoundColor{1, 0, 0, 1};

void ShowLabel(const Ref<Text>& label, bool shown) { SetActiveIfSet(ObjectOf(label), shown); }

}  // namespace

DESCRIBE_RECORD(SplashScreenControl::SplashScreen,
                FIELDS(splashImage, animClip, animationDuration, skipOnClick, loadNextSplash, triggerTrailer, videoClip,
                       audioClip, showAdditionalLabels, continuleLabel, bestWithSoundLabel, playAudioClip,
                       audioTestClip));
DESCRIBE(SplashScreenControl, Component,
         FIELDS(isHOPA, sceneToLoad, loadingScreenScene, splashImage, videoRawImage, additionalLabels, skipVideoButton,
                otherSplshes, hopaSplashes),
         ACTIONS(NextSplash, AllowLoadingNextScene, PlayCutsceneVideoClip, StopPlayingVideo));

void SplashScreenControl::OnCreate() {
  // A refused second copy returns with videoPlayer unset, so OnEnable and OnDisable test it before
  // use.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  videoPlayer = Get<VideoPlayer>();
  if (const auto button = ComponentOf<Image>(skipVideoButton); button && !Media::HasSoundDevice())
    button->color = kNoSoundColor;
}

void SplashScreenControl::OnEnable() {
  // Registered under this object, which is the key OnDisable uses to take the listener off again;
  // without that pair a re-enabled component would answer the video's end twice.
  if (videoPlayer) videoPlayer->onEnd.AddListener(this, [this] { EndReached(videoPlayer); });
}

void SplashScreenControl::OnDisable() {
  if (videoPlayer) videoPlayer->onEnd.RemoveListeners(this);
}

void SplashScreenControl::OnStart() {
  splashes = isHOPA ? hopaSplashes : otherSplshes;
  // An empty list counts as already at its last splash, and ShowSplash below then allows the next
  // scene at once.
  lastSplash = splashes.empty();
  audioSourceForVideo = Get<AudioSource>();
  audioSourceForSplashes = splashImage->Get<AudioSource>();
  videoPlayer->audioSource = audioSourceForVideo;
  anim = splashImage->Get<ClipPlayer>();

  mouseInput = true;
  if (const auto fitter = videoRawImage->Get<AspectFitter>()) fitter->aspectRatio = kTrailerAspect;
  splashIndex = 0;
  isPlayingAudioClip = false;
  clipFromSplash = nullptr;
  SetActiveIfSet(skipVideoButton, false);
  SetActiveIfSet(ObjectOf(videoRawImage), false);

  // Needs the sources, the player, anim and splashIndex set above. It may allow the next scene
  // before LoadNextScene has requested it; nextSceneAllowed carries that over.
  ShowSplash();
  videoPlayer->Prepare();
  TakeVolumes();
  StartRoutine(LoadNextScene());
}

void SplashScreenControl::TakeVolumes() {
  const std::optional<records::MenuOptionsData> options = SaveSystem::LoadMenuOptions();
  isFullscreen = options ? options->isFullscreen : true;
  // A stored music volume of 0.6 gives 0.6 * 0.5 = 0.3 for both sources; the fallback of 0.2 is
  // used as it is, without halving.
  const float volume = options ? options->music * kShareOfMusicVolume : kVolumeWithoutOptions;
  for (const Ref<AudioSource>& source : {audioSourceForVideo, audioSourceForSplashes}) source->SetVolume(volume);
}

Routine SplashScreenControl::LoadNextScene() {
  co_await NextFrame();
  asyncOperation = Scenes::LoadAsync(isHOPA ? sceneToLoad : loadingScreenScene);
  // Applies the permission as it stands by now: false holds the scene back, true lets it through
  // when the sequence ended before the request was made.
  asyncOperation.AllowActivation(nextSceneAllowed);
}

void SplashScreenControl::AllowLoadingNextScene() {
  // Kept as a flag because asyncOperation holds no request until LoadNextScene has passed its
  // first frame.
  nextSceneAllowed = true;
  asyncOperation.AllowActivation(true);
}

void SplashScreenControl::NextSplash() {
  ++splashIndex;
  ShowSplash();
}

// Beyond the last splash there is nothing more to show, so the next scene may come.
void SplashScreenControl::ShowSplash() {
  if (splashIndex >= Count(splashes)) return AllowLoadingNextScene();
  const SplashScreen& splash = splashes.at(splashIndex);
  anim->Stop();
  audioSourceForVideo->Stop();
  audioSourceForSplashes->Stop();
  // With three splashes, index 2 gives 2 + 1 == 3 and marks the last one; index 3 never gets here,
  // as the check at the top releases the next scene.
  if (Count(splashes) == splashIndex + 1) lastSplash = true;

  if (splash.splashImage) splashImage->SetSprite(splash.splashImage);
  if (splash.animClip) {
    anim->SetClip(splash.animClip);
    // The duration is true seconds for a clip one second long: a duration of 4 gives speed 0.25,
    // so that clip lasts four seconds. Without a new clip the former speed stays as well.
    anim->speed = 1 / splash.animationDuration;
  }

  skipOnClick = splash.skipOnClick;
  loadNextSplash = splash.loadNextSplash;
  triggerTrailer = splash.triggerTrailer;
  if (triggerTrailer) PlayCutsceneVideoClip();
  showAdditionalLabels = splash.showAdditionalLabels;
  ShowLabels(splash);
  PlaySplashSound(splash);
  anim->Play();
}

void SplashScreenControl::ShowLabels(const SplashScreen& splash) const {
  if (!showAdditionalLabels) {
    for (const Ref<Text>& label : additionalLabels) ShowLabel(label, false);
    return;
  }
  // The label's own words may be translated; these are not, and stay when the language changes.
  if (!Media::HasSoundDevice() && splash.bestWithSoundLabel)
    SetLocalizedText(*splash.bestWithSoundLabel, "", std::string(kNoSoundDevice));
  ShowLabel(splash.continuleLabel, true);
  ShowLabel(splash.bestWithSoundLabel, true);
}

void SplashScreenControl::PlaySplashSound(const SplashScreen& splash) {
  isPlayingAudioClip = splash.playAudioClip;
  if (!isPlayingAudioClip) return audioSourceForSplashes->Stop();
  clipFromSplash = splash.audioTestClip;
  audioSourceForSplashes->SetClip(clipFromSplash);
  audioSourceForSplashes->Play();
}

void SplashScreenControl::PlayCutsceneVideoClip() {
  // Needs splashIndex to be on an existing splash, since at() throws beyond the list.
  const SplashScreen& splash = splashes.at(splashIndex);
  anim->Stop();
  SetActiveIfSet(ObjectOf(videoRawImage), true);
  // A clip already set on the player or on its audio source wins over the splash's own, so playing
  // again keeps the first pair.
  if (!videoPlayer->clip) videoPlayer->SetClip(splash.videoClip);
  if (!audioSourceForVideo->clip) audioSourceForVideo->SetClip(splash.audioClip);
  videoRawImage->texture = videoPlayer->GetTexture();
  videoPlayer->Play();
  audioSourceForSplashes->Stop();
  audioSourceForVideo->Play();
}

// Reached from the skip action and from the video's natural end. It finishes the whole sequence,
// even if splashes follow the one with the trailer.
void SplashScreenControl::StopPlayingVideo() {
  videoPlayer->Stop();
  videoRawImage->texture = nullptr;
  audioSourceForVideo->Stop();
  splashImage->Owner().SetActive(false);
  AllowLoadingNextScene();
}

void SplashScreenControl::EndReached(Ref<VideoPlayer>) { StopPlayingVideo(); }

void SplashScreenControl::OnUpdate() {
  if (videoPlayer->IsPlaying()) {
    // Stays false until OnStart runs again, so from the first frame in which the video is seen
    // playing, clicks no longer advance anything and the skip button takes over.
    mouseInput = false;
    SetActiveIfSet(ObjectOf(videoRawImage), true);
    SetActiveIfSet(skipVideoButton, true);
  }
  if (!Input::WentDown(MouseButton::left) || !skipOnClick || !mouseInput) return;
  // On a splash with the trailer a click starts the video instead of moving on.
  if (!triggerTrailer) {
    NextSplash();
  } else if (!videoPlayer->IsPlaying()) {
    PlayCutsceneVideoClip();
  }
}

}  // namespace game
