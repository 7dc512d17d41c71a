#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Signed web requests that never block: they move on whenever Poll is called. Certificates are verified, redirects
/// are not followed, and every request ends, at the latest by its time limit.
class HttpClient {
 public:
  struct Request {
    std::string method;
    std::string url;
    std::vector<std::string> headers;
    std::optional<std::string> body;

    /// For Signature Version 4. Without a key the request is anonymous.
    std::string region;
    std::string accessKey;
    std::string secretKey;

    float timeLimit = 30;  ///< Seconds.
  };

  struct Response {
    long status = 0;    ///< 0 when no whole answer came.
    std::string error;  ///< Why none came.
    std::string body;
  };
  using Done = std::function<void(Response)>;

  HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  /// Abandons the requests that are under way.
  ~HttpClient();

  void Send(Request request, Done done);
  /// Calls `done` for every request that has ended.
  void Poll();

 private:
  class Transfer;

  void* multi;
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace engine
