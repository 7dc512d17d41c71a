/*
 * Keeps one wheel's mark, look and turn, and passes its pointer events on to the board, which
 * holds the rules of the game.
 */
#include "minigames/scenes/wheels/tq_wheels_and_ropes_wheel.h"

#include "engine/render/sprite_renderer.h"
#include "minigames/scenes/wheels/tq_wheels_and_ropes.h"

namespace game {

DESCRIBE(TqWheelsAndRopesWheel, Component, FIELDS(controllerRef, gridPosition, isSpecial, specialID));

// Unmark and ResetToDefault return to what is kept here.
void TqWheelsAndRopesWheel::OnCreate() {
  startRot = Owner().LocalRotation();
  if (const auto renderer = Get<SpriteRenderer>()) startSprite = renderer->sprite;
}

// Without a look the sprite stays, but the id is still taken.
void TqWheelsAndRopesWheel::Mark(int id, const std::shared_ptr<Sprite>& look) {
  markedID = id;
  if (const auto renderer = Get<SpriteRenderer>(); renderer && look) renderer->sprite = look;
}

void TqWheelsAndRopesWheel::ResetToDefault() {
  Unmark();
  Owner().SetLocalRotation(startRot);
}

void TqWheelsAndRopesWheel::OnPointerDown() {
  if (controllerRef) controllerRef->BeginDrag(this);
}

// Comes without a drag too; the board then ignores it.
void TqWheelsAndRopesWheel::OnPointerEnter() {
  if (controllerRef) controllerRef->DragOnto(this);
}

void TqWheelsAndRopesWheel::OnPointerDrag() {
  if (controllerRef) controllerRef->DrawFreeEnd();
}

void TqWheelsAndRopesWheel::OnPointerUp() {
  if (controllerRef) controllerRef->EndDrag();
}

}  // namespace game
