/*
 * Brings the stored options into force. MenuOptions claims its place in OnCreate; in OnStart it
 * loads the options file or the first-run defaults, has the game manager reload, applies display
 * mode and volumes, and has the save folders made. The profile name it restores is static and goes
 * into the save paths, so it is set before the manager's LoadData.
 */
#include "desktop/progress/menu_options.h"

#include "desktop/progress/game_manager.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/diary/diary_control.h"
#include "desktop/ui/title/saving_functions.h"
#include "engine/media/audio_source.h"
#include "engine/render/screen.h"

namespace game {

DESCRIBE(MenuOptions, Component, FIELDS(music, sound, voices, isCustomCursor, isFullscreen),
         ACTIONS(LoadMenuOptions, SaveMenuOptions, SetResolution, SetVolume));
DESCRIBE(SettingsManager, Component);
DESCRIBE(DontDestroyObjectOnLoad, Component);

namespace {

/// The volumes of a first run, before there is an options file.
constexpr float kFirstMusic = 0.1f;
constexpr float kFirstSound = 0.3f;
constexpr float kFirstVoices = 0.1f;

/// How far a size may be from 16:9, as |w/16 - h/9|, and still count as a window of that shape.
constexpr float kWidescreenTolerance = 10;

}  // namespace

Resolution MenuOptions::WindowedResolution(const std::vector<Resolution>& offered) {
  // Too few sizes for a third largest. Of two, the first is the second largest; of one, it is the
  // only choice.
  if (offered.size() < 3) return offered.front();
  const Resolution third = offered[offered.size() - 3];
  // 1600 by 900 gives |100 - 100| = 0 and is taken; 1280 by 1024 gives |80 - 113.8| = 33.8, so the
  // second largest is used instead.
  const float distance = std::abs(static_cast<float>(third.width) * 0.0625f + static_cast<float>(third.height) / -9.f);
  return distance < kWidescreenTolerance ? third : offered[offered.size() - 2];
}

void MenuOptions::OnCreate() {
  // A second copy must leave before it takes over the role and the manager's Profile.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  DesktopOptions::TakeRole();
  GameManager::Profile = this;
}

void MenuOptions::OnStart() {
  LoadMenuOptions();
  const auto diary = DiaryControl::Instance();
  // Without a diary null is passed: the folders are still made, and a missing starting diary only
  // causes a warning.
  SaveSystem::CreateStartingDirectories(diary ? &diary->diary : nullptr);
}

void MenuOptions::LoadMenuOptions() {
  if (const auto stored = SaveSystem::LoadMenuOptions()) {
    music = stored->music;
    sound = stored->sounds;
    voices = stored->voices;
    isCustomCursor = stored->isCustomCursor;
    isFullscreen = stored->isFullscreen;
    lastPlayedProfile = stored->lastPlayedProfile;
  } else {
    // A first run leaves isCustomCursor and lastPlayedProfile as they are.
    isFullscreen = true;
    music = kFirstMusic;
    sound = kFirstSound;
    voices = kFirstVoices;
  }
  // The game manager woke before any profile was known; its registry must be that of the profile just restored.
  if (const auto manager = GameManager::Instance()) manager->LoadData();
  SetResolution();
  SetVolume();
}

void MenuOptions::SaveMenuOptions() {
  if (const auto manager = GameManager::Instance()) manager->LoadData();
  SaveSystem::SaveMenuOptions(*this);
}

void MenuOptions::SetResolution() {
  const std::vector<Resolution> offered = Screen::Resolutions();
  if (offered.empty()) return;
  Screen::SetResolution(isFullscreen ? offered.back() : WindowedResolution(offered), isFullscreen);
}

void MenuOptions::SetVolume() {
  const auto handlers = SavingFunctions::Instance();
  if (!handlers || !handlers->audioManager) return;
  using Child = SavingFunctions::AudioChild;
  // The music volume drives two sources. A source that is not found is skipped, and the others are
  // still set.
  for (const auto& [child, volume] : {std::pair{Child::music, music},
                                      {Child::extrasMusic, music},
                                      {Child::interface, sound},
                                      {Child::voices, voices}}) {
    if (const auto source = SavingFunctions::SourceOf(*handlers->audioManager, child)) source->SetVolume(volume);
  }
}

void SettingsManager::OnCreate() {
  if (ClaimInstance(SecondCopy::DestroyObject)) Owner().KeepAcrossLoads();
}

}  // namespace game
