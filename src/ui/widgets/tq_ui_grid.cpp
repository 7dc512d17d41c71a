/*
 * Lays the children out in two passes. The first gives each active child that has a widget its
 * place in the grid and counts the rows; the second anchors, scales and moves the widgets, once
 * the container has been fitted to that count.
 */
#include "ui/widgets/tq_ui_grid.h"

#include "engine/widgets/widget.h"

namespace game {

DESCRIBE_RECORD(TqUiGrid::Padding, FIELDS(left, right, top, bottom));
DESCRIBE(TqUiGrid, Component, FIELDS(setContentSize, padding, cellSize, spacing, constraintCount),
         ACTIONS(UpdateGridContent));

void TqUiGrid::UpdateGridContent() const {
  const Vec2 origin(padding.left, -padding.top - cellSize.y);
  std::vector<std::pair<Ref<Widget>, Vec2>> cells;
  int column = 0, row = 0;
  for (const Ref<Object>& child : Owner().Children()) {
    if (!child->IsActive()) continue;
    // The row breaks only when another active child follows, so a full last row adds no empty one:
    // 6 widgets in 3 columns end with `row` at 1, which makes two rows.
    if (constraintCount != 0 && column == constraintCount) {
      column = 0;
      ++row;
    }
    // With 10 of padding on the left and 20 on top, cells of 100 by 50 and a spacing of 5, the
    // second child of the second row gets (10 + 105, -20 - 50 - 55) = (115, -125).
    if (child->Get<Widget>())
      cells.emplace_back(child->Get<Widget>(), origin + Vec2(column++, -row) * (spacing + cellSize));
  }
  // The container's pivot is what the cells are measured from, so it is settled first.
  if (setContentSize) FitRows(row + 1);

  for (const auto& [widget, place] : cells) {
    widget->anchor = {{{0, 1}, {0, 1}}};
    widget->Place();
    const Vec2 size = widget->Size();
    // The scale is a quotient, so a widget with a side of 0 keeps the scale it has.
    if (size.x != 0 && size.y != 0) widget->Owner().SetLocalScale(WithZ(cellSize / size, 1));
    widget->Owner().SetLocalPosition(WithZ(place, 0));
  }
}

void TqUiGrid::FitRows(int rows) const {
  Widget& container = Widget::Of(Owner());
  container.pivot = {0, 1};
  container.anchor = {{{0, 1}, {1, 1}}};
  container.SetAnchoredPosition({});
  Owner().SetLocalPosition(Owner().LocalPosition() * Vec3(1, 0, 1));
  // Each row brings its spacing and the last one's is taken off again: 2 rows of 50 with a spacing
  // of 5 and no padding make 2 * 55 - 5 = 105.
  container.SetSizeDelta(
      {0, static_cast<float>(rows) * (spacing.y + cellSize.y) + padding.top + padding.bottom - spacing.y});
}

}  // namespace game
