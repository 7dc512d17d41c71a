/*
 * Runs a switch puzzle in which a tap flips one button and its listed neighbours, and which is
 * solved once every button stands as its record demands. ChangeState takes a tap through the
 * flips, the on or off events and the final check, while Reset goes back to the states that
 * OnStart saved. The scene supplies the records and wires the taps.
 */
#include "minigames/framework/chores/puzzle.h"

namespace game {

/// A panel of switches whose taps the scene wires. A tapped switch flips its neighbours too.
class TqButtons2Minigame : public Component {
 public:
  struct ButtonState {
    Ref<Object> button;
    bool correctState = false;
    /// The scene gives the starting state here, and shows the button to match.
    bool currentState = false;
    // One-way: a button listed here flips with this one, but flips it in return only when its own
    // record lists it.
    std::vector<Ref<Object>> neighbour;
    DelayedEvents onEvent, offEvent;

    bool originalState = false;
  };

  bool finishMinigame = false;
  std::vector<ButtonState> buttons;
  std::vector<DelayedEvents> onFinish;

  void ChangeState(Ref<Object> button);
  void Reset();

 private:
  void OnStart() override {
    for (ButtonState& record : buttons) record.originalState = record.currentState;
  }

  void Announce(const ButtonState& record) {
    StartRoutine((record.currentState ? record.onEvent : record.offEvent).InvokeEvent());
  }
};

DESCRIBE_RECORD(TqButtons2Minigame::ButtonState,
                FIELDS(button, correctState, currentState, neighbour, onEvent, offEvent));
DESCRIBE(TqButtons2Minigame, Component, FIELDS(finishMinigame, buttons, onFinish), ACTIONS(ChangeState, Reset));

void TqButtons2Minigame::ChangeState(Ref<Object> button) {
  ButtonState* tapped = EntryOf(*this, buttons, button, &ButtonState::button);
  if (!tapped) return;
  tapped->currentState = !tapped->currentState;
  for (const Ref<Object>& neighbour : tapped->neighbour) {
    ButtonState* record = EntryOf(*this, buttons, neighbour, &ButtonState::button);
    if (!record) continue;
    record->currentState = !record->currentState;
    Announce(*record);
  }
  Announce(*tapped);

  // Checked after all the flips, so a pattern that is right only halfway through a tap does not
  // count.
  if (!std::ranges::all_of(buttons, [](const ButtonState& each) { return each.currentState == each.correctState; }))
    return;
  if (finishMinigame) FinishMinigame();
  RunEventsOn(*this, onFinish);
}

void TqButtons2Minigame::Reset() {
  MarkReset();
  for (ButtonState& record : buttons) {
    record.currentState = record.originalState;
    Announce(record);
  }
}

}  // namespace game
