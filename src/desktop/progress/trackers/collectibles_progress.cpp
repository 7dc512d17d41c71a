#include "desktop/progress/trackers/collectibles_progress.h"

#include "desktop/progress/save_system.h"
#include "engine/scene/scenes.h"
#include "interaction/collectibles/collectibles_manager.h"

namespace game {
namespace {

/// The title and menu scenes, in which the profile may be changing.
constexpr std::string_view kMenuMarker = "00";

records::CollectiblesProgressData RecordOf(const std::string& name, int count) {
  return {.item = {.name = name, .count = count}};
}

}  // namespace

DESCRIBE(CollectiblesProgress, Component,
         ACTIONS(SaveSceneProgress, LoadSceneProgress, LoadDefaultSceneProgress, Load, UpdateSceneInfo,
                 CheckSceneInfo));

// The kinds are known from the start, so that the counters already show the profile's counts when the scene that
// brings them is announced: the title keeps them in the profile at that moment.
void CollectiblesProgress::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  TakeRole();
  collectibles = Owner().Children();
  Scenes::ActiveChanged().Connect(this, &CollectiblesProgress::OnSceneWasSwitched);
}

// The scene that brings the tracker became active before the options had named the profile, so its counts are read
// once more now.
void CollectiblesProgress::OnStart() {
  collectibles = Owner().Children();
  OnSceneWasSwitched(Scenes::ActiveName(), Scenes::ActiveName());
}

void CollectiblesProgress::OnDestroy() {
  SaveSceneProgress();
  Scenes::ActiveChanged().Disconnect(this);
}

void CollectiblesProgress::OnSceneWasSwitched(const std::string& /*current*/, const std::string& /*next*/) {
  SaveSystem::DoesFileExists(SaveSystem::OwnFile(SaveSystem::kCollectiblesExtension)) ? LoadSceneProgress()
                                                                                      : LoadDefaultSceneProgress();
}

void CollectiblesProgress::LoadSceneProgress() {
  // A file that cannot be read gives nothing, not the counts read last, which may be another profile's.
  SaveSystem::savedCollectibles->clear();
  SaveSystem::LoadCollectibles();
  const std::vector<records::CollectiblesProgressData>& saved = *SaveSystem::savedCollectibles;
  // Kinds that the file does not know yet start at 0.
  Load();
  std::copy_n(saved.begin(), std::min(saved.size(), collectiblesInfo.size()), collectiblesInfo.begin());
  UpdateSceneInfo();
}

void CollectiblesProgress::LoadDefaultSceneProgress() {
  Load();
  UpdateSceneInfo();
}

void CollectiblesProgress::Load() {
  collectiblesInfo.clear();
  for (const Ref<Object>& kind : collectibles) {
    if (kind) collectiblesInfo.push_back(RecordOf(kind->Name(), 0));
  }
}

void CollectiblesProgress::UpdateSceneInfo() {
  const Ref<CollectiblesManager> counters = CollectiblesManager::Instance();
  if (!counters) return;
  for (const records::CollectiblesProgressData& record : collectiblesInfo)
    counters->SetCollectiblesCount(record.item.name, record.item.count);
}

void CollectiblesProgress::CheckSceneInfo() {
  collectibles = Owner().Children();
  collectiblesInfo.clear();
  const Ref<CollectiblesManager> counters = CollectiblesManager::Instance();
  for (const Ref<Object>& kind : collectibles) {
    const std::string& name = kind->Name();
    collectiblesInfo.push_back(RecordOf(name, counters ? counters->GetCollectiblesCount(name) : 0));
  }
}

void CollectiblesProgress::SaveSceneProgress() {
  // Without the counters every count would read 0.
  if (!CollectiblesManager::Instance()) return;
  CheckSceneInfo();
  SaveSystem::savedCollectibles = collectiblesInfo;
  if (Scenes::ActiveName().find(kMenuMarker) == std::string::npos) SaveSystem::SaveCollectibles();
}

}  // namespace game
