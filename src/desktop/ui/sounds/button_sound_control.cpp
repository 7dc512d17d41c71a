/*
 * Plays click and hover sounds for the widget it sits with, through a manager found by tag. The
 * manager and its default clips are looked up on creation and after each scene load, and once more
 * shortly after. Clicks arrive through a listener added at start, hovers through pointer events,
 * and both end in Play, which stays silent if the manager or its source is absent.
 */
#include "desktop/ui/sounds/button_sound_control.h"

#include "engine/media/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "story/audio/audio_manager.h"

namespace game {
namespace {

constexpr float kSecondLookSeconds = 0.3f;
constexpr std::string_view kManagerTag = "AudioManager";

}  // namespace

DESCRIBE(ButtonSoundControl, Component, FIELDS(useSpecialSounds, specialButtonClickSound, specialButtonMouseoverSound),
         ACTIONS(UpdateAudio, PlaySound));

void ButtonSoundControl::OnCreate() { UpdateAudioNowAndSoon(); }

void ButtonSoundControl::OnEnable() {
  Scenes::SceneLoaded().Connect(this, [this](const std::string&, LoadMode) { UpdateAudioNowAndSoon(); });
}

void ButtonSoundControl::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

void ButtonSoundControl::UpdateAudioNowAndSoon() {
  UpdateAudio();
  // The second look catches a manager that did not exist yet at the first, 0.3 seconds earlier.
  After(kSecondLookSeconds, [this] { UpdateAudio(); });
}

void ButtonSoundControl::UpdateAudio() {
  audioManager = FindWithTag(kManagerTag);
  // When no manager is found, the clips from the last one stay, but Play has nothing to play them
  // on.
  if (const auto manager = ComponentOf<AudioManager>(audioManager)) {
    defaultButtonClickSound = manager->defaultButtonOnClickSound;
    defaultButtonMouseoverSound = manager->defaultButtonMouseoverSound;
  }
}

void ButtonSoundControl::OnStart() {
  // A button takes precedence: if both widgets are present, only its clicks are heard.
  if (const auto button = Get<Button>()) {
    button->onClick.AddListener(this, [this] { PlaySound(); });
  } else if (const auto toggle = Get<Toggle>()) {
    toggle->onValueChanged.AddListener(this, [this] { PlaySound(); });
  }
}

void ButtonSoundControl::PlaySound() { Play(useSpecialSounds ? specialButtonClickSound : defaultButtonClickSound); }

void ButtonSoundControl::OnPointerEvent(PointerEvent) {
  if (WantsHoverSound()) Play(useSpecialSounds ? specialButtonMouseoverSound : defaultButtonMouseoverSound);
}

// A toggle sounds even when it cannot be worked.
bool ButtonSoundControl::WantsHoverSound() const {
  // A button that cannot be pressed gives no hover sound.
  if (const auto button = Get<Button>()) return button->interactable;
  return static_cast<bool>(Get<Toggle>());
}

void ButtonSoundControl::Play(const Clip& clip) const {
  const auto manager = ComponentOf<AudioManager>(audioManager);
  if (!manager || !manager->uiButtonAudioSource) return;
  manager->uiButtonAudioSource->SetClip(clip);
  manager->uiButtonAudioSource->Play();
}

}  // namespace game
