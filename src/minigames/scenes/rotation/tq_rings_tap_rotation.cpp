/*
 * Supplies the tap-rotation base with rings that have a single correct angle each, and runs a
 * ring's right or wrong events whenever one of its turns ends. When the base reports the puzzle
 * solved, the minigame is finished if the scene asks for it.
 */
#include "minigames/scenes/rotation/tap_rotation.h"

namespace game {

/// Rings that turn at a tap. After each of its turns, a ring says whether it is right.
class TqRingsTapRotation : public TapRotation {
 public:
  struct RingsAngle : TurningPiece {
    Ref<Object> Body() const override { return ring; }
    // Compared exactly, without tolerance or wrapping: with a correct angle of 90, neither 89.9
    // nor 450 would match.
    bool IsCorrectAngle() const override { return currentAngle == correctAngle; }
    void OnTurnEnded(Component& puzzle) override { RunEventsOr(puzzle, IsCorrectAngle() ? onCorrect : onWrong); }

    Ref<Object> ring;
    float correctAngle = 0;
  };

  std::vector<RingsAngle> rings;
  bool finishMinigame = false;

  void RotateRing(Ref<Object> ring) { Tap(ring); }

 private:
  void OnStart() override {
    InitializeGame(rings);
    for (const RingsAngle& each : rings)
      LogInfo("-------------------\nCurrentAngle: {}\nName: {}", each.currentAngle, each.ring->Name());
  }

  void OnSolved() override {
    if (finishMinigame) FinishMinigame();
  }
};

DESCRIBE_RECORD(TqRingsTapRotation::RingsAngle, FIELDS(ring, correctAngle), TURNING_PIECE_FIELDS);
DESCRIBE(TqRingsTapRotation, Component, FIELDS(rings, finishMinigame, onFinish, rotationSound, interval),
         ACTIONS(RotateRing));

}  // namespace game
