#pragma once

#include "engine/widgets/slider.h"

namespace engine {

/// Shows a part of its content, which the player drags, flings, catches or moves with the wheel. The content's parent
/// is the viewport, and clips it.
class ScrollView : public Component, public PointerHandler {
 public:
  static Roster<ScrollView>& All();

  Ref<Widget> content;
  bool horizontal = false, vertical = true;
  bool inertia = true;
  Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
  /// Deactivates a bar while everything fits.
  bool hideBars = true;
  /// Fires once a frame while the position changes, whoever changed it, and offers the normalized position.
  EventList onValueChanged;

  Widget& Viewport() const { return Widget::Of(*content->Owner().Parent()); }
  /// (0, 0) shows the content's bottom left, (1, 1) its top right. What fits counts as at the top left.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

  /// After each layout: keeps the content in bounds, and the bars and listeners up to date.
  virtual void Rebuild();

  bool Handles(PointerEvent event) const override { return event >= PointerEvent::BeginDrag; }
  void OnPointerEvent(PointerEvent event) override;

 protected:
  void OnCreate() override;
  void OnEnable() override { All().Add(this, &scrollViewPlace); }
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  /// In the viewport's space.
  Rect ContentBounds() const;
  /// How far the content can move; 0 on an axis where it fits.
  Vec2 Slack() const { return glm::max(ContentBounds().Size() - Viewport().Size(), 0.f); }
  void MoveBy(Vec2 offset) const;
  void ShowOnBar(const Ref<Scrollbar>& bar, int axis);

  Vec2 velocity{0};
  /// Where the content was at the last late update, while it is dragged.
  std::optional<Vec2> draggedFrom;
  Vec2 lastGrab{0};
  std::optional<Vec2> reported;
  bool isSettingBars = false;
  RosterPlace scrollViewPlace;
};

}  // namespace engine
