#include "core/profile/aws_connection.h"

#include "core/profile/facebook_connection.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/storage/damaged_record.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace game {

DESCRIBE(AwsConnection, Component, FIELDS(IdentityPoolId, S3Region, S3BucketName),
         ACTIONS(GetObject, GetBucketList, GetObjects, DeleteObject));

namespace {

using Done = ObjectStorage::Done;
using Result = ObjectStorage::Result;

/// Real seconds after which the game starts without a social network that does not come up.
constexpr double kSocialPatience = 5;
constexpr const char* kDefaultIdentityPool = "eu-central-1:00000000-0000-0000-0000-000000000000";

/// Every logged-out player has this key, so its object is never used or written.
bool IsSharedKey(const std::string& key) { return key == std::string(XmlLoader::EMPTY) + AwsConnection::XML; }

void RequireForPolicy(std::string_view value, std::string_view name) {
  if (!value.empty()) return;
  throw std::invalid_argument(fmt::format("{} cannot be null or empty. It's required to build post policy", name));
}

}  // namespace

void AwsConnection::OnCreate() {
  if (ClaimInstance(SecondCopy::Stay)) UseEmail(XmlLoader::EMPTY);
}

void AwsConnection::OnStart() {
  // A second start-up would put the stored profile in place of the one being played.
  if (Instance().Get() == this) StartRoutine(StartUp());
}

Routine AwsConnection::StartUp() {
  const double giveUp = Time::RealNow() + kSocialPatience;
  co_await Until([giveUp] { return Social::Get().IsInitialized() || Time::RealNow() >= giveUp; });

  gettingCloudSave = true;
  if (Social::Get().IsLoggedIn()) {
    FacebookConnection::Instance()->GetEmail();
  } else {
    UseEmail(XmlLoader::EMPTY);
    GetObject();
  }
  XmlLoader::Instance()->LoadLocal();
  co_await XmlLoader::AwaitCloud([] { return !*gettingCloudSave; });
  XmlLoader::Instance()->ChooseSave();
}

void AwsConnection::UseEmail(const std::string& address) {
  email = address;
  FileName = address + XML;
}

const ObjectStorage::Credentials& AwsConnection::Credentials() {
  if (!credentials) {
    credentials = {IdentityPoolId.empty() ? Settings::Text("cloud.identityPool", kDefaultIdentityPool) : IdentityPoolId,
                   _S3Region()};
    ObjectStorage::Get().SignIn(*credentials);
  }
  return *credentials;
}

ObjectStorage& AwsConnection::Client() {
  Credentials();
  return ObjectStorage::Get();
}

void AwsConnection::GetObject() {
  if (XmlLoader::Instance()->IsAskingPlayer()) return;
  gettingCloudSave = true;
  FileName = *email + XML;
  LogInfo("Email: {}", *email);
  text = fmt::format("fetching {} from bucket {}", *FileName, S3BucketName);

  ++openFetches;
  Client().GetObject(S3BucketName, *FileName, Done::Once(this, [this, key = *FileName](const Result& result) {
                       --openFetches;
                       TakeFetched(key, result);
                     }));
  XmlLoader::LoadServer({});
}

void AwsConnection::TakeFetched(const std::string& key, const Result& result) {
  const Ref<XmlLoader> loader = XmlLoader::Instance();
  if (result.status == ObjectStorage::Status::Failed) return;
  // Another account may have logged in meanwhile, and the copy on offer must stay the one that the player sees.
  if (key != *FileName || loader->IsAskingPlayer()) return;
  const bool isPlayersCopy = !IsSharedKey(key) && Social::Get().IsLoggedIn();

  if (result.Ok()) {
    LogInfo("Aws connnected");
    SetConnected(true);
    LogInfo("{}", key);
    try {
      if (isPlayersCopy && result.body.empty()) throw DamagedRecord("it is empty");
      XmlLoader::LoadServer(isPlayersCopy ? result.body : "");
    } catch (const DamagedRecord& damage) {
      return LogError("The cloud copy cannot be read, and is left as it is: {}", damage.what());
    }
    text += "\n" + result.body;
    gettingCloudSave = false;
  }
  if (isPlayersCopy) loader->CloudAnswered();
}

void AwsConnection::PostObject() {
  if (IsSharedKey(*FileName)) return;
  text = "Retrieving the file";
  const std::string name = GetFileHelper();
  text += "\nCreating request object";
  std::optional<std::string> body = ReadFile(Path::Data() / name);
  if (!body) return LogError("Server save failed: {} cannot be read", name);

  XmlSaver::isSaving = true;
  Client().PutObject(S3BucketName, name, *std::move(body), Done::Once(this, [](const Result& result) {
                       if (result.Ok()) {
                         LogInfo("Server save completed");
                       } else {
                         LogError("Server save failed: {}", result.error);
                       }
                       XmlSaver::isSaving = false;
                     }));
}

std::string AwsConnection::GetFileHelper() {
  const Path file = Path::Data() / *FileName;
  if (!FileExists(file)) WriteFile(file, "A sample file from Larkhollow.\n");
  return *FileName;
}

ObjectStorage::Done AwsConnection::ReportListing(std::function<std::string(const ObjectStorage::Entry&)> line) {
  return Done::Once(this, [this, line = std::move(line)](const Result& result) {
    text += "\n";
    text += result.Ok() ? "Got Response \nPrinting now \n" : "Got Exception \n" + result.error;
    for (const ObjectStorage::Entry& entry : result.entries) text += line(entry);
  });
}

void AwsConnection::GetBucketList() {
  text = "Fetching all the Buckets";
  LogInfo("{}", text);
  Client().ListBuckets(ReportListing([](const ObjectStorage::Entry& bucket) {
    return fmt::format("bucket = {}, created date = {} \n", bucket.name, bucket.date);
  }));
}

void AwsConnection::GetObjects() {
  text = "Fetching all the Objects from " + S3BucketName;
  Client().ListObjects(S3BucketName,
                       ReportListing([](const ObjectStorage::Entry& object) { return object.name + "\n"; }));
}

void AwsConnection::DeleteObject() {
  text = fmt::format("deleting {} from bucket {}", *FileName, S3BucketName);
  Client().DeleteObject(S3BucketName, *FileName, Done::Once(this, [this, key = *FileName](const Result& result) {
                          text += "\n";
                          text += result.Ok() ? "Got Response \n \ndeleted objects \n" + key : "Got Exception \n";
                        }));
}

std::string AwsConnection::GetPostPolicy(std::string_view bucketName, std::string_view key,
                                         std::string_view contentType) {
  bucketName = Trimmed(bucketName);
  key = Trimmed(key);
  contentType = Trimmed(contentType);
  if (key.starts_with('/')) throw std::invalid_argument("uploadFileName cannot start with / ");
  RequireForPolicy(bucketName, "bucketName");
  RequireForPolicy(key, "uploadFileName");
  RequireForPolicy(contentType, "contentType");

  const std::string_view folders = key.substr(0, key.rfind('/') + 1);
  return fmt::format(R"({{"expiration": "{}","conditions": [{{"bucket": {}}},["starts-with", "$key", {}],)"
                     R"({{"acl": "private"}},["eq", "$Content-Type", {}]]}})",
                     DateTime::UtcNow().AddHours(24).ToIsoText(), Json::Quote(bucketName), Json::Quote(folders),
                     Json::Quote(contentType));
}

}  // namespace game
