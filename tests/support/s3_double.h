#pragma once

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// An S3 server for the storage's tests, on a free port of loopback, in a thread of its own. It keeps its objects in
/// memory, knows one access key and checks the Signature Version 4 of every request as S3 does. It answers what the
/// client asks, with the bucket in the path: objects, the list of buckets, a bucket's objects a thousand at a time
/// after a marker, and S3's error codes.
class S3Double {
 public:
  struct Access {
    std::string accessKey;
    std::string secretKey;
    std::string region = "us-east-1";
  };

  struct Object {
    std::string body;
    std::string date;  ///< When it was written, as S3 words it.
  };
  using Bucket = std::map<std::string, Object>;

  /// Serves the buckets named, empty, until it is destroyed.
  S3Double(Access access, const std::vector<std::string>& buckets);
  S3Double(const S3Double&) = delete;
  S3Double& operator=(const S3Double&) = delete;
  ~S3Double();

  std::string endpoint;  ///< "http://127.0.0.1:port"

 private:
  void Serve();

  Access access;
  std::map<std::string, Bucket> buckets;  ///< Touched only by the server's thread once it runs.
  std::string startDate;
  int listener = -1;
  std::thread server;
};

}  // namespace support
