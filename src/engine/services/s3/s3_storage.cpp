#include "engine/services/s3/s3_storage.h"

#include <fmt/format.h>

#include <cstdlib>
#include <pugixml.hpp>

#include "engine/base/percent_encoding.h"

namespace engine {
namespace {

constexpr size_t kMaxListedObjects = 100'000;
constexpr const char* kDefaultRegion = "us-east-1";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// "/bucket/key", each name one step of the path. None when a name would address something else than it says.
std::optional<std::string> Target(std::initializer_list<std::string_view> names) {
  std::string target;
  for (const std::string_view name : names) {
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    target += '/' + PercentEncode(name);
  }
  return target;
}

pugi::xml_document ParseXml(const std::string& text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) document.reset();
  return document;
}

/// Only the error's code is passed on: the rest of it can quote the request, with its key and token.
ObjectStorage::Result Refusal(const HttpClient::Response& response) {
  using Status = ObjectStorage::Status;
  if (response.status == 0) return {Status::Failed, response.error};
  const std::string code = PercentEncode(ParseXml(response.body).child("Error").child_value("Code")).substr(0, 64);
  return {response.status == 404 && code == "NoSuchKey" ? Status::NoSuchObject : Status::Failed,
          fmt::format("HTTP {} {}", response.status, code)};
}

}  // namespace

S3Storage::Access S3Storage::Access::FromEnvironment(std::string endpoint) {
  return {std::move(endpoint), Environment("AWS_ACCESS_KEY_ID"), Environment("AWS_SECRET_ACCESS_KEY"),
          Environment("AWS_SESSION_TOKEN")};
}

S3Storage::S3Storage(Access given) : access(std::move(given)) {
  while (access.endpoint.ends_with('/')) access.endpoint.pop_back();
  if (access.endpoint.find("://") == std::string::npos) access.endpoint.insert(0, "https://");
}

void S3Storage::GetObject(const std::string& bucket, const std::string& key, Done done) {
  Send("GET", Target({bucket, key}), {}, done,
       [this, done](std::string body) { Answer(done, Result{.body = std::move(body)}); });
}

void S3Storage::PutObject(const std::string& bucket, const std::string& key, std::string body, Done done) {
  Send("PUT", Target({bucket, key}), std::move(body), done, [this, done](const auto&) { Answer(done, Result()); });
}

void S3Storage::DeleteObject(const std::string& bucket, const std::string& key, Done done) {
  Send("DELETE", Target({bucket, key}), {}, done, [this, done](const auto&) { Answer(done, Result()); });
}

void S3Storage::ListObjects(const std::string& bucket, Done done) { ListPage(bucket, {}, done); }

void S3Storage::ListPage(const std::string& bucket, std::vector<Entry> found, const Done& done) {
  std::optional<std::string> target = Target({bucket});
  if (target && !found.empty()) *target += "?marker=" + PercentEncode(found.back().name);

  Send("GET", target, {}, done, [this, bucket, found = std::move(found), done](const std::string& body) mutable {
    const pugi::xml_document document = ParseXml(body);
    const pugi::xml_node page = document.child("ListBucketResult");
    if (!page) return Answer(done, Failure("The answer is no list of objects"));
    for (const pugi::xml_node object : page.children("Contents")) {
      found.push_back({object.child_value("Key"), object.child_value("LastModified")});
    }
    if (!page.child("IsTruncated").text().as_bool()) return Answer(done, Result{.entries = std::move(found)});
    if (!page.child("Contents") || found.size() > kMaxListedObjects) {
      return Answer(done, Failure("The list of objects does not end"));
    }
    ListPage(bucket, std::move(found), done);
  });
}

void S3Storage::ListBuckets(Done done) {
  Send("GET", "/", {}, done, [this, done](const std::string& body) {
    const pugi::xml_document document = ParseXml(body);
    const pugi::xml_node list = document.child("ListAllMyBucketsResult");
    Result result = list ? Result() : Failure("The answer is no list of buckets");
    for (const pugi::xml_node bucket : list.child("Buckets").children("Bucket")) {
      result.entries.push_back({bucket.child_value("Name"), bucket.child_value("CreationDate")});
    }
    Answer(done, std::move(result));
  });
}

void S3Storage::Send(const std::string& method, const std::optional<std::string>& target,
                     std::optional<std::string> body, const Done& done, std::function<void(std::string)> succeeded) {
  if (conduct.fails) return Answer(done, Failure("The storage cannot be reached"));
  if (!target) return Answer(done, Failure("A bucket or key has no usable name"));

  HttpClient::Request request{.method = method,
                              .url = access.endpoint + *target,
                              .headers = {"x-amz-content-sha256: UNSIGNED-PAYLOAD"},
                              .body = std::move(body),
                              .region = credentials.region.empty() ? kDefaultRegion : credentials.region,
                              .accessKey = access.accessKey,
                              .secretKey = access.secretKey,
                              .timeLimit = access.timeLimit};
  if (request.body) request.headers.emplace_back("Content-Type: application/octet-stream");
  if (!access.sessionToken.empty()) request.headers.push_back("x-amz-security-token: " + access.sessionToken);

  http.Send(std::move(request), [this, done, succeeded = std::move(succeeded)](HttpClient::Response response) {
    if (response.status / 100 != 2) return Answer(done, Refusal(response));
    succeeded(std::move(response.body));
  });
}

}  // namespace engine
