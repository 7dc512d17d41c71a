#pragma once

#include "core/profile/aws_connection.h"
#include "core/profile/facebook_connection.h"
#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/services/local/folder_storage.h"
#include "engine/services/local/local_social.h"
#include "engine/storage/preferences.h"
#include "engine/storage/records.h"
#include "engine/storage/settings.h"
#include "support/stage.h"

namespace game {

/// The profile's five managers alone, so that a test can lay out the files and the cloud before they start.
class ProfileStage : public support::Stage {
 public:
  static constexpr const char* kEmail = "ann@example.com";

  ProfileStage()
      : Stage({{"scenes/managers.yaml", R"(
objects:
  - name: Managers
    XmlLoader: {}
    XmlSaver: {}
    AwsConnection: {S3BucketName: saves}
    FacebookConnection: {}
    GameResources: {}
)"}}) {
    WallClock::Set({2024, 6, 20, 12});
    CreateFolder(Bucket());
    WriteFile(Path::Data() / "settings.yaml", fmt::format("social: {{email: {}}}", kEmail));
    Restart();
  }
  ~ProfileStage() { WallClock::FollowMachine(); }

  static Path Bucket() { return FolderStorage::Folder() / "saves"; }
  static Path CloudFile() { return Bucket() / (std::string(kEmail) + ".xml"); }
  static Profile CloudCopy() { return FromXml<Profile>(ReadFile(CloudFile()).value(), "profile"); }
  static Profile LocalCopy() { return LoadRecord<Profile>(XmlSaver::LocalFile()).value(); }

  /// A profile that is known by its coins. Its address is not the log-in's, and must never become the key.
  static Profile Played(int dayOfJune, int coins) {
    Profile profile = *XmlSaver::CreateEmptyProfile("somebody@example.com");
    profile.LastPlayed = DateTime(2024, 6, dayOfJune).ToText();
    profile.Coins.Amount = coins;
    return profile;
  }

  /// As after a log-in in an earlier run.
  static void RememberLogIn() { WriteFile(LocalSocial::AccountFile(), kEmail); }

  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame)); }

  /// Starts the managers and waits out their patience with the cloud.
  void Launch() {
    Load("managers");
    Wait(2.5f);
  }

  void Save() {
    XmlSaver::Save();
    Step(10);
  }
};

}  // namespace game
