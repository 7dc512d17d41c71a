#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {

/// Judges one drag along a path. The scene wires its zones to it: the start, the path, the dots on it and the finish.
/// A leave is judged only after the next physics step, so that entering another zone meanwhile still counts.
class TqFollowPathMinigame : public Component {
 public:
  /// Its children are the dots, in the path's order.
  Ref<Object> dotsHolder;
  bool runInParallel = true;
  std::vector<DelayedEvents> onFailEvents, onFinishEvents;

  void StartDragging();
  void EnableDot(const Ref<Object>& dot);
  /// For the dots too.
  void ExitStartZone();
  void EnterDragZone();
  void ExitDragZone();
  void EnterDragFinish();

 private:
  void OnCreate() override;

  Routine ExitStartZoneWait();
  Routine ExitDragZoneWait();
  void DragFailed();
  void DragSuccesfull();
  void DisableDots() const;

  bool dragStarted = false, dragZoneEntered = false, dragSuccess = false, enteredDot = false;
  std::vector<Ref<SpriteRenderer>> dotsRenderers;
};

DESCRIBE(TqFollowPathMinigame, Component, FIELDS(dotsHolder, runInParallel, onFailEvents, onFinishEvents),
         ACTIONS(StartDragging, EnableDot, ExitStartZone, EnterDragZone, ExitDragZone, EnterDragFinish));

void TqFollowPathMinigame::OnCreate() {
  if (!dotsHolder) return LogError("TQ: {} has no dots", Whereabouts());
  for (const Ref<Object>& dot : dotsHolder->Children()) dotsRenderers.push_back(dot->Get<SpriteRenderer>());
}

void TqFollowPathMinigame::StartDragging() {
  dragStarted = true;
  LogInfo("Drag Started");
}

void TqFollowPathMinigame::EnableDot(const Ref<Object>& dot) {
  enteredDot = true;
  const Ref<SpriteRenderer> renderer = ComponentOf<SpriteRenderer>(dot);
  if (!dragStarted || !renderer || renderer->Enabled()) return;
  renderer->SetEnabled(true);
  // Dots that a quick drag has jumped over are filled in behind it.
  for (int i = IndexOf(dotsRenderers, renderer) - 1; i >= 0; --i) {
    if (dotsRenderers[i]) dotsRenderers[i]->SetEnabled(true);
  }
}

void TqFollowPathMinigame::EnterDragZone() {
  LogInfo("Attempted Drag Zone");
  if (!dragStarted) return;
  LogInfo("Entered Drag Zone");
  dragZoneEntered = true;
}

void TqFollowPathMinigame::ExitStartZone() {
  if (dragStarted) StartRoutine(ExitStartZoneWait());
}

Routine TqFollowPathMinigame::ExitStartZoneWait() {
  LogInfo("Exited dot zone");
  co_await FixedStep();
  enteredDot = false;
  if (!dragZoneEntered && !dragSuccess) DragFailed();
}

void TqFollowPathMinigame::ExitDragZone() {
  if (dragStarted) StartRoutine(ExitDragZoneWait());
}

Routine TqFollowPathMinigame::ExitDragZoneWait() {
  co_await FixedStep();
  dragZoneEntered = false;
  LogInfo("Exited Drag Zone");
  if (dragStarted && !dragSuccess && !enteredDot) DragFailed();
}

void TqFollowPathMinigame::EnterDragFinish() {
  if (dragStarted && (dragZoneEntered || enteredDot)) DragSuccesfull();
}

void TqFollowPathMinigame::DragSuccesfull() {
  dragSuccess = true;
  RunEventsOn(*this, onFinishEvents, runInParallel);
  LogInfo("Drag SuccessFull");
}

void TqFollowPathMinigame::DragFailed() {
  dragStarted = dragZoneEntered = dragSuccess = enteredDot = false;
  DisableDots();
  RunEventsOn(*this, onFailEvents, runInParallel);
  LogInfo("Drag Failed");
}

void TqFollowPathMinigame::DisableDots() const {
  for (const Ref<SpriteRenderer>& renderer : dotsRenderers) {
    if (renderer) renderer->SetEnabled(false);
  }
}

}  // namespace game
