/*
 * Finds at start the clip that the entry's label names, then wires its two buttons. Playing and
 * saving take different routes: the play button hands the entry's position in the list to the
 * audio manager, while the save button writes the clip found by name, and only once the story is
 * finished.
 */
#include "desktop/ui/extras/audio_clip_button_behaviour.h"

#include "desktop/progress/save_system.h"
#include "desktop/ui/extras/extras_export.h"
#include "desktop/ui/extras/sav_wav.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "story/audio/audio_manager.h"

namespace game {

DESCRIBE(AudioClipButtonBehaviour, Component, FIELDS(selectedClip), ACTIONS(SelectAudioClip, DownloadSong));

void AudioClipButtonBehaviour::OnStart() {
  savedGamesPath = ExtrasExportFolder("Music");
  // The label is read once, here, so it must already hold the clip's name; a later change of text
  // does not change what is saved.
  selectedClip = ClipNamedByLabel();
  ComponentOf<Button>(Owner().Child(0))->onClick.AddListener(this, [this] { SelectAudioClip(); });
  ComponentOf<Button>(Owner().Child(1))->onClick.AddListener(this, [this] { DownloadSong(); });
}

// The last of the audio manager's clips whose name the play button shows.
std::shared_ptr<AudioClip> AudioClipButtonBehaviour::ClipNamedByLabel() const {
  const std::string& label = ComponentOf<Text>(Owner().Child(0)->Child(0))->text;
  std::shared_ptr<AudioClip> named;
  for (const std::shared_ptr<AudioClip>& clip : AudioManager::Instance()->extrasMusicClips) {
    if (clip && clip->Name() == label) named = clip;
  }
  return named;
}

void AudioClipButtonBehaviour::SelectAudioClip() {
  const Ref<MainMenu_UI> menu = MainMenu_UI::Instance();
  const Ref<AudioManager> audio = AudioManager::Instance();
  menu->audioClipName->SetText(Owner().Name());
  // The menu's next and previous buttons step from this index.
  menu->lastSelectedAudioClip = Owner().SiblingIndex();
  audio->extrasAudioProgressIndicator->SetFillAmount(0);
  audio->PlayAudioClip(menu->lastSelectedAudioClip);
  // The background music is paused so that it does not play over the chosen clip.
  audio->backgroundMusicAudioSource->Pause();
}

void AudioClipButtonBehaviour::DownloadSong() {
  if (!IsStoryFinished()) {
    ShowExtrasMessage(kLockedContentMessage);
    return;
  }
  SaveSystem::CreateDocumentsSaveDirectory(savedGamesPath);
  // With no clip of that name, or when the save fails, no message appears.
  if (selectedClip && SavWav::Save(selectedClip->Name(), selectedClip)) ShowExtrasMessage(kContentSavedMessage);
}

}  // namespace game
