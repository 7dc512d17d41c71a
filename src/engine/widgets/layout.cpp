/*
 * Brings the widget tree up to date in one pass from LayOutWidgets. Canvases are fitted first,
 * then widgets placed, then arrangers run twice in opposite orders, and scroll views come last
 * because they need final sizes. Arrangers join a shared roster while enabled. A layout uses the
 * same Flow to measure its content and to place its children, so the two cannot disagree.
 */
#include "engine/widgets/layout.h"

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

PerRun<Roster<Arranger>> arrangers;
PerRun<std::vector<Ref<Arranger>>> innermostFirst;

// Multiplying before adding makes the order count, so two children that swap places change the
// hash.
void Mix(size_t& hash, size_t more) { hash = hash * 1'000'003 + more; }

void Mix(size_t& hash, Vec2 more) {
  Mix(hash, std::hash<float>()(more.x));
  Mix(hash, std::hash<float>()(more.y));
}

template <class T>
void ForAll(Roster<T>& roster, void (T::*step)()) {
  roster.ForEach([&](T& each) { Guarded(&each, "the layout", [&] { (each.*step)(); }); });
}

}  // namespace

DESCRIBE_ENUM(Layout::Kind, Row, Column, Grid);
DESCRIBE(Layout, Component, FIELDS(kind, spacing, padding, align, columns, cellSize));
DESCRIBE(SizeToContent, Component, FIELDS(width, height));
DESCRIBE_ENUM(AspectFitter::Mode, FitInParent, CoverParent);
DESCRIBE(AspectFitter, Component, FIELDS(mode, aspectRatio));

void LayOutWidgets() {
  // Canvases give the outermost sizes, on which widgets anchored to them depend.
  ForAll(Canvas::AllCanvases(), &Canvas::Fit);
  ForAll(Widget::All(), &Widget::Place);

  innermostFirst->clear();
  arrangers->ForEach([](Arranger& arranger) { innermostFirst->emplace_back(&arranger); });
  std::ranges::sort(*innermostFirst, std::greater(), [](const Ref<Arranger>& each) { return each->Owner().Rank(); });
  for (const Ref<Arranger>& arranger : *innermostFirst) arranger->Arrange();
  // Sizes have settled from the inside out; now places follow from the outside in.
  for (auto arranger = innermostFirst->rbegin(); arranger != innermostFirst->rend(); ++arranger) (*arranger)->Arrange();

  ForAll(ScrollView::All(), &ScrollView::Rebuild);
}

void Arranger::OnEnable() {
  Widget::Of(Owner());
  arrangers->Add(this, &arrangerPlace);
}

void Arranger::OnDisable() { arrangers->Remove(this, arrangerPlace); }

template <class Visit>
void Layout::ForEachChild(Visit visit) const {
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    const Ref<Widget> child = Owner().Child(i)->Get<Widget>();
    if (child && child->Owner().IsActive()) visit(*child, cellSize ? *cellSize : child->Size());
  }
}

template <class Visit>
Vec2 Layout::Flow(Visit visit) const {
  Vec2 largest(0);
  ForEachChild([&](const Widget&, Vec2 size) { largest = glm::max(largest, size); });
  const float room = Widget::Of(Owner()).Size().x - Padding().x;
  // The last cell needs no gap after it, so one spacing is added to the room: 320 wide with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.01 absorbs rounding, and the outer limit
  // keeps the row length from being zero.
  const int fitting = std::max(1, FloorToInt((room + spacing.x + 0.01f) / std::max(largest.x + spacing.x, 1.f)));
  const int perRow = kind == Kind::Row ? INT_MAX : kind == Kind::Column ? 1 : columns > 0 ? columns : fitting;

  Vec2 pen(0), taken(0);
  int count = 0;
  ForEachChild([&](Widget& child, Vec2 size) {
    const Vec2 cell(kind == Kind::Row ? size.x : largest.x, kind == Kind::Column ? size.y : largest.y);
    // The pen counts downwards while the rectangle's y points up, hence the minus signs.
    visit(child, Rect{{pen.x, -pen.y - cell.y}, {pen.x + cell.x, -pen.y}});
    taken = glm::max(taken, pen + cell);
    pen = ++count % perRow == 0 ? Vec2(0, pen.y + cell.y + spacing.y) : Vec2(pen.x + cell.x + spacing.x, pen.y);
  });
  return taken;
}

void Layout::Arrange() {
  const Rect bounds = Widget::Of(Owner()).LocalBounds();
  size_t state = 0;
  Mix(state, bounds.Size());
  // This first flow only hashes the children and their cells; nothing moves until the result
  // differs from the last one.
  const Vec2 taken = Flow([&](const Widget& child, const Rect& cell) {
    Mix(state, AnyRef(&child).Id());
    Mix(state, cell.max);
  });
  if (std::exchange(arrangedFor, state) == state) return;

  const Vec2 spare = bounds.Size() - Padding() - taken;
  // Cells hang down from this corner. With height 100, no padding, 40 taken and a fraction of 0.5,
  // it lies 40 + 30 = 70 above the bottom, and the cells fill 30 to 70.
  const Vec2 topLeft = bounds.min + Vec2(padding[0], padding[1] + taken.y) + spare * FractionsOf(align);
  Flow([&](Widget& child, const Rect& cell) {
    if (cellSize) child.SetSize(*cellSize);
    // Comes before the child's size and bounds are read below, so that they are current.
    child.Place();
    const Vec2 corner = topLeft + cell.min + (cell.Size() - child.Size()) * FractionsOf(align);
    // The position is that of the object's origin, so the offset from there to its lower left
    // corner is taken off. Its depth is kept.
    child.Owner().SetLocalPosition(WithZ(corner - child.LocalBounds().min, child.Owner().LocalPosition().z));
  });
}

void SizeToContent::Arrange() {
  Widget& widget = Widget::Of(Owner());
  const Ref<Layout> layout = Get<Layout>();
  const Ref<Graphic> graphic = Get<Graphic>();
  const Vec2 size = widget.Size();
  // When the width is free too, the graphic is asked for its size without a width limit.
  const Vec2 wanted = layout ? layout->ContentSize() : graphic ? graphic->NaturalSize(width ? INFINITY : size.x) : size;
  // The flags act as 0 or 1, so an axis that is off never changes.
  const Vec2 change = (wanted - size) * Vec2(width, height);
  if (!Near(change, Vec2(0), 1e-3f)) widget.SetSizeDelta(widget.size + change);
}

void AspectFitter::Arrange() {
  const Ref<Widget> parent = ComponentOf<Widget>(Owner().Parent());
  if (!parent || aspectRatio <= 0) return;
  // The height that each parent side would allow. A ratio of 2 in 1600 by 900 gives 800 and 900:
  // fitting yields 1600 by 800, covering 1800 by 900.
  const Vec2 heights = parent->Size() / Vec2(aspectRatio, 1);
  const float height = mode == Mode::FitInParent ? std::min(heights.x, heights.y) : std::max(heights.x, heights.y);
  Widget::Of(Owner()).SetSize(Vec2(aspectRatio, 1) * height);
}

}  // namespace engine
