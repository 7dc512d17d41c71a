#pragma once

#include "core/game.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class AudioManager;

/// Ties the sliders and toggles of the options panel to the desktop options, and lets the player hear a volume.
class OptionsControl : public Component, public Single<OptionsControl> {
 public:
  Ref<Slider> musicSlider, voiceSlider, soundSlider;
  Ref<Toggle> customCursorToggle, fullScreenToggle;

  /// Shows what the options hold.
  void SetOptionValues();
  void SaveOptionChanges();
  void CancelOptionChanges();

  // While a slider moves, its source plays at its value.
  void UpdateMusic();
  void UpdateSounds();
  void UpdateVoices();

  // When a drag ends, the value is kept and the player hears it.
  void OnEndDrageMusic();
  void OnEndDrageSound();
  void OnEndDrageVoice();

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnStart() override;

  void CursorChange();
  void FullScreenChange();
  void KeepDraggedVolume(Ref<AudioSource> AudioManager::* source, const Ref<Slider>& slider, float& kept) const;
};

}  // namespace game
