#include "minigames/scenes/rotation/tap_rotation.h"

namespace game {

/// Turning buttons, each of which may be right at several angles and may change a picture as it turns.
class TqPantry03Rotation2 : public TapRotation {
 public:
  struct ButtonsAngle : TurningPiece {
    Ref<Object> Body() const override { return button; }
    bool IsCorrectAngle() const override { return Contains(correctAngle, currentAngle); }
    void OnTurnBegun(float degrees) override { RotateVa(degrees); }
    void OnTurnEnded(Component& puzzle) override { state.Update(IsCorrectAngle(), puzzle, onCorrect, onWrong); }

    /// One picture on for each of the button's own steps that the turn is worth.
    void RotateVa(float degree) {
      if (vaButton.empty() || tapRotation == 0) return;
      for (int steps = Wrap(FloorToInt(degree / tapRotation), Count(vaButton)); steps > 0; --steps) {
        SetActiveIfSet(vaButton[currentVaButton], false);
        currentVaButton = Wrap(currentVaButton + 1, Count(vaButton));
        SetActiveIfSet(vaButton[currentVaButton], true);
      }
    }

    Ref<Object> button;
    /// The scene shows the first.
    std::vector<Ref<Object>> vaButton;
    std::vector<float> correctAngle;

    int currentVaButton = 0;
    Correctness state;
  };

  std::vector<ButtonsAngle> buttons;

  void RotateButton(Ref<Object> button) { Tap(button); }

 private:
  void OnStart() override { InitializeGame(buttons); }
};

DESCRIBE_RECORD(TqPantry03Rotation2::ButtonsAngle, FIELDS(button, vaButton, correctAngle), TURNING_PIECE_FIELDS);
DESCRIBE(TqPantry03Rotation2, Component, FIELDS(buttons, onFinish, rotationSound, interval), ACTIONS(RotateButton));

}  // namespace game
