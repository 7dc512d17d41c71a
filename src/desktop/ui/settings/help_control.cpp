/*
 * Turns help pages by switching the active flags of sibling objects, so the open page is
 * remembered by the scene and not by a field. A turn finds the active page, hides it, shows its
 * neighbour and writes the number. The frame update then fits the two arrow buttons to whatever
 * page is open. Child indices start at 0, page numbers at 1.
 */
#include "desktop/ui/settings/help_control.h"

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace game {
namespace {

/// Switches it only when it has to change.
void Show(const Ref<Button>& button, bool shown) {
  if (button->Owner().IsActive() != shown) button->Owner().SetActive(shown);
}

}  // namespace

DESCRIBE(HelpControl, Component,
         FIELDS(pagesAmmount, pages, currentPageNumberLabel, maxPageNumberLabel, nextPageButton, previousPageButton),
         ACTIONS(OpenHelpPage, ChangePageRight, ChangePageLeft));

void HelpControl::OnStart() {
  pages->Child(0)->SetActive(true);
  Show(previousPageButton, false);
  maxPageNumberLabel->text = std::to_string(pagesAmmount);
}

void HelpControl::OnUpdate() {
  Show(previousPageButton, !IsShown(0));
  Show(nextPageButton, !IsShown(pagesAmmount - 1));
}

int HelpControl::FirstShownPage() const {
  for (int index = 0; index < pagesAmmount; ++index) {
    if (IsShown(index)) return index;
  }
  // TurnBy takes this as a reason to do nothing.
  return -1;
}

void HelpControl::OpenHelpPage(int pageNumber) {
  for (int index = 0; index < pagesAmmount; ++index) pages->Child(index)->SetActive(false);
  pages->Child(pageNumber - 1)->SetActive(true);
  currentPageNumberLabel->text = std::to_string(pageNumber);
}

void HelpControl::ChangePageRight() {
  if (!pages->Child(pages->ChildCount() - 1)->IsActive()) TurnBy(1);
}

void HelpControl::ChangePageLeft() {
  if (!IsShown(0)) TurnBy(-1);
}

void HelpControl::TurnBy(int step) {
  const int shown = FirstShownPage();
  if (shown < 0) return;
  pages->Child(shown)->SetActive(false);
  pages->Child(shown + step)->SetActive(true);
  // From index 2, a step of 1 shows index 3 and writes "4".
  currentPageNumberLabel->text = std::to_string(shown + step + 1);
}

}  // namespace game
