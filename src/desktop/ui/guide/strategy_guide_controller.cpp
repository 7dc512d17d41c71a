/*
 * Runs the guide as a list of pages of which one is shown at a time. Loading gathers the front
 * page's labels and the pages, then matches them by title to learn where each section starts.
 * Every turn goes through one method that hides the old page, moves the number, shows the new page
 * and refreshes the buttons and texts.
 */
#include "desktop/ui/guide/strategy_guide_controller.h"

#include "desktop/ui/guide/strategy_guide_panel.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace game {

DESCRIBE(StrategyGuidePanel, Component, FIELDS(title, panelIndex));
DESCRIBE(StrategyGuideController, Component,
         FIELDS(nextBtn, previousBtn, backBtn, titleText, pageText, frontPage, panelsParent),
         ACTIONS(NextPage, PreviousPage, Back, JumpTo));

void StrategyGuideController::OnCreate() {
  Load();
  ResetStates();
}

void StrategyGuideController::Load() {
  sectionsStartList.clear();
  frontPageSections.clear();
  for (const Ref<Object>& entry : frontPage->Children()) {
    // Entries that are inactive or have no label get no section, so the index that JumpTo takes
    // counts only the entries kept here.
    const auto label = entry->IsActiveInHierarchy() ? entry->GetInChildren<Text>() : nullptr;
    if (label) frontPageSections.push_back(label);
  }
  sectionsStartList.assign(frontPageSections.size(), 0);
  for (const Ref<Object>& page : panelsParent->Children()) {
    // Children without a panel component are no pages and do not count in the numbering.
    if (!page->Get<StrategyGuidePanel>()) continue;
    allPanels.push_back(page);
    page->SetActive(false);
  }
  FindSectionStarts();
}

void StrategyGuideController::FindSectionStarts() {
  // A section starts at the first page with its title. The front page is page 0, so 0 also means "not found yet".
  for (int page = 0; page < PageCount(); ++page) {
    const std::string& title = allPanels[page]->Get<StrategyGuidePanel>()->Title();
    for (size_t section = 0; section < frontPageSections.size(); ++section) {
      // With pages titled Front, A, A, B, section A takes 1 at the second page and keeps it at the
      // third, and B takes 3.
      if (title == frontPageSections[section]->text && sectionsStartList[section] == 0)
        sectionsStartList[section] = page;
    }
  }
}

// Also runs whenever the guide is enabled or disabled, so it opens at page 1 each time.
void StrategyGuideController::ResetStates() {
  for (const Ref<Object>& page : allPanels) page->SetActive(false);
  currentPageNumber = 1;
  ShowPage(true);
  Refresh();
}

void StrategyGuideController::NextPage() {
  if (currentPageNumber < PageCount()) TurnTo(currentPageNumber + 1);
}

void StrategyGuideController::PreviousPage() {
  if (currentPageNumber > 1) TurnTo(currentPageNumber - 1);
}

void StrategyGuideController::Back() { TurnTo(1); }

// The list holds indices from 0 and pages count from 1: a start of 4 opens page 5. A section whose
// title matched no page still holds 0 and opens the front page.
void StrategyGuideController::JumpTo(int index) { TurnTo(sectionsStartList.at(index) + 1); }

void StrategyGuideController::TurnTo(int pageNumber) {
  // Has to come before the number changes, because ShowPage acts on the current page; otherwise
  // the old page would stay visible.
  ShowPage(false);
  currentPageNumber = pageNumber;
  ShowPage(true);
  Refresh();
}

void StrategyGuideController::ShowPage(bool shown) const {
  // The range check also covers a guide without pages, where page 1 does not exist.
  if (currentPageNumber >= 1 && currentPageNumber <= PageCount()) allPanels[currentPageNumber - 1]->SetActive(shown);
}

void StrategyGuideController::Refresh() const {
  const bool isFirst = currentPageNumber == 1;
  SetActiveIfSet(ObjectOf(previousBtn), !isFirst);
  SetActiveIfSet(ObjectOf(backBtn), !isFirst);
  SetActiveIfSet(ObjectOf(nextBtn), currentPageNumber < PageCount());
  // A guide without pages counts none and names none.
  pageText->text = fmt::format("{}/{}", PageCount() > 0 ? currentPageNumber : 0, PageCount());
  titleText->text = PageCount() > 0 ? allPanels[currentPageNumber - 1]->Get<StrategyGuidePanel>()->Title() : "";
}

}  // namespace game
