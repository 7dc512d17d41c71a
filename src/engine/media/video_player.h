#pragma once

#include "engine/content/event_list.h"
#include "engine/media/video_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace engine {

class AudioClip;
class AudioSource;
class RawImage;
class Texture;
class VideoDecoder;
class Voice;

/// Plays a clip into a texture, in real time. Disabling it, or deactivating its object, stops it.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  /// Code changes it with SetClip.
  std::shared_ptr<VideoClip> clip;
  /// Shows the picture from when the player is enabled.
  Ref<RawImage> screen;
  /// The clip's sound plays at this source's volume; at full volume without one.
  Ref<AudioSource> audioSource;
  bool playOnEnable = false;
  /// When the clip has played to its end, but not when it is stopped. A missing or damaged clip ends on the frame after
  /// Play.
  EventList onEnd;

  /// Stops the clip that was playing.
  void SetClip(const std::shared_ptr<VideoClip>& newClip);
  /// Opens the clip, if there is one, and shows its first picture. It is prepared on return, even when it is damaged,
  /// so that nobody waits in vain.
  void Prepare();
  /// Prepares if need be. A clip that is playing already plays on.
  void Play();
  /// Closes the clip. The texture keeps its last picture.
  void Stop();

  bool IsPrepared() const { return isPrepared; }
  bool IsPlaying() const { return isPlaying; }
  /// In seconds. It grows with every frame of the game, not with the clip's pictures; 0 when stopped.
  double Position() const { return position; }
  /// In seconds; 0 without a clip.
  double Length() const { return clip ? clip->Length() : 0; }
  /// For a RawImage. Always the same texture; black until a clip is prepared.
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }

 private:
  friend class Media;

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds);
  void ShowPicture();
  void TuneVoice();

  std::shared_ptr<Texture> texture;
  std::unique_ptr<VideoDecoder> decoder;
  std::shared_ptr<AudioClip> soundTrack;
  std::shared_ptr<Voice> voice;
  double position = 0;
  bool isPrepared = false;
  bool isPlaying = false;
  RosterPlace mediaPlace;
};

}  // namespace engine
