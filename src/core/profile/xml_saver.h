#pragma once

#include "core/profile/profile_slot.h"
#include "engine/storage/path.h"

namespace game {

/// Writes the profile to the device and, while the player is logged in, to the cloud. It shares its object with the
/// AwsConnection through which it uploads.
class XmlSaver : public Component, public Single<XmlSaver> {
 public:
  /// An upload is in flight.
  static inline PerRun<bool> isSaving;
  /// The energy, and its maximum, of a new profile made while there is no energy system: the scene's maximum of the
  /// last one made. While there is one, a new profile takes its current maximum.
  static inline PerRun<int> startingEnergy{100};

  static Path LocalFile() { return Path::Data() / "user_data"; }
  static std::shared_ptr<Profile> CreateEmptyProfile(const std::string& email);

  /// The one way to save: on a later frame, once the last upload has answered, the profile is written as it is then.
  /// Does nothing until loading has finished, or when there is no saver.
  static void Save();
  /// For quitting, when no later frame will come: stamps and writes the local copy now, if loading has finished.
  static void SaveBeforeQuit();

  /// Writes the local copy now, unstamped. False when that failed, which is logged.
  static bool SaveLocal();
  static void DeleteLocalSave();
  /// Stamps the current profile as played now.
  static void ChangeTime();

  static void CreateProfile(const std::string& /*email*/) { Save(); }
  /// Writes `profile` as XML to that file of the data folder. Returns the name, or an empty text when that failed.
  static std::string SerializeObject(const std::string& fileName, const Profile& profile);

 private:
  void OnCreate() override;

  Routine SaveWhenFree();
  void SaveToCloud();

  RoutineHandle pendingSave;
};

}  // namespace game
