#pragma once

#include "core/game.h"

namespace engine {
class RawImage;
}

namespace game {

/// The cutscene player among the title menu's extras. A cutscene plays only once the story is finished; it silences
/// the title music, which only the stop button gives back.
class VideoPlayerControl : public Component, public Single<VideoPlayerControl> {
 public:
  /// Filled as far as the cutscene has played.
  Ref<Image> videoTimeTrackerImage;
  /// Shows the picture. Its parent is the player's frame, which is shown only while a cutscene plays.
  Ref<RawImage> videoRawImage;
  /// The one on this object, taken when the player starts.
  Ref<VideoPlayer> videoPlayer;
  /// Plays the cutscene's sound.
  Ref<AudioSource> audioSource;
  /// The title music.
  Ref<AudioSource> backgroundMusic;

  void PlayCutsceneVideoClip(std::shared_ptr<VideoClip> clip);
  void StopPlayingVideo();
  Routine PlayVideo();

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
