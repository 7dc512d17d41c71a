#pragma once

#include "core/game.h"

namespace game {

class TqJigsawPart;
class TqSound;

/// A jigsaw. It keeps the loose parts in a stack, the one touched last on top, and knows which are fixed. The scene's
/// finish events end the minigame.
class TqJigsawMinigame : public Component {
 public:
  struct DelayEvent {
    Routine InvokeEvent() const;

    /// From the entry before.
    float delay = 0;
    EventList delayEvent;
  };

  struct JigsawPart {
    Ref<TqJigsawPart> jigsawPart;
    Ref<Collider> correctPlaceCollider;
    std::vector<DelayEvent> placedEventsList;
  };

  std::vector<JigsawPart> partsList;
  /// A box. The parts stay within its unscaled size.
  Ref<Collider> draggableArea;
  /// Otherwise the parts wait for ActivateMinigame.
  bool playableFromStart = true;
  std::vector<DelayEvent> onFinishEventsList;
  /// Clockwise, for each tap.
  int rotationAngle = 90;
  std::shared_ptr<AudioClip> rotateSound, correctSound;

  Ref<TqSound> tqSound;

  void ActivateMinigame() const { TurnAllOn(); }
  /// Runs the finish events, whatever is fixed.
  void FinishMinigame();

  // For the parts

  /// Brings it to the top of the stack.
  void PartSelected(Ref<TqJigsawPart> part);
  bool IsPlaced(Ref<TqJigsawPart> part) const { return Contains(placedParts, part); }
  void PartPlaced(Ref<TqJigsawPart> part);
  /// A fixed part has come to rest.
  void PartArrived(Ref<TqJigsawPart> part);
  /// Its target, or none.
  Ref<Collider> GetPartCollider(Ref<TqJigsawPart> part) const;
  /// These switch the colliders of the loose parts.
  void TurnAllOn() const { SwitchLooseParts(true); }
  void TurnAllOff() const { SwitchLooseParts(false); }

 private:
  void OnCreate() override;

  void Prepare();
  void SortStack();
  void SetPartsZAxis() const;
  void SwitchLooseParts(bool on) const;
  const JigsawPart* RecordOf(const Ref<TqJigsawPart>& part) const;
  void CheckFinish();

  std::vector<Ref<TqJigsawPart>> placedParts;
  /// The stack from the bottom up, and the sorting order of each of its places.
  std::vector<Ref<TqJigsawPart>> selectionList;
  std::vector<int> startingOrders;
  /// Below every loose part.
  int placedOrder = 0;
  float minZ = 0;
};

}  // namespace game
