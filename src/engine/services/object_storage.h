#pragma once

#include <string>
#include <vector>

#include "engine/services/service.h"

namespace engine {

/// Named objects in buckets, somewhere off the device: a folder under the data folder, or an S3 server when the
/// setting "cloud.endpoint" names one.
class ObjectStorage : public Service {
 public:
  struct Credentials {
    std::string identityPool;
    std::string region;
  };

  enum class Status {
    Ok,
    NoSuchObject,  ///< The service said so itself. Whatever leaves a doubt is Failed.
    Failed,
  };

  /// An object or a bucket in a listing.
  struct Entry {
    std::string name;
    std::string date;  ///< When it was made, as the service words it; may be empty.
  };

  struct Result {
    Status status = Status::Ok;
    std::string error;
    std::string body;            ///< Of GetObject.
    std::vector<Entry> entries;  ///< Of the listings.

    bool Ok() const { return status == Status::Ok; }
  };
  using Done = Reply<const Result&>;

  static ObjectStorage& Get();

  /// Says in whose name, and in which region, the following requests are made.
  void SignIn(Credentials given) { credentials = std::move(given); }

  virtual void GetObject(const std::string& bucket, const std::string& key, Done done) = 0;
  virtual void PutObject(const std::string& bucket, const std::string& key, std::string body, Done done) = 0;
  /// Deleting what is not there succeeds.
  virtual void DeleteObject(const std::string& bucket, const std::string& key, Done done) = 0;
  virtual void ListObjects(const std::string& bucket, Done done) = 0;
  virtual void ListBuckets(Done done) = 0;

 protected:
  static Result Failure(std::string error) { return {Status::Failed, std::move(error)}; }

  Credentials credentials;
};

}  // namespace engine
