/*
 * A tap adds fixed steps to the stored angles of a button and its neighbours, and the pictures
 * then turn towards those angles. Because the stored angles are final at once, the win is decided
 * at the tap, and only its announcement waits for the motion. One flag keeps further taps out
 * until a timer lowers it; a reset ignores the flag, replaces the timer and sends each button back
 * to its starting angle.
 */
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {

/// A panel of turning buttons whose taps the scene wires. A tapped button turns its neighbours too.
class TqButtons2Rotation : public Component {
 public:
  struct AngleEvent {
    float angle = 0;
    DelayedEvents onClickEvent;
  };

  /// Angles keep their sign: a button that turns by -90 is at -90, never at 270.
  struct ButtonAngle {
    Ref<Object> button, minipanelButton;
    /// Also for the neighbours that it turns.
    float rotationTime = 0;
    float angleToRotate = 0;
    float correctAngle = 0;
    /// The scene gives the starting angle here, and turns the button to match.
    float currentAngle = 0;
    float neighbourAngleToRotate = 0;
    std::vector<Ref<Object>> neighbour;
    /// The first for the angle that the button sets out for.
    std::vector<AngleEvent> onAngleEvent;
    DelayedEvents onResetEvent;

    // Taken in OnStart after the angle is wrapped; it is what Reset goes back to.
    float originalAngle = 0;
  };

  bool finishMinigame = false;
  std::vector<ButtonAngle> buttons;
  std::vector<DelayedEvents> onFinish;

  void ChangeState(Ref<Object> button);
  void Reset();

 private:
  void OnEnable() override { rotating = false; }
  void OnStart() override;

  void Turn(ButtonAngle& record, float degrees, float time);
  void ShowAngle(const ButtonAngle& record, float time);
  static Routine RotateButton(Ref<Object> obj, Rotation newAngle, float time);
  void WaitBeforeEnablingRotation(float time);
  Routine OnFinish(float seconds);

  // Makes ChangeState ignore taps. It spans the whole move, whereas the input blocker may be
  // lowered by the first button that arrives.
  bool rotating = false;
  RoutineHandle waiting;
};

DESCRIBE_RECORD(TqButtons2Rotation::AngleEvent, FIELDS(angle, onClickEvent));
DESCRIBE_RECORD(TqButtons2Rotation::ButtonAngle,
                FIELDS(button, minipanelButton, rotationTime, angleToRotate, correctAngle, currentAngle,
                       neighbourAngleToRotate, neighbour, onAngleEvent, onResetEvent));
DESCRIBE(TqButtons2Rotation, Component, FIELDS(finishMinigame, buttons, onFinish), ACTIONS(ChangeState, Reset));

void TqButtons2Rotation::OnStart() {
  for (ButtonAngle& record : buttons) {
    // The remainder keeps the sign: 450 becomes 90, but -270 stays -270.
    for (float* angle : {&record.correctAngle, &record.angleToRotate, &record.currentAngle})
      *angle = std::fmod(*angle, 360.f);
    record.originalAngle = record.currentAngle;
  }
}

void TqButtons2Rotation::ChangeState(Ref<Object> button) {
  ButtonAngle* tapped = rotating ? nullptr : EntryOf(*this, buttons, button, &ButtonAngle::button);
  if (!tapped) return;
  // The neighbours turn in the tapped button's time, not their own, so one timer and one finishing
  // delay fit them all.
  const float time = tapped->rotationTime;
  Turn(*tapped, tapped->angleToRotate, time);
  WaitBeforeEnablingRotation(time);
  for (const Ref<Object>& neighbour : tapped->neighbour) {
    if (ButtonAngle* record = EntryOf(*this, buttons, neighbour, &ButtonAngle::button))
      Turn(*record, tapped->neighbourAngleToRotate, time);
  }
  // The comparison is exact and signed. A button that starts at 0 and steps by -90 passes -90,
  // -180, -270 and 0, so a correctAngle of 90 is out of its reach, though -270 looks the same.
  if (std::ranges::all_of(buttons, [](const ButtonAngle& each) { return each.currentAngle == each.correctAngle; })) {
    StartRoutine(OnFinish(time));
  }
}

void TqButtons2Rotation::Reset() {
  BlockInput(true);
  MarkReset();
  rotating = true;
  float longest = 0;
  for (ButtonAngle& record : buttons) {
    // Taps stay out for the slowest turn or event delay: with delays of 0.2 and 1 and turns of
    // 0.5, that is 1 second.
    longest = std::max({longest, record.onResetEvent.eventDelay, record.rotationTime});
    record.currentAngle = record.originalAngle;
    ShowAngle(record, record.rotationTime);
    StartRoutine(record.onResetEvent.InvokeEvent());
  }
  WaitBeforeEnablingRotation(longest);
}

void TqButtons2Rotation::Turn(ButtonAngle& record, float degrees, float time) {
  record.currentAngle = std::fmod(record.currentAngle + degrees, 360.f);
  ShowAngle(record, time);
  const auto reached = std::ranges::find(record.onAngleEvent, record.currentAngle, &AngleEvent::angle);
  if (reached != record.onAngleEvent.end()) StartRoutine(reached->onClickEvent.InvokeEvent());
}

void TqButtons2Rotation::ShowAngle(const ButtonAngle& record, float time) {
  for (const Ref<Object>& shown : {record.button, record.minipanelButton}) {
    if (shown) StartRoutine(RotateButton(shown, Rotation::AboutZ(record.currentAngle), time));
  }
}

// The parameters are taken by value because the routine outlives the loop in ShowAngle that starts
// it.
Routine TqButtons2Rotation::RotateButton(Ref<Object> obj, Rotation newAngle, float time) {
  BlockInput(true);
  co_await TurnTo(obj, newAngle, time);
  BlockInput(false);
}

void TqButtons2Rotation::WaitBeforeEnablingRotation(float time) {
  rotating = true;
  // The end of a turn that a reset has overtaken must not let taps in early.
  waiting.Stop();
  waiting = After(time, [this] {
    rotating = false;
    BlockInput(false);
  });
}

Routine TqButtons2Rotation::OnFinish(float seconds) {
  co_await Seconds(seconds);
  // One more frame after the turning time, so that the finish does not fall in the frame in which
  // the turns end.
  co_await NextFrame();
  if (finishMinigame) FinishMinigame();
  RunEventsOn(*this, onFinish);
}

}  // namespace game
