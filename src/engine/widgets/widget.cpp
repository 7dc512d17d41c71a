/*
 * Places rectangles relative to their parents' rectangles and converts between screen, local and
 * world space. A size is computed on demand from the anchors, the parent's size and the size
 * delta, while a position is stored in the object and has to be corrected when the anchor point
 * moves. For that, placedAt remembers the anchor point of the last placement, and Place compares
 * it with the present one. Changing the size or the parent places the children as well.
 */
#include "engine/widgets/widget.h"

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/content/reader.h"
#include "engine/text/lettering.h"
#include "engine/widgets/canvas.h"

namespace engine {
namespace {

PerRun<Roster<Widget>> widgets;

constexpr std::array<std::pair<std::string_view, Rect>, 7> kStretches{{{"Stretch", {{0, 0}, {1, 1}}},
                                                                       {"TopEdge", {{0, 1}, {1, 1}}},
                                                                       {"BottomEdge", {{0, 0}, {1, 0}}},
                                                                       {"LeftEdge", {{0, 0}, {0, 1}}},
                                                                       {"RightEdge", {{1, 0}, {1, 1}}},
                                                                       {"Across", {{0, 0.5f}, {1, 0.5f}}},
                                                                       {"Down", {{0.5f, 0}, {0.5f, 1}}}}};

// Takes a list of numbers or a stretch name as a whole rectangle; anything else is read as an
// alignment, whose single point becomes both corners.
void ReadAnchors(Widget::Anchors& anchors, const Node& node, Reader& reader) {
  const auto* stretch = std::ranges::find(kStretches, node.text, [](const auto& named) { return named.first; });
  if (node.IsList() || stretch != kStretches.end()) {
    anchors = {node.IsList() ? reader.Read<Rect>(node) : stretch->second};
  } else {
    anchors.min = anchors.max = FractionsOf(reader.Read<Alignment>(node));
  }
}

}  // namespace

DESCRIBE_RECORD(Widget::Anchors, READ_WITH(ReadAnchors));
DESCRIBE(Widget, Component, FIELDS(anchor, pivot, size, alpha, clips, placedAt),
         PROPERTIES(AnchoredPosition, SizeDelta));

Roster<Widget>& Widget::All() { return *widgets; }

Rect Widget::LocalBounds() const {
  const Vec2 extent = Size();
  // The pivot is the local origin: a size of 100 by 40 with the pivot at (0.5, 0) runs from (-50,
  // 0) to (50, 40).
  return {-pivot * extent, (1.f - pivot) * extent};
}

void Widget::SetSizeDelta(Vec2 delta) {
  if (std::exchange(size, delta) != delta) PlaceWithChildren();
}

void Widget::SetAnchoredPosition(Vec2 position) {
  // Set together with the local position, so that AnchoredPosition, their difference, gives back
  // what was asked for.
  placedAt = AnchorPoint();
  Owner().SetLocalPosition(WithZ(placedAt + position, Owner().LocalPosition().z));
}

void Widget::SetOffsets(const Rect& offsets) {
  // Offsets from (10, 10) to (110, 50) with a centred pivot give the position (60, 30) and the
  // size delta (100, 40).
  SetAnchoredPosition(offsets.min + pivot * offsets.Size());
  SetSizeDelta(offsets.Size());
}

std::array<Vec3, 4> Widget::WorldCorners() const {
  const std::array<Vec2, 4> corners = LocalBounds().Corners();
  const auto inWorld = [&](size_t corner) { return Owner().ToWorld(WithZ(corners[corner], 0)); };
  return {inWorld(0), inWorld(3), inWorld(2), inWorld(1)};
}

std::optional<Vec2> Widget::ScreenToLocal(Vec2 screenPoint) const {
  const Ref<Canvas> canvas = GetCanvas();
  const auto crossing = canvas ? CrossPlane(canvas->RayThrough(screenPoint), Owner().LocalToWorld()) : std::nullopt;
  return crossing ? std::optional(crossing->local) : std::nullopt;
}

bool Widget::ContainsScreenPoint(Vec2 screenPoint) const {
  const std::optional<Vec2> local = ScreenToLocal(screenPoint);
  return local && LocalBounds().Contains(*local);
}

Ref<Canvas> Widget::GetCanvas() const { return Owner().GetInParents<Canvas>(); }

void Widget::Place() {
  // The argument is worked out from the old placedAt before the call replaces it. An object at 60
  // whose anchor point moves from 50 to 80 thus goes to 90.
  if (AnchorPoint() != placedAt) SetAnchoredPosition(AnchoredPosition());
}

void Widget::OnReparented(Keep keep) {
  // Taking the new anchor point as the base makes Place find nothing to correct for this widget,
  // which keeps its pose. Otherwise the distance from the old anchor point is carried over to the
  // new one.
  if (keep == Keep::WorldPose) placedAt = AnchorPoint();
  PlaceWithChildren();
}

Rect Widget::ParentBounds() const {
  // The parent's widget is remembered and looked up again only when the remembered one does not
  // belong to the present parent.
  if (ObjectOf(parentWidget) != Owner().Parent()) parentWidget = ComponentOf<Widget>(Owner().Parent());
  return parentWidget ? parentWidget->LocalBounds() : Rect();
}

Vec2 Widget::AnchorPoint() const {
  const Rect parent = ParentBounds();
  // The pivot picks the point between the two anchors: in a parent from -50 to 50, anchors at 0
  // and 1 with a pivot of 0.5 give 0.
  return parent.min + (anchor.min + pivot * anchor.Size()) * parent.Size();
}

void Widget::PlaceWithChildren() {
  Owner().Walk([](Object& object) {
    if (const Ref<Widget> widget = object.Get<Widget>()) widget->Place();
  });
}

}  // namespace engine
