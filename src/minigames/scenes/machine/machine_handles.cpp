/*
 * Moves handles and valves between a start and an end place, both local. Scene events name an
 * object, which is looked up in its list and sent to the other place. No state is stored: where
 * the object lies at that moment decides the direction, so the start places must be filled in by
 * the set-up before the first toggle.
 */
#include "engine/physics/collider.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/scenes/machine/tq_machine_minigame.h"

namespace game {
namespace {

using Handle = TqMachineMinigame::Handle;

void NoteRestPlace(Handle& handle) {
  // A start of (0, 0, 0) for an object lying at (2, 1, 0) becomes (2, 1, 0).
  if (handle.obj && Near(handle.startPosition, Vec3(0))) handle.startPosition = handle.obj->LocalPosition();
}

void EnableAll(const std::vector<Handle>& handles, bool enable) {
  for (const Handle& handle : handles) {
    if (const Ref<Collider> collider = ComponentOf<Collider>(handle.obj)) collider->SetEnabled(enable);
  }
}

}  // namespace

DESCRIBE_ENUM(TqMachineMinigame::State, Up, Down);
DESCRIBE_RECORD(TqMachineMinigame::Handle, FIELDS(obj, startPosition, endPosition, finishedState));

void TqMachineMinigame::SetUpHandles() {
  std::ranges::for_each(handles, NoteRestPlace);
  std::ranges::for_each(valves, NoteRestPlace);
}

void TqMachineMinigame::ChangeStateHandle(Ref<Object> handleObject) {
  const auto handle = std::ranges::find(handles, handleObject, &Handle::obj);
  // An empty argument would match an entry whose `obj` is unset, so it is refused separately.
  if (!handleObject || handle == handles.end()) return LogError("TQ: Assign valid handle object in event trigger");
  Toggle(*handle, fadeHandles, fadeDurationHandles);
}

void TqMachineMinigame::ChangeStateValve(Ref<Object> valveObject) {
  const auto valve = std::ranges::find(valves, valveObject, &Valve::obj);
  if (!valveObject || valve == valves.end()) return LogError("TQ: Assign valid valve object in event trigger");
  Toggle(*valve, fadeValves, fadeDurationValves);
}

void TqMachineMinigame::Toggle(const Handle& handle, bool fade, float seconds) {
  const Vec3 position = handle.obj->LocalPosition();
  const bool isAtEnd = Near(position, handle.endPosition);
  // A handle caught in mid-glide is at neither place, so the call is logged and the glide goes on.
  if (!isAtEnd && !Near(position, handle.startPosition)) return LogError("TQ: Invalid position {}", handle.obj->Name());
  const Vec3 target = isAtEnd ? handle.startPosition : handle.endPosition;
  if (!fade) return handle.obj->SetLocalPosition(target);
  StartRoutine(GlideLocal(handle.obj, target, seconds, {}));
}

void TqMachineMinigame::EnableHandles(bool enable) const { EnableAll(handles, enable); }
void TqMachineMinigame::EnableValves(bool enable) const { EnableAll(valves, enable); }

}  // namespace game
