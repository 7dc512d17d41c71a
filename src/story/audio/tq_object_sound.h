#pragma once

#include "core/game.h"

namespace game {

/// Plays a clip several times in a row on the object's own source.
class TqObjectSound : public Component {
 public:
  enum class Status { Idle, Playing, Paused, Finished };

  std::shared_ptr<AudioClip> audioClip;
  /// Once, whatever `timesToPlay` says.
  bool playOnAwake = false;
  bool loop = false;
  /// Refuse to start again until the last repetition has begun.
  bool waitToFinish = true;
  int timesToPlay = 1;

  Status status = Status::Idle;

  void Play();
  /// Ends only the repetition that is sounding.
  void Stop();

 private:
  void OnStart() override;
  Routine PlayRepeatedly();
  void TakeEffectsVolume() const;

  Ref<AudioSource> audioSource;
  RoutineHandle play;
};

}  // namespace game
