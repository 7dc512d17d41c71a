#pragma once

#include <memory>

namespace engine {

class AudioClip;

/// One playing of a clip, as the game sees it. It runs on the frame's clock, and the mixer follows it, so that a sound
/// device never changes what the game does. Dropping a voice before its end cuts the sound off.
class Voice {
 public:
  /// Heard from the end of this frame. Null when there is nothing to play.
  static std::shared_ptr<Voice> Start(const std::shared_ptr<AudioClip>& clip);

  explicit Voice(double length) : length(length) {}

  /// False when the voice is over, which is one frame after it reached its end.
  bool Advance(float seconds);
  double Position() const { return position; }
  bool IsAtEnd() const { return !loop && position >= length; }

  float volume = 1;
  bool loop = false;
  bool paused = false;

 private:
  double length;
  double position = 0;
};

}  // namespace engine
