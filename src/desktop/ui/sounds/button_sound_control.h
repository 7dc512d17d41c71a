#pragma once

#include "core/game.h"
#include "engine/input/pointer.h"

namespace game {

/// Gives a button or toggle its click and hover sounds, played on the interface source of the scene's AudioManager
/// (the object tagged "AudioManager"). Without that manager it is silent.
class ButtonSoundControl : public Component, public PointerHandler {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  Ref<Object> audioManager;
  Clip defaultButtonClickSound;
  Clip defaultButtonMouseoverSound;
  /// Plays the two special sounds in place of the manager's.
  bool useSpecialSounds = false;
  Clip specialButtonClickSound;
  Clip specialButtonMouseoverSound;

  /// Finds the scene's manager and takes its default sounds.
  void UpdateAudio();
  void PlaySound();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  bool Handles(PointerEvent event) const override { return event == PointerEvent::Enter; }
  void OnPointerEvent(PointerEvent event) override;

  /// Again a moment later, when the scene's manager is sure to be there.
  void UpdateAudioNowAndSoon();
  bool WantsHoverSound() const;
  void Play(const Clip& clip) const;
};

}  // namespace game
