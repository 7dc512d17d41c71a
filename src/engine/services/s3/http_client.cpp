#include "engine/services/s3/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

#include "engine/storage/files.h"

namespace engine {
namespace {

CURLM* NewMulti() {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw std::runtime_error("libcurl cannot be started");
  return multi;
}

}  // namespace

class HttpClient::Transfer {
 public:
  Transfer(CURLM* multi, Request given, Done done) : multi(multi), request(std::move(given)), done(std::move(done)) {
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    Set(CURLOPT_HTTPHEADER, headers);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(request.timeLimit * 1000), 1L));
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, &received);
    if (request.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      Set(CURLOPT_POSTFIELDS, request.body->data());
    }
    if (!request.accessKey.empty()) {
      Set(CURLOPT_AWS_SIGV4, ("aws:amz:" + request.region + ":s3").c_str());
      Set(CURLOPT_USERNAME, request.accessKey.c_str());
      Set(CURLOPT_PASSWORD, request.secretKey.c_str());
    }
    if (!outcome && curl_multi_add_handle(multi, easy) != CURLM_OK) outcome = CURLE_FAILED_INIT;
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void Notice(const CURLMsg& message) {
    if (message.easy_handle == easy && message.msg == CURLMSG_DONE) outcome = message.data.result;
  }

  bool HasEnded() const { return outcome.has_value(); }

  void Report() {
    if (outcome == CURLE_WRITE_ERROR) return done({.error = "The answer is too large"});
    if (outcome != CURLE_OK) return done({.error = curl_easy_strerror(outcome.value_or(CURLE_FAILED_INIT))});
    Response response{.body = std::move(received)};
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    done(std::move(response));
  }

 private:
  /// A request that cannot have all its options, such as its signature, is not sent.
  void Set(CURLoption option, auto value) {
    if (const CURLcode code = curl_easy_setopt(easy, option, value); code != CURLE_OK) outcome = code;
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (count > kMaxStoredSize - body.size()) return 0;
    body.append(bytes, count);
    return count;
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  Request request;
  Done done;
  std::string received;
  std::optional<CURLcode> outcome;
};

HttpClient::HttpClient() : multi(NewMulti()) {}

HttpClient::~HttpClient() {
  transfers.clear();
  curl_multi_cleanup(multi);
}

void HttpClient::Send(Request request, Done done) {
  transfers.push_back(std::make_unique<Transfer>(multi, std::move(request), std::move(done)));
}

void HttpClient::Poll() {
  if (transfers.empty()) return;
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    for (const auto& transfer : transfers) transfer->Notice(*message);
  }

  // A report may send the next request, so the list is set right first.
  std::vector<std::unique_ptr<Transfer>> ended;
  for (auto& transfer : std::exchange(transfers, {})) {
    (transfer->HasEnded() ? ended : transfers).push_back(std::move(transfer));
  }
  for (const auto& transfer : ended) transfer->Report();
}

}  // namespace engine
