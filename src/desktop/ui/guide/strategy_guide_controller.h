#pragma once

#include "core/game.h"

namespace game {

/// The strategy guide: a book of pages, turned one at a time, with a front page whose entries open their sections.
class StrategyGuideController : public Component {
 public:
  Ref<Button> nextBtn, previousBtn, backBtn;
  Ref<Text> titleText;
  /// As in "3/12".
  Ref<Text> pageText;
  /// Its children are the entries of the front page, each with a label that names its section.
  Ref<Object> frontPage;
  /// Its children are the pages, in order.
  Ref<Object> panelsParent;

  /// In the order of the front page.
  std::vector<Ref<Text>> frontPageSections;
  /// The index of each section's first page.
  std::vector<int> sectionsStartList;
  std::vector<Ref<Object>> allPanels;
  /// From 1.
  int currentPageNumber = 1;

  void NextPage();
  void PreviousPage();
  /// To the first page.
  void Back();
  /// To the first page of the section at that place on the front page.
  void JumpTo(int index);

 private:
  void OnCreate() override;
  void OnEnable() override { ResetStates(); }
  void OnDisable() override { ResetStates(); }

  void Load();
  void FindSectionStarts();
  void ResetStates();
  void TurnTo(int pageNumber);
  void ShowPage(bool shown) const;
  int PageCount() const { return Count(allPanels); }
  /// The counter, the buttons and the title.
  void Refresh() const;
};

}  // namespace game
