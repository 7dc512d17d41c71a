// Which implementation stands behind each service. A port to a phone swaps in its vendors' here.
#include "engine/services/services.h"

#include "engine/base/per_run.h"
#include "engine/services/local/folder_storage.h"
#include "engine/services/local/local_advertising.h"
#include "engine/services/local/local_analytics.h"
#include "engine/services/local/local_game_service.h"
#include "engine/services/local/local_installed_apps.h"
#include "engine/services/local/local_notifications.h"
#include "engine/services/local/local_social.h"
#include "engine/services/local/local_store.h"
#include "engine/services/s3/s3_storage.h"
#include "engine/storage/settings.h"

namespace engine {
namespace {

/// Those that this run has used, in that order.
PerRun<std::vector<std::unique_ptr<Service>>> inUse;

/// The run's one instance of a service, made on first use.
template <class Make>
auto& Provide(Make make) {
  // A static in a template exists once for each Make, and every lambda has a type of its own, so
  // the object storage and each StandIn get separate instances.
  static PerRun<decltype(make().get())> instance;
  if (!*instance) {
    auto made = make();
    instance = made.get();
    // The list owns the service; `instance` keeps a bare pointer, which moving the unique_ptr
    // leaves valid.
    inUse->push_back(std::move(made));
  }
  return **instance;
}

template <class StandIn>
StandIn& Provide() {
  return Provide([] { return std::make_unique<StandIn>(); });
}

}  // namespace

ObjectStorage& ObjectStorage::Get() {
  return Provide([]() -> std::unique_ptr<ObjectStorage> {
    // The setting is read when the storage is first asked for, so changing it later does not
    // replace the instance already made.
    const std::string endpoint = Settings::Text("cloud.endpoint");
    if (endpoint.empty()) return std::make_unique<FolderStorage>();
    return std::make_unique<S3Storage>(S3Storage::Access::FromEnvironment(endpoint));
  });
}

Social& Social::Get() { return Provide<LocalSocial>(); }
GameService& GameService::Get() { return Provide<LocalGameService>(); }
Store& Store::Get() { return Provide<LocalStore>(); }
Advertising& Advertising::Get() { return Provide<LocalAdvertising>(); }
Analytics& Analytics::Get() { return Provide<LocalAnalytics>(); }
Notifications& Notifications::Get() { return Provide<LocalNotifications>(); }
InstalledApps& InstalledApps::Get() { return Provide<LocalInstalledApps>(); }

void DeliverServiceAnswers(float realSeconds) {
  std::vector<std::function<void()>> due;
  // Answers are gathered from all services before the first is delivered: a handler may ask for a
  // service not used so far, and the push into `inUse` would invalidate this loop's iterators.
  // What a handler queues meanwhile waits for a later call.
  for (const auto& service : *inUse) service->CollectAnswers(realSeconds, due);
  for (const auto& deliver : due) deliver();
}

}  // namespace engine
