#pragma once

#include "engine/services/object_storage.h"
#include "engine/services/s3/http_client.h"

namespace engine {

/// Speaks the S3 protocol, with the bucket in the path.
class S3Storage final : public ObjectStorage {
 public:
  struct Access {
    std::string endpoint;  ///< "https://host" or "http://host:port"
    std::string accessKey;
    std::string secretKey;
    std::string sessionToken;
    float timeLimit = 30;  ///< Seconds for one request.

    /// With the keys of AWS_ACCESS_KEY_ID, AWS_SECRET_ACCESS_KEY and AWS_SESSION_TOKEN.
    static Access FromEnvironment(std::string endpoint);
  };

  explicit S3Storage(Access access);

  void GetObject(const std::string& bucket, const std::string& key, Done done) override;
  void PutObject(const std::string& bucket, const std::string& key, std::string body, Done done) override;
  void DeleteObject(const std::string& bucket, const std::string& key, Done done) override;
  void ListObjects(const std::string& bucket, Done done) override;
  void ListBuckets(Done done) override;

 private:
  void Update(float /*realSeconds*/) override { http.Poll(); }

  /// A failure is answered here; only a success reaches `succeeded`, with the response's body.
  void Send(const std::string& method, const std::optional<std::string>& target, std::optional<std::string> body,
            const Done& done, std::function<void(std::string)> succeeded);
  void ListPage(const std::string& bucket, std::vector<Entry> found, const Done& done);

  Access access;
  HttpClient http;
};

}  // namespace engine
