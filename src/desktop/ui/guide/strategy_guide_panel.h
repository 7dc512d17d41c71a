#pragma once

#include "core/game.h"

namespace game {

/// A page of the strategy guide. The pages of one section share its title.
class StrategyGuidePanel : public Component {
 public:
  std::string title;
  int panelIndex = 0;

  const std::string& Title() const { return title; }
  int PanelIndex() const { return panelIndex; }
};

}  // namespace game
