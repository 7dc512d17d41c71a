#pragma once

#include "minigames/framework/delayed_events.h"

namespace game {

/// Levers that rock objects, step by step, between their starting angle and their furthest tilt.
class TiltingRoom : public Component {
 public:
  /// Left is anticlockwise.
  enum class TiltingDirection { LEFT, RIGHT };

  /// The actions of a list run one after another.
  struct TiltAction {
    float delayTime = 0;
    EventList tiltEvent;

    Routine InvokeEvent() const { return InvokeAfter(delayTime, tiltEvent); }
  };

  struct TiltingLeaver {
    int leaverID = 0;
    Ref<Object> tiltingObject;
    /// Of the next step.
    TiltingDirection tiltingDirection = TiltingDirection::LEFT;
    /// Degrees, and degrees per second.
    float rotationAmount = 0;
    float rotationSpeed = 0;
    /// After this many steps it turns back, if it may.
    int maxTilts = 0;
    bool canRotateBack = true;

    int currentTiltState = 0;
    /// It is on its way back.
    bool reverse = false;
    float startRot = 0;
    TiltingDirection originalDirection = TiltingDirection::LEFT;
    /// After the last step that was finished.
    Rotation currentRotation;

    float StepAngle() const { return tiltingDirection == TiltingDirection::LEFT ? rotationAmount : -rotationAmount; }
    /// Every lever of the room counts every step, whichever was pulled.
    void CountStep(TiltingDirection direction);
  };

  std::vector<TiltingLeaver> tiltingLeavers;
  std::vector<TiltAction> endTiltingEvent, flatTitltEvent, angledTitltEvent;

  /// Interrupts the step that is running, which then does not count.
  void UseLeaver(int leaverID);
  void CheckIfTilted(Ref<Object> tiltingObject);
  /// The lever counts on as if from its furthest tilt.
  void ResetLeaver(int leaverID);

 private:
  void OnStart() override;
  Routine RotateObject(const TiltingLeaver* leaver);

  RoutineHandle rotationCo;
};

}  // namespace game
