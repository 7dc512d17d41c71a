#pragma once

#include "core/edition/desktop_front_end.h"
#include "desktop/progress/save_records.h"

namespace game {

/// The diary: the story's tasks, which picking up, using and loading complete.
class DiaryControl : public Component, public Diary, public Single<DiaryControl> {
 public:
  /// In the order written.
  std::vector<records::DiaryData> diary;

  void OnItemPick(const std::string& itemName) override;
  void OnUsedItem(const std::string& targetName) override;
};

}  // namespace game
