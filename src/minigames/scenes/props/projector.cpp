/*
 * Lets a projector show its canvas once a sliding prop has given it power. The prop sets isPowerOn
 * when it is tapped, or ends a slide, at its starting place with the cable object active. Both
 * components ignore taps while no minigame is current.
 */
#include "minigames/scenes/props/projector.h"

#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"

namespace game {

DESCRIBE(ProjectorController, Component, FIELDS(projectorCanvas, isPowerOn));
DESCRIBE(MoveableObject, Component, FIELDS(destination, time, projector, cableInSocket));

void ProjectorController::OnPointerDown() {
  if (!Minigame::CurrentMinigame() || !isPowerOn) return;
  if (!projectorCanvas) return LogError("TQ: {} has no canvas", Whereabouts());
  projectorCanvas->SetEnabled(true);
}

void MoveableObject::OnStart() {
  startPosition = start = Owner().LocalPosition();
  end = destination;
  if (!projector || !cableInSocket) LogError("TQ: {} needs a projector and a cable", Whereabouts());
}

void MoveableObject::OnPointerDown() {
  if (!Minigame::CurrentMinigame() || moving || !moveable) return;
  // Power is tried first, so a tap at home with the cable in does not slide the prop away.
  if (!PowerIfReady()) StartRoutine(MoveObject());
}

Routine MoveableObject::MoveObject() {
  moving = true;
  BlockInput(true);
  // The first slide runs from home to destination. On the second the prop is not near start, so
  // the ends are swapped and it goes home.
  if (!Near(Owner().LocalPosition(), start)) std::swap(start, end);
  co_await GlideLocal(&Owner(), end, time, {.endOfFrame = true});
  PowerIfReady();
  BlockInput(false);
  moving = false;
}

bool MoveableObject::PowerIfReady() {
  // Compares with startPosition, which stays fixed, since start is swapped between slides.
  if (!projector || !cableInSocket || !cableInSocket->IsActive() || !Near(Owner().LocalPosition(), startPosition))
    return false;
  projector->isPowerOn = true;
  moveable = false;
  return true;
}

}  // namespace game
