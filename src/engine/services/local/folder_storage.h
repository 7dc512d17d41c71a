#pragma once

#include "engine/services/object_storage.h"
#include "engine/storage/path.h"

namespace engine {

/// Keeps objects as the files "cloud/BUCKET/KEY" in the data folder. Every bucket exists.
class FolderStorage final : public ObjectStorage {
 public:
  static Path Folder() { return Path::Data() / "cloud"; }

  void GetObject(const std::string& bucket, const std::string& key, Done done) override;
  void PutObject(const std::string& bucket, const std::string& key, std::string body, Done done) override;
  void DeleteObject(const std::string& bucket, const std::string& key, Done done) override;
  void ListObjects(const std::string& bucket, Done done) override;
  void ListBuckets(Done done) override;

 private:
  /// Does the work at once, unless the request is to fail or one of its `names` is empty.
  void Serve(std::initializer_list<std::string_view> names, const Done& done, const std::function<Result()>& work);
};

}  // namespace engine
