#pragma once

#include "core/edition/desktop_profile.h"
#include "engine/host/host.h"
#include "engine/scene/scenes.h"

namespace game {

/// The options of the installation, and the name of the profile being played, from which every save path is built.
class MenuOptions : public Component, public DesktopOptions, public Single<MenuOptions> {
 public:
  float music = 0;
  float sound = 0;
  float voices = 0;
  bool isFullscreen = false;

  /// Empty until the options are loaded or a profile is chosen.
  static inline PerRun<std::string> lastPlayedProfile;

  /// The options file, or the defaults; then the display mode and the volumes.
  void LoadMenuOptions();
  /// Lets the game manager's registry follow the current profile, then writes the options file.
  void SaveMenuOptions();
  /// Full screen at the largest size that the display offers. A window takes the third largest when that is near
  /// 16:9, else the second largest.
  void SetResolution();
  /// Of the sizes that the display offers, smallest first, the one for a window. At least one.
  static Resolution WindowedResolution(const std::vector<Resolution>& offered);
  /// Sets the title scene's four audio sources.
  void SetVolume();

 private:
  void OnCreate() override;
  void OnStart() override;
};

/// The current player's profile.
class PlayerProfile : public Component, public DesktopProfile, public Single<PlayerProfile> {
 public:
  /// Follows MenuOptions::lastPlayedProfile, a frame late.
  std::string profileName;
  std::string lastScenePlayed;
  bool firstDifficultyDialog = false;
  std::vector<std::string> achievements;

  /// Nothing for an empty name.
  void SaveProfile(const std::string& profileName);
  /// Takes the file of the current profile; without one, nothing changes.
  void LoadProfiles();
  /// Without saving.
  void SetLastPlayedScene(const std::string& scene) { lastScenePlayed = scene; }
  /// Makes this a new player's record under `name`, and saves it: the casual level, nothing found or missed yet.
  void StartAfresh(const std::string& name, const std::string& firstScene, TutorialState tutorialChoice,
                   bool levelChosen);

  bool HasSaveFile() const override;
  void SaveAsLastPlayed() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  /// Remembers a scene that the play button can return to.
  void SetLastPlayeedScene(const std::string& scene, LoadMode mode);
};

/// Keeps its object, and what lies under it, across scene loads. One at a time.
class SettingsManager : public Component, public Single<SettingsManager> {
  void OnCreate() override;
};

/// Keeps its object across scene loads.
class DontDestroyObjectOnLoad : public Component {
  void OnCreate() override { Owner().KeepAcrossLoads(); }
};

}  // namespace game
