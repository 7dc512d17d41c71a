#pragma once

#include "minigames/framework/chores/puzzle.h"

namespace game {

class ZoneTriggerControl;

/// Each tap turns a pipe by a quarter. It is solved when every entrance faces its opening and they are joined.
class TqPipe : public Component {
 public:
  enum class RotDirection { Up, Down, Left, Right };

  struct PipeAngle {
    Ref<Object> pipe;
    /// A twin that turns with it.
    Ref<Object> minipanelPipe;
    /// Its openings at an angle of 0.
    std::vector<RotDirection> correctDirection;
    bool isConnectedToEntrance = false;
    RotDirection entranceCorrectDirection = RotDirection::Up;
    float rotationTime = 0;
    std::vector<DelayedEvents> onResetEvent;
    /// For an entrance that comes to face its opening, or turns away from it.
    std::vector<DelayedEvents> onCorrectEvent, onWrongEvent;

    float startAngle = 0;
    /// Quarter turns anticlockwise: those that its starting angle stands for, and those that the player has added.
    int startTurns = 0, turns = 0;
    std::vector<int> neighbours;
    Correctness facesEntrance;

    bool IsOpenTo(RotDirection direction) const;
  };

  std::vector<PipeAngle> pipes;
  /// From pipe to pipe, in world units.
  float neighborDistance = 2;
  bool randomizeRotation = false;
  /// Otherwise it is enough that each entrance reaches another.
  bool connectAllToAll = false;
  /// The panel in which it opens; the pipes are measured once that has its full size.
  Ref<ZoneTriggerControl> zoomTrigger;

  bool finishMinigame = false;
  std::vector<DelayedEvents> onFinish;
  std::shared_ptr<AudioClip> rotationSound;
  float interval = 0;

  void ResetPipes();

 private:
  void OnCreate() override;
  void OnEnable() override { isRotating = false; }
  void OnStart() override { StartRoutine(SetUp()); }

  Routine SetUp();
  void FindNeighbours(int index);
  void ChangeState(int index);
  Routine RotatePipe(int index);

  bool IsNeighborCorrect(const PipeAngle& from, const PipeAngle& to) const;
  /// Itself included.
  int EntrancesJoinedTo(int start) const;
  void CheckAll();

  /// Taps are ignored: during a reset, and once it is solved.
  bool isRotating = false;
  int numberOfEntrances = 0;
  Ref<TqSound> tqSound;
};

}  // namespace game
