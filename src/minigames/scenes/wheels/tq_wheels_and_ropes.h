#pragma once

#include <list>

#include "minigames/framework/delayed_events.h"
#include "minigames/scenes/wheels/tq_wheels_and_ropes_wheel.h"

namespace game {

class TqSound;

/// A grid of wheels, the children of `gridParent`. The player drags a rope from each special wheel through its
/// neighbours to its partner; a rope that crosses another breaks it. It is won when every kind of special is connected.
class TqWheelsAndRopes : public Component {
 public:
  using Wheel = Ref<TqWheelsAndRopesWheel>;

  /// A kind of special wheel. Its id is its place in the list.
  struct SpecialWheel {
    Ref<Object> objectToSpawn;
    /// Row and column of each.
    std::vector<Vec2> spawnCells;
    /// The look of the ordinary wheels in its chains.
    std::shared_ptr<Sprite> markedSprite;
    Color ropeColor;
    std::vector<DelayedEvents> onConnect, onDeconnect;

    bool isConnected = false;
    /// The wheels of its connected chain.
    std::vector<Wheel> spin;
    /// The pivot of each straight run of its chains.
    std::vector<Ref<Object>> ropes;
  };

  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  /// The grid hangs to the right of and below it.
  Ref<Object> gridParent;
  /// Rows, and wheels in a row.
  Vec2 gridSize{0};
  Padding padding;
  /// The ordinary wheel.
  Ref<Object> objectToSpawn;
  std::vector<SpecialWheel> specialsToSpawn;
  /// A sliced loop around two neighbouring wheels, standing on its left end. Its animator has a bool "Play".
  Ref<Object> rope;
  /// While it follows the pointer, and once it is laid.
  int ropeOrder = 50, ropePlacedOrder = 15;
  /// Degrees per frame.
  float spinDegree = 5;
  std::shared_ptr<AudioClip> pairSound, pairDisconnect, rotationSound, connectionSound;
  std::vector<DelayedEvents> onFinish;

  bool isFinished = false;

  void ResetMG();
  /// Lays a grid of wheels out under `gridParent`, in place of all it holds, from `gridSize`, `padding` and each
  /// special's `spawnCells`. The board never calls it: it plays with the wheels that its scene has placed there.
  void GenerateGrid();

  // For the wheels
  void BeginDrag(Wheel wheel);
  void DragOnto(Wheel wheel);
  void DrawFreeEnd() const;
  void EndDrag();

 private:
  /// It begins with a special wheel, and is connected when it ends with another.
  using Chain = std::vector<Wheel>;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void MakeWheel(Object& made, Ref<Object> original, Vec2 cell);

  /// Null when it is in none.
  Chain* ChainOf(const Wheel& wheel);
  /// Takes the wheels from that place on out of the chain, and gives them back.
  static Chain CutAt(Chain& chain, int index);
  bool CanConnect(Vec2 selectedGridID) const;
  void Extend(Wheel wheel);
  void BreakAt(const Wheel& wheel);
  void JoinAt(Wheel wheel);
  void Connect();
  void Disconnect(int specialID);
  void StopSpin(int specialID);
  void Play(const std::shared_ptr<AudioClip>& sound) const;

  // The ropes: tq_wheels_and_ropes_drawing.cpp
  /// Lays a special's ropes anew along its chains.
  void Redraw(int specialID);
  Ref<Object> CreateRope(const Wheel& from, int order);
  void DrawRope(Object& pivot, Vec2 to, bool infinity) const;

  /// A list, so that `dragged` stays valid.
  std::list<Chain> chains;
  Chain* dragged = nullptr;
  Ref<Object> freeEnd;
  /// From wheel to wheel, and half the width of the rope's template.
  float originalDistance = 0, originalRopeWidth = 0;
  int ropeint = 0;
  /// How many chains are turning.
  int spinAmount = 0;
  Ref<TqSound> bgSound;
};

}  // namespace game
