#pragma once

#include "core/edition/puzzle_roles.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"
#include "minigames/scenes/machine/scale.h"

namespace game {

/// A machine's panel, of one of several kinds. Each kind uses only its own fields.
class TqMachineMinigame : public Minigame, public HintedOnlyOnce {
 public:
  enum class TqMachineMg {
    Machine01,  ///< Handles and valves. The scene decides when they are right.
    Machine02,  ///< Missing gears. The scene ends the game.
    Machine03,  ///< Needle dials.
    Machine05,  ///< Gears on a scale.
    Machine07,  ///< Missing gears again.
    Machine08,  ///< Light beams.
  };
  enum class State { Up, Down };
  enum class Side { Left, Right };

  struct Handle {
    Ref<Object> obj;
    /// Local. A start of zero means where the scene put it.
    Vec3 startPosition{0}, endPosition{0};
    /// Only a note for the author.
    State finishedState = State::Up;
  };
  using Valve = Handle;

  struct Needle {
    bool IsCorrect() const { return currentNumber == correctNumber; }
    /// What is tapped and hinted at.
    Ref<Object> Dial() const { return needle ? needle->Parent() : nullptr; }
    Rotation Aim() const;

    /// The scene draws it pointing at 0; the numbers go clockwise to 11.
    Ref<Object> needle;
    int correctNumber = 0, currentNumber = 0;
    float rotationTime = 0;

    float offsetAngle = 0;
    bool isRotating = false;
  };

  /// Unlike the scale's own loads, a gear travels along its path only when the scene says so.
  struct Gear : Scale::Load {
    Gear() { usingBezier = false; }
  };

  /// What a light's beam meets from one of its stops or angles.
  struct Lightup {
    Ref<Object> lightUp;
    /// A sliding light is met only at this stop.
    int lightUpPositionId = 0;
    DelayedEvents onLightOn, onLightOff;
  };

  struct MachineLights {
    /// Null where the scene lists none.
    const Lightup* Beam() const;
    bool IsLightCorrect() const;
    bool CanChange() const;
    /// Back and forth along the stops.
    void GoToNextStop();

    Ref<Object> light;
    /// One for each stop or angle.
    std::vector<Lightup> lightUp;

    bool moveLight = false;
    float movementTime = 0;
    /// In the world. `Right` goes forward through them.
    std::vector<Vec3> positions;
    Side sideToGo = Side::Left;
    Vec3 correctPosition{0};

    bool rotateLight = false;
    int currentRotationId = 0, correctRotationId = 0;
    Ref<Object> ray;
    std::vector<Vec3> rayRotationAngle;

    DelayedEvents onTapEvent, onWrong, onCorrect;
    bool isOn = false;

    int direction = 1, posId = 0;
  };

  TqMachineMg machineMg = TqMachineMg::Machine01;

  // Handles and valves. Those that fade glide; the others jump.
  std::vector<Handle> handles;
  bool fadeHandles = false;
  float fadeDurationHandles = 0.5f;
  std::vector<Valve> valves;
  bool fadeValves = false;
  float fadeDurationValves = 0.5f;

  void ChangeStateHandle(Ref<Object> handleObject);
  void ChangeStateValve(Ref<Object> valveObject);
  void EnableHandles(bool enable) const;
  void EnableValves(bool enable) const;

  // Missing gears. The last one switches the triggers on.
  std::vector<Ref<Collider>> popupTriggers;
  int missingGearAmount = 0;

  void AddGear();

  // Dials
  bool lockOnCorrectNumber = false;
  std::vector<Needle> needles;
  std::shared_ptr<AudioClip> needleSound;

  // The scale. It holds a gear for each lamp, and a full scale of correct gears wins, whatever they weigh.
  Ref<Object> numbersDisplay, numbersGraphics;
  int gearsAddLayerOrder = 100;
  std::vector<Gear> gears;
  std::vector<Ref<Object>> scaleLampGlow, correctScaleGears;
  DelayedEvents onScaleReset;

  void PutGearOnScale(Ref<Object> gearObj);
  void ResetGearsOnScale();

  // Light beams. The first light is the source.
  float lightsClickDelay = 0.5f;
  std::vector<MachineLights> lights;

 private:
  void OnStart() override;
  void InitializeGame();
  void CheckWin();

  void SetUpHandles();
  void Toggle(const Handle& handle, bool fade, float seconds);

  void SetUpNeedles();
  void RotateNeedle(int index);
  Routine RotateNeedleCo(int index);

  void SetUpScale();
  bool IsScaleFull() const { return scale.LoadCount() == Count(scaleLampGlow); }
  void SolveScale();

  void SetUpLights();
  void ChangeState(int id);
  Routine MoveLightCo(int id);
  Routine RotateLightCo(int id);
  void FinishLightChange();
  /// The light that this one's beam meets, or -1.
  int LookingAtLight(int id) const;
  /// Switches a light and the chain that it feeds.
  void LightOn(int id, bool lightsOn);
  bool IsFed(int id) const;

  Ref<TqSound> bgSound;
  int machineGear = 0;
  Scale scale{*this};
  /// A light is sliding or turning.
  bool moveLight = false;
};

}  // namespace game
