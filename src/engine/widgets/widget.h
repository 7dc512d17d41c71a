#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Canvas;

/// The rectangle of an object on a canvas. It hangs from anchors in its parent's rectangle, so it follows when that
/// changes; the position that a scene gives the object is its distance from them. Units are the canvas's.
class Widget : public Component, public Shaped {
 public:
  /// Fractions of the parent's rectangle. Scenes write a name such as TopRight, Stretch or BottomEdge, or the numbers.
  struct Anchors : Rect {};

  static Roster<Widget>& All();
  /// The object's widget, which is added when it has none.
  static Widget& Of(Object& object) { return *object.GetOrAdd<Widget>(); }

  Anchors anchor{{Vec2(0.5f), Vec2(0.5f)}};
  /// The point of the rectangle at which the object stands, as fractions.
  Vec2 pivot{0.5f};
  /// The size delta: how much larger it is than the room between its anchors.
  Vec2 size{0};
  /// Fades it with everything in it.
  float alpha = 1;
  /// What lies in it is neither drawn nor hit outside it.
  bool clips = false;
  /// Where the anchors were when it was last placed; a field only so that a copy knows.
  Vec2 placedAt{0};

  Vec2 Size() const { return anchor.Size() * ParentBounds().Size() + size; }
  Rect LocalBounds() const override;
  /// These keep the anchored position.
  void SetSizeDelta(Vec2 delta);
  Vec2 SizeDelta() const { return size; }
  void SetSize(Vec2 wanted) { SetSizeDelta(wanted - anchor.Size() * ParentBounds().Size()); }

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - placedAt; }
  void SetAnchoredPosition(Vec2 position);
  /// Places the lower left corner this far from the lower left anchor, and the same at the upper right.
  void SetOffsets(const Rect& offsets);

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  /// Where a screen point lies in local space; none off a canvas or at scale 0.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  /// The nearest at or above it, or none.
  Ref<Canvas> GetCanvas() const;

  /// Follows its anchors, if they have moved. The frame does this for all; setters do it at once.
  void Place();

 private:
  void OnCreate() override { Place(); }
  void OnEnable() override { All().Add(this, &widgetPlace); }
  void OnDisable() override { All().Remove(this, widgetPlace); }
  void OnReparented(Keep keep) override;

  Rect ParentBounds() const;
  Vec2 AnchorPoint() const;
  void PlaceWithChildren();

  mutable Ref<Widget> parentWidget;
  RosterPlace widgetPlace;
};

}  // namespace engine
