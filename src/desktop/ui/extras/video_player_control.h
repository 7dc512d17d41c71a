#pragma once

#include "core/game.h"

namespace engine {
class RawImage;
}

namespace game {

/// The cutscene player among the title menu's extras. A cutscene plays only once the story is finished; the title
/// music is silent while it plays.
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
  void OnDisable() override;

  void MuteMusic();
  void RestoreMusic();

  /// The volume of the title music before a cutscene silenced it, while it is silent.
  std::optional<float> mutedVolume;
};

}  // namespace game
