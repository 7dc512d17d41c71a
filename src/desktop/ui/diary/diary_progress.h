#pragma once

#include "desktop/progress/save_records.h"

namespace game {

/// The entries of the diary that the player has reached.
class DiaryProgress : public Component, public Single<DiaryProgress> {
 public:
  std::vector<records::DiaryProgressData> allUnlockedTasks;
};

}  // namespace game
