/*
 * Leads each change of page through ShowPage, which sets the index and the counter at once and
 * then asks for the page's template. FieldLoaded puts the page in place when the template arrives.
 * `fieldLoaded` is false until the first page stands, and until then Turn does nothing.
 */
#include "ui/widgets/tq_ui_list_scroll.h"

#include "engine/services/links.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "ui/template_choice.h"

namespace game {

DESCRIBE_RECORD(TqUiListScroll::TqUiField, FIELDS(onClick, fieldTemplate, fieldTemplateReference));
DESCRIBE(TqUiListScroll, Component, FIELDS(scrollList, fieldSpawn, left, right, currentPageText, pagesCountText),
         ACTIONS(OnLeftClick, OnRightClick, ResetScrollList, InvokeEvent, OpenLink));

void TqUiListScroll::OpenLink(const std::string& url) { engine::OpenLink(url); }

void TqUiListScroll::OnStart() {
  ResetScrollList();
  left->onClick.AddListener(this, [this] { OnLeftClick(); });
  right->onClick.AddListener(this, [this] { OnRightClick(); });
  if (pagesCountText) pagesCountText->text = std::to_string(scrollList.size());
}

void TqUiListScroll::OnDisable() { ResetScrollList(); }

void TqUiListScroll::Turn(int pages) {
  // With 3 pages, a step back from the first gives Wrap(-1, 3) = 2, the last.
  if (fieldLoaded) ShowPage(Wrap(activeFieldIndex + pages, Count(scrollList)));
}

void TqUiListScroll::ShowPage(int index) {
  activeFieldIndex = index;
  UpdateCurrentPageText();
  // An empty list comes here with index 0 and loads nothing.
  if (HasIndex(scrollList, index)) LoadField(scrollList[index]);
}

void TqUiListScroll::LoadField(const TqUiField& field) {
  WithTemplate(*this, field.fieldTemplate, field.fieldTemplateReference,
               [this](Ref<Object> page) { FieldLoaded(page); });
}

void TqUiListScroll::FieldLoaded(Ref<Object> page) {
  if (!page) return LogError("FATAL ERROR: UIField Failed to Load");
  // The new page is stored first and the one before goes to Destroy. A failed load has returned by
  // now, so it leaves the old page standing.
  Destroy(std::exchange(activeFieldObject, Instantiate(page, fieldSpawn)));
  if (const Ref<Button> button = ComponentOf<Button>(activeFieldObject)) {
    // The index is copied as the page arrives, so a later turn does not change whose events this
    // button runs.
    button->onClick.AddListener(this, [this, index = activeFieldIndex] { InvokeEvent(index); });
  }
  fieldLoaded = true;
}

void TqUiListScroll::UpdateCurrentPageText() const {
  // Padded with zeros to the width of the page count: the third of 12 pages reads 03.
  if (currentPageText)
    currentPageText->text = fmt::format("{:0{}}", activeFieldIndex + 1, std::to_string(scrollList.size()).size());
}

}  // namespace game
