/*
 * Moves shapes into and out of a frame, turns the final picture and stacks the order panel.
 * Pointer events on a ShapeItem call MinigameShape, and both directions end in PutInFrame. That
 * sets the scaled flag, by which the next release or drag is judged.
 */
#include "minigames/puzzles/shapes/minigame_shape.h"

#include "minigames/puzzles/pairs/two_taps.h"

namespace game {
namespace {

constexpr Vec3 kQuarterTurn{0, 0, 90};

void PutInFrame(ShapeItem& shape, bool in, const Ref<Object>& parent) {
  Object& object = shape.Owner();
  shape.scaled = in;
  // With a scaledShape nothing is moved or resized, and the parent is not used.
  if (shape.scaledShape) {
    object.SetActive(!in);
    shape.scaledShape->SetActive(in);
    return;
  }
  // The parent is set first, so that the world position holds under the new one. With a scale of
  // 0.5, a local scale of 2 becomes 1 on the way in and 2 again on the way out.
  object.SetParent(parent);
  object.SetPosition(Vec3(0));
  // A factor of 0 cannot be undone, so the shape comes back as small as it went in.
  if (in || shape.scale != 0)
    object.SetLocalScale(in ? object.LocalScale() * shape.scale : object.LocalScale() / shape.scale);
}

}  // namespace

DESCRIBE(ShapeItem, Component, FIELDS(scaledShape, scale, distance, scaled, holder, order));
DESCRIBE(MinigameShape, Minigame, FIELDS(Shapes, finalPicture, progressPicture, panelOrder, orderOpened),
         ACTIONS(RotateLeft, RotateRight, ChangeOrder, SetInProgressFrame, ReturnFromProgressFrame, RotateShape,
                 CheckIfFinished));

void ShapeItem::OnCreate() {
  game = GameOf<MinigameShape>(*this, "MinigameShape");
  // Read before the shape can enter the frame, which may then become its parent.
  holder = Owner().Parent();
  scaled = false;
}

void ShapeItem::OnPointerUp() {
  if (!game) return;
  scaled ? MinigameShape::RotateShape(this) : game->SetInProgressFrame(this);
  game->CheckIfFinished(&Owner());
}

void ShapeItem::OnPointerDrag() {
  if (scaled && glm::length(Owner().Position()) > distance) MinigameShape::ReturnFromProgressFrame(this);
}

void MinigameShape::SetInProgressFrame(Ref<ShapeItem> shape) const {
  const Ref<Object> frame = progressPicture && progressPicture->ChildCount() > 0 ? progressPicture->Child(0) : nullptr;
  // Only a shape without a scaledShape needs the frame; lacking one, it stays where it is.
  if (!frame && !shape->scaledShape) return LogError("TQ: {} has no frame", Whereabouts());
  PutInFrame(*shape, true, frame);
}

void MinigameShape::ReturnFromProgressFrame(Ref<ShapeItem> shape) { PutInFrame(*shape, false, shape->holder); }
void MinigameShape::RotateShape(Ref<ShapeItem> shape) { shape->Owner().Rotate(kQuarterTurn); }

void MinigameShape::TurnFinalPicture(float quarters) const {
  if (!finalPicture || finalPicture->ChildCount() == 0) return LogError("TQ: {} has no final picture", Whereabouts());
  finalPicture->Children().back()->Rotate(kQuarterTurn * quarters);
}

void MinigameShape::ChangeOrder() {
  if (!panelOrder) return LogError("TQ: {} has no order panel", Whereabouts());
  // Runs only on closing, as the flag still tells the state before the switch. The third child
  // gets order 2 and z = -2.
  for (int i = 0; orderOpened && i < panelOrder->ChildCount(); ++i) {
    if (const auto shape = panelOrder->Child(i)->Get<ShapeItem>()) shape->order = i;
    panelOrder->Child(i)->SetLocalPosition(Vec3(0, 0, -i));
  }
  orderOpened = !orderOpened;
  panelOrder->SetActive(orderOpened);
}

}  // namespace game
