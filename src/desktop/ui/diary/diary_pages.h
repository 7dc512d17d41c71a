#pragma once

#include "core/game.h"
#include "engine/widgets/layout.h"

namespace game {

/// Lays the diary's entries out as pages side by side, each a column of DiaryControl::kEntriesPerPage entries that
/// starts at the top of this widget. The diary moves the whole to show a page.
class DiaryPages : public Arranger {
 public:
  float spacing = 0;

  void Arrange() override;
};

}  // namespace game
