/*
 * Scrolls the inventory bar one slot at a time and keeps its arrows, front picture and caption up
 * to date. The move methods only change valueToMove and inventoryStep, which have to change
 * together; OnUpdate then glides the content towards valueToMove. Arrows are decided at the end of
 * the frame from the scrollbar.
 */
#include "interaction/inventory/toolbar_control.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "interaction/inventory/bars.h"
#include "minigames/framework/minigame_ui.h"

namespace game {
namespace {

/// The scrollbar's values from which the bar counts as at its ends.
constexpr float kLeftEnd = 0.01f, kRightEnd = 0.98f;

void ShowFrontPicture(bool shown) {
  if (const auto display = MinigameUI::Instance()) SetActiveIfSet(display->InventoryPictureFront, shown);
}

}  // namespace

DESCRIBE(ToolbarControl, Component,
         FIELDS(itemBar, inventoryContent, scrollLeftButton, scrollRightButton, scrollSpeed, selectedItemText),
         ACTIONS(MoveBarLeft, MoveBarRight, SetInventoryPosition, PositionBar, ClearInventory, InventoryArrowsBehaviour,
                 IncreseInventoryStep, DecreseInventoryStep));

void ToolbarControl::OnStart() {
  TurnToFirstPage();
  ShowArrows(false, false);
  InventoryArrowsBehaviour();
}

void ToolbarControl::OnUpdate() {
  if (itemBar->Owner().IsActiveInHierarchy()) {
    Object& content = itemBar->content->Owner();
    // Covers a share of the remaining way each frame, so the glide slows as it nears its goal.
    // With scrollSpeed 5 and a frame of 0.02 s the share is 0.1: from 0 towards -130 the first
    // frame moves 13.
    content.SetLocalPosition(Lerp(content.LocalPosition(), Vec3(valueToMove, 0, 0), Time::Delta() * scrollSpeed));
    InventoryArrowsBehaviour();
    if (!Overflows()) ShowThatAllFit();
  }

  if (const auto display = MinigameUI::Instance()) {
    // The count is renewed before MoveBarLeft, whose limit depends on it. With 7 slots at step 2,
    // losing one leaves 6 and the bar goes back to step 1. Several lost in one frame still give
    // one step.
    const int before = std::exchange(numberOfSlots, display->InventoryContent->ChildCount());
    if (numberOfSlots < before && inventoryStep > 0) MoveBarLeft();
  }
}

bool ToolbarControl::Overflows() const { return itemBar->horizontalScrollbar->Owner().IsActiveInHierarchy(); }

/// Waits for the frame's layout, which brings the scrollbar up to date.
Routine ToolbarControl::LateArrow() {
  co_await EndOfFrame();
  if (!MinigameUI::Instance()) co_return;
  if (!Overflows()) co_return ShowThatAllFit();

  const Scrollbar& scrollbar = *itemBar->horizontalScrollbar;
  // In a scene with "HO" in its name the arrows keep their state.
  if (ContainsText(Scenes::ActiveName(), "HO") || scrollbar.size >= 1) co_return;
  if (scrollbar.value < 1) ShowFrontPicture(false);
  // A value of 0.5 shows both arrows, 0.005 only the right one and 0.99 only the left one.
  ShowArrows(scrollbar.value > kLeftEnd, scrollbar.value < kRightEnd);
}

void ToolbarControl::ShowArrows(bool left, bool right) const {
  SetActiveIfSet(scrollLeftButton, left);
  SetActiveIfSet(scrollRightButton, right);
}

void ToolbarControl::ShowThatAllFit() const {
  ShowArrows(false, false);
  ShowFrontPicture(true);
}

void ToolbarControl::MoveBarLeft() { MoveBar(-1); }
void ToolbarControl::MoveBarRight() { MoveBar(1); }

// Moving right makes the content's x smaller: slots 100 wide with spacing 10 go from 0 to -110.
// With 8 slots the step stops at 3; with five or fewer it stays 0.
void ToolbarControl::MoveBar(int direction) {
  DeselectAllSlots();
  const Widget& content = *itemBar->content;
  if (content.Owner().ChildCount() == 0) return;

  const float pitch = content.Owner().Child(0)->Get<Widget>()->size.x + content.Get<Layout>()->spacing.x;
  valueToMove = Clamp(valueToMove - static_cast<float>(direction) * pitch, -content.Size().x, 0);
  inventoryStep = Clamp(inventoryStep + direction, 0, std::max(numberOfSlots - kVisibleSlots, 0));
}

void ToolbarControl::SetInventoryPosition(int slot) {
  // Both ends are taken before the loops, since each move changes inventoryStep. From step 0 with
  // 8 slots, slot 7 takes three moves right and ends with 3 to 7 in view; a slot already in view
  // takes none.
  const int first = inventoryStep, last = first + kVisibleSlots - 1;
  for (int i = last; i < slot; ++i) MoveBarRight();
  for (int i = first; i > slot; --i) MoveBarLeft();
}

void ToolbarControl::TurnToFirstPage() {
  valueToMove = 0;
  inventoryStep = 0;
}

void ToolbarControl::PositionBar() { StartRoutine(LatePositionBar()); }

Routine ToolbarControl::LatePositionBar() {
  TurnToFirstPage();
  // Lets slots added in this frame arrive before they are counted.
  co_await EndOfFrame();
  // By index and not by count, so that two arrivals in one frame do not scroll twice as far.
  SetInventoryPosition(inventoryContent->ChildCount() - 1);
}

void ToolbarControl::ClearInventory() {
  for (const Ref<Object>& slot : inventoryContent->Children()) Destroy(slot);
}

void ToolbarControl::SetItemSelection(bool state, const std::string& itemText, Vec3 slotPosition) {
  const Ref<Object> caption = Instance() ? Instance()->selectedItemText : nullptr;
  SetActiveIfSet(caption, state);
  if (!caption || !state) return;
  // Moves the caption by the difference in x only, so its height stays as placed.
  caption->Move({slotPosition.x - caption->Position().x, 0, 0});
  SetTextOf(caption->Child(0), itemText);
}

void ToolbarControl::IncreseInventoryStep() {
  const auto display = MinigameUI::Instance();
  if (display && inventoryStep < display->InventoryContent->ChildCount() - kVisibleSlots) ++inventoryStep;
}

void ToolbarControl::DecreseInventoryStep() { inventoryStep = std::max(inventoryStep - 1, 0); }

}  // namespace game
