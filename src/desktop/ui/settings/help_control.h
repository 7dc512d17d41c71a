#pragma once

#include "core/game.h"

namespace game {

/// Turns the pages of the help, one shown at a time. Pages are numbered from 1.
class HelpControl : public Component {
 public:
  int pagesAmmount = 0;
  /// Its children are the pages, in order.
  Ref<Object> pages;
  Ref<Text> currentPageNumberLabel, maxPageNumberLabel;
  Ref<Button> nextPageButton, previousPageButton;

  void OpenHelpPage(int pageNumber);
  void ChangePageRight();
  void ChangePageLeft();

 private:
  void OnStart() override;
  void OnUpdate() override;

  /// Among the numbered pages; -1 for none.
  int FirstShownPage() const;
  bool IsShown(int index) const { return pages->Child(index)->IsActive(); }
  void TurnBy(int step);
};

}  // namespace game
