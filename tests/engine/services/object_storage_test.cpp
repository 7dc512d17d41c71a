// The S3 tests speak to a double of the server on loopback, or to the server that LARKHOLLOW_TEST_S3 names, with the
// keys of the environment: tools/test_s3.sh starts one.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <list>
#include <thread>

#include "engine/services/local/folder_storage.h"
#include "engine/services/s3/s3_storage.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "support/s3_double.h"
#include "support/stage.h"

namespace engine {
namespace {

using Result = ObjectStorage::Result;
using Status = ObjectStorage::Status;

constexpr const char* kBucket = "saves";

/// Makes one request and waits for its answer.
template <class... Parameters>
Result Ask(ObjectStorage& storage, void (ObjectStorage::*request)(Parameters...), const auto&... arguments) {
  const auto answer = std::make_shared<std::optional<Result>>();
  (storage.*request)(arguments..., {answer, [&](const Result& result) { *answer = result; }});
  while (!*answer) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<std::function<void()>> due;
    storage.CollectAnswers(0, due);
    for (const auto& deliver : due) deliver();
  }
  return **answer;
}

Result Get(ObjectStorage& storage, const std::string& key, const std::string& bucket = kBucket) {
  return Ask(storage, &ObjectStorage::GetObject, bucket, key);
}

auto Lists(const std::string& name) { return testing::Contains(testing::Field(&ObjectStorage::Entry::name, name)); }

void ExpectKeepsObjects(ObjectStorage& storage) {
  const std::string key = "zoë+1 ?#&%@example.com.xml", body("<a>\0\xFF</a>", 9);
  EXPECT_EQ(Get(storage, key).status, Status::NoSuchObject);
  EXPECT_EQ(Get(storage, "").status, Status::Failed);

  ASSERT_EQ(Ask(storage, &ObjectStorage::PutObject, kBucket, key, body).error, "");
  EXPECT_EQ(Get(storage, key).body, body);
  EXPECT_THAT(Ask(storage, &ObjectStorage::ListObjects, kBucket).entries, Lists(key));
  EXPECT_THAT(Ask(storage, &ObjectStorage::ListBuckets).entries, Lists(kBucket));

  EXPECT_TRUE(Ask(storage, &ObjectStorage::DeleteObject, kBucket, key).Ok());
  EXPECT_EQ(Get(storage, key).status, Status::NoSuchObject);
}

TEST(FolderStorage, KeepsObjectsAndTellsMissingFromUnreadable) {
  const support::Stage stage;
  ObjectStorage& storage = ObjectStorage::Get();
  ExpectKeepsObjects(storage);
  CreateFolder(FolderStorage::Folder() / kBucket / "odd");
  EXPECT_EQ(Get(storage, "odd").status, Status::Failed);
}

/// A port on loopback that takes connections and says nothing.
class SilentServer {
 public:
  SilentServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(handle, generic, size) == 0 && listen(handle, 4) == 0 && getsockname(handle, generic, &size) == 0);
    endpoint = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  }
  ~SilentServer() { close(handle); }

  /// What the first client sent before it gave up; nothing if none has come within a few seconds.
  std::string Heard() const {
    pollfd waiting{.fd = handle, .events = POLLIN};
    if (poll(&waiting, 1, 5000) != 1) return "";
    const int client = accept(handle, nullptr, nullptr);
    std::string text(4096, '\0');
    text.resize(std::max<ssize_t>(read(client, text.data(), text.size()), 0));
    close(client);
    return text;
  }

  std::string endpoint;

 private:
  int handle = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(S3Storage, SignsItsRequestsAndGivesUpOnAServerThatIsSilentOrGone) {
  std::optional<SilentServer> server(std::in_place);
  // Long enough for the request to reach the server on a busy machine before the client gives up.
  S3Storage storage({server->endpoint, "KEY", "SECRET", "", 2.f});
  storage.SignIn({.region = "eu-central-1"});

  EXPECT_EQ(Get(storage, "../a@b").status, Status::Failed);
  EXPECT_THAT(server->Heard(), testing::AllOf(testing::StartsWith("GET /saves/..%2Fa%40b "),
                                              testing::ContainsRegex("Credential=KEY/[0-9]+/eu-central-1/s3/"),
                                              testing::Not(testing::HasSubstr("SECRET"))));
  server.reset();
  EXPECT_EQ(Get(storage, "a").status, Status::Failed);
}

/// Sets an environment variable for its lifetime, and then puts back what it was.
class EnvironmentVariable {
 public:
  EnvironmentVariable(std::string name, const std::string& value) : name(std::move(name)) {
    if (const char* old = std::getenv(this->name.c_str())) before = old;
    setenv(this->name.c_str(), value.c_str(), 1);
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
  ~EnvironmentVariable() { before ? setenv(name.c_str(), before->c_str(), 1) : unsetenv(name.c_str()); }

 private:
  std::string name;
  std::optional<std::string> before;
};

class S3Server : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* given = std::getenv("LARKHOLLOW_TEST_S3")) {
      endpoint = given;
      return;
    }
    server.emplace(support::S3Double::Access{kAccessKey, kSecretKey}, std::vector<std::string>{kBucket, "crowd"});
    endpoint = server->endpoint;
    keys.emplace_back("AWS_ACCESS_KEY_ID", kAccessKey);
    keys.emplace_back("AWS_SECRET_ACCESS_KEY", kSecretKey);
    keys.emplace_back("AWS_SESSION_TOKEN", "");
    // A proxy of the machine's would be asked for loopback too, and cannot reach the double there.
    keys.emplace_back("no_proxy", "127.0.0.1");
  }

  static constexpr const char* kAccessKey = "LARKHOLLOWTESTS";
  static constexpr const char* kSecretKey = "secret-of-the-tests";

  std::string endpoint;
  std::optional<support::S3Double> server;
  std::list<EnvironmentVariable> keys;
};

TEST_F(S3Server, IsChosenByTheSettingsAndKeepsObjects) {
  const support::Stage stage;
  Settings::Set("cloud.endpoint", endpoint);
  ExpectKeepsObjects(ObjectStorage::Get());
  EXPECT_FALSE(FolderExists(FolderStorage::Folder()));
}

TEST_F(S3Server, AWrongKeyOrBucketIsNotAMissingObject) {
  S3Storage stranger({endpoint, "WRONGKEY", "secret"});
  const Result refused = Get(stranger, "a");
  EXPECT_EQ(refused.status, Status::Failed);
  EXPECT_EQ(refused.error, "HTTP 403 InvalidAccessKeyId");

  // The server that tools/test_s3.sh starts takes any signature of a known key; S3 and the double check them.
  if (server) {
    S3Storage::Access forger = S3Storage::Access::FromEnvironment(endpoint);
    forger.secretKey += "x";
    S3Storage forged(forger);
    EXPECT_EQ(Get(forged, "a").error, "HTTP 403 SignatureDoesNotMatch");
  }

  S3Storage storage(S3Storage::Access::FromEnvironment(endpoint));
  EXPECT_EQ(Get(storage, "a", "no-such-bucket").status, Status::Failed);
}

TEST_F(S3Server, AListingGoesOnPastItsFirstPage) {
  constexpr int kObjects = 1005;
  S3Storage storage(S3Storage::Access::FromEnvironment(endpoint));
  for (int i = 0; i < kObjects; ++i) Ask(storage, &ObjectStorage::PutObject, "crowd", fmt::format("{:04}", i), "x");
  EXPECT_EQ(Ask(storage, &ObjectStorage::ListObjects, "crowd").entries.size(), kObjects);
}

}  // namespace
}  // namespace engine
