#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animation_clip.h"

namespace engine {

/// Plays one clip at a time on its object.
class ClipPlayer : public Animated {
 public:
  /// The default clip.
  std::shared_ptr<AnimationClip> clip;
  /// Further clips that can be played by name.
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playOnEnable = false;
  /// A negative speed plays from the end.
  float speed = 1;

  /// Each is false when there is no such clip. A clip that is playing already plays on.
  bool Play() { return PlayClip(clip); }
  bool PlayNamed(const std::string& name);
  bool PlayClip(const std::shared_ptr<AnimationClip>& wanted);
  void Stop();
  void SetClip(const std::shared_ptr<AnimationClip>& newDefault) { clip = newDefault; }

  bool IsPlaying() const { return playback != nullptr; }
  /// Of the default clip, in seconds; 0 without one.
  float Length() const { return clip ? clip->Length() : 0; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;

  std::shared_ptr<ClipPlayback> playback;
};

}  // namespace engine
