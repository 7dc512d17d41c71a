/*
 * Stacks the active widget children downward from the top left and moves right one page width
 * after each full column; hidden entries take no place.
 */
#include "desktop/ui/diary/diary_pages.h"

#include "desktop/ui/diary/diary_control.h"

namespace game {

DESCRIBE(DiaryPages, Component, FIELDS(spacing));

void DiaryPages::Arrange() {
  const Rect bounds = Widget::Of(Owner()).LocalBounds();
  Vec2 pen(bounds.min.x, bounds.max.y);
  int placed = 0;
  for (const Ref<Object>& child : Owner().Children()) {
    const Ref<Widget> entry = child->Get<Widget>();
    if (!entry || !child->IsActive()) continue;
    if (placed > 0 && placed % DiaryControl::kEntriesPerPage == 0) {
      // Entry 22, counted from 0, opens the third column, 820 right of the left edge.
      pen = {bounds.min.x + DiaryControl::kPageWidth * static_cast<float>(placed / DiaryControl::kEntriesPerPage),
             bounds.max.y};
    }
    entry->Place();
    const Rect own = entry->LocalBounds();
    const Vec2 corner(pen.x, pen.y - own.Height());
    // Subtracting the rectangle's minimum puts the entry's lower left corner on the spot, wherever
    // its own origin lies.
    child->SetLocalPosition(WithZ(corner - own.min, child->LocalPosition().z));
    pen.y -= own.Height() + spacing;
    ++placed;
  }
}

}  // namespace game
