#include "desktop/ui/extras/video_player_control.h"

#include "desktop/progress/menu_options.h"
#include "desktop/ui/extras/extras_export.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

/// How long a cutscene that is not ready at once is given before it is told to play.
constexpr float kPrepareWait = 0.5f;

}  // namespace

DESCRIBE(VideoPlayerControl, Component,
         FIELDS(videoTimeTrackerImage, videoRawImage, videoPlayer, audioSource, backgroundMusic),
         ACTIONS(StopPlayingVideo));

void VideoPlayerControl::OnStart() {
  videoPlayer = Get<VideoPlayer>();
  videoPlayer->audioSource = audioSource;
  videoTimeTrackerImage->SetFillAmount(0);
}

void VideoPlayerControl::OnUpdate() {
  const bool playing = videoPlayer->IsPlaying();
  SetActiveIfSet(ObjectOf(videoRawImage)->Parent(), playing);
  const double length = videoPlayer->Length();
  videoTimeTrackerImage->SetFillAmount(playing && length > 0 ? static_cast<float>(videoPlayer->Position() / length)
                                                             : 0);
}

void VideoPlayerControl::PlayCutsceneVideoClip(std::shared_ptr<VideoClip> clip) {
  if (!IsStoryFinished()) {
    ShowExtrasMessage(kLockedContentMessage);
    return;
  }
  videoPlayer->SetClip(clip);
  StartRoutine(PlayVideo());
}

// The title music stays silent after the film, until the stop button gives it back.
Routine VideoPlayerControl::PlayVideo() {
  videoPlayer->Prepare();
  if (!videoPlayer->IsPrepared()) co_await Seconds(kPrepareWait);
  videoRawImage->texture = videoPlayer->GetTexture();
  backgroundMusic->SetVolume(0);
  videoPlayer->Play();
}

void VideoPlayerControl::StopPlayingVideo() {
  if (const Ref<MenuOptions> options = MenuOptions::Instance()) backgroundMusic->SetVolume(options->music);
  videoPlayer->Stop();
}

}  // namespace game
