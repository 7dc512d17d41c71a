#pragma once

namespace engine {

class AudioSource;
class SoundDevice;
class VideoPlayer;

/// The run's sound and video as a whole.
class Media {
 public:
  /// Whether anything can be heard on this machine.
  static bool HasSoundDevice();

  /// The device must outlast the run. With null, the run is silent.
  static void UseSoundDevice(SoundDevice* device);
  /// Moves every source and player on, before the game looks at them.
  static void BeginFrame(float realSeconds);
  /// Lets the device hear what the frame has changed.
  static void EndFrame();
  /// Holds all sound while the app is in the background.
  static void SetSuspended(bool suspended);

 private:
  friend class AudioSource;
  friend class VideoPlayer;

  static void Join(AudioSource* source);
  static void Leave(AudioSource* source);
  static void Join(VideoPlayer* player);
  static void Leave(VideoPlayer* player);
};

}  // namespace engine
