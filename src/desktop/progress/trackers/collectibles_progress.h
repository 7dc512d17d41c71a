#pragma once

#include "core/edition/trackers.h"
#include "desktop/progress/save_records.h"

namespace game {

/// Keeps the collectibles counters of the current profile in its collectibles file. Its children stand for the kinds
/// and are named like the counters. The counts are read again whenever another scene becomes active, and written at
/// every pick-up and when the tracker goes; the title and menu scenes write nothing.
class CollectiblesProgress : public Component, public CollectiblesTracker, public Single<CollectiblesProgress> {
 public:
  std::vector<Ref<Object>> collectibles;
  std::vector<records::CollectiblesProgressData> collectiblesInfo;

  /// Takes the counts from the counters and writes them.
  void SaveSceneProgress() override;
  void OnSceneWasSwitched(const std::string& current, const std::string& next);

  void LoadSceneProgress();
  void LoadDefaultSceneProgress();
  /// One record for each kind, at 0.
  void Load();
  /// Shows each record's count on its counter.
  void UpdateSceneInfo();
  /// One record for each kind, as its counter shows it.
  void CheckSceneInfo();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace game
