#pragma once

#include "core/game.h"
#include "engine/services/object_storage.h"

namespace game {

/// Keeps the cloud copy of the profile in a bucket, under the e-mail of the player's log-in. Its start-up routine
/// fetches that copy, has the local one read, and lets the XmlLoader choose.
class AwsConnection : public Component, public Single<AwsConnection> {
 public:
  static constexpr const char* XML = ".xml";

  /// When empty, the setting "cloud.identityPool" holds.
  std::string IdentityPoolId;
  std::string S3Region = "eu-central-1";
  std::string S3BucketName;

  /// What the latest operation has to report.
  std::string text;

  static inline PerRun<std::string> email;
  /// The object's key, and the name of the XML copy in the data folder.
  static inline PerRun<std::string> FileName;
  /// Raised by a fetch, lowered once an answer with a body has been taken.
  static inline PerRun<bool> gettingCloudSave;

  /// Sets `email` and the `FileName` that goes with it.
  static void UseEmail(const std::string& address);
  /// A fetch has received an answer with a body.
  static bool Connected() { return *connected; }
  static void SetConnected(bool on) { connected = on; }

  const std::string& _S3Region() const { return S3Region; }  // NOLINT(bugprone-reserved-identifier)
  const ObjectStorage::Credentials& Credentials();
  ObjectStorage& Client();

  void GetObject();
  /// Whether a fetch still waits for its answer.
  bool IsFetching() const { return openFetches > 0; }
  /// Uploads the XML copy. The answer, good or bad, clears XmlSaver::isSaving.
  void PostObject();
  /// `FileName`, after making that file with a sample text if it is missing.
  static std::string GetFileHelper();

  // For developers; they report in `text`.
  void GetBucketList();
  void GetObjects();
  void DeleteObject();

  /// The policy that lets a browser upload beside `key` for a day, as JSON. Throws std::invalid_argument.
  static std::string GetPostPolicy(std::string_view bucketName, std::string_view key, std::string_view contentType);

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine StartUp();
  void TakeFetched(const std::string& key, const ObjectStorage::Result& result);
  ObjectStorage::Done ReportListing(std::function<std::string(const ObjectStorage::Entry&)> line);

  static inline PerRun<bool> connected;
  std::optional<ObjectStorage::Credentials> credentials;
  int openFetches = 0;
};

}  // namespace game
