#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "interaction/items/item.h"
#include "interaction/items/item_behaviour.h"
#include "minigames/framework/minigame.h"

namespace game {

/// A door that opens when each of its slots has been given a placeable item.
class AClassic06Minigame : public Minigame, public Single<AClassic06Minigame> {
 public:
  /// Only their number matters.
  std::vector<Ref<Object>> doorUnlockSlots;

  /// The scene calls it when a slot has been filled.
  void PlaceOnSlot() {
    if (++slotsFilledCount >= Count(doorUnlockSlots)) SetFinished(true);
  }

  /// Shows the item in the slot under the pointer, as a mere picture.
  void TargetFound(std::shared_ptr<Item> item) override {
    constexpr Vec3 kInFront{0, 0, -0.1f};
    if (item->usingType != Item::UsingType::placeable) return;
    const Ref<Object> collected = CollectedCopyOf(*item);
    const Ref<Collider> slot = ColliderAt(Pointer::WorldPoint());
    if (!collected || !slot) return;

    Object& piece = *collected;
    piece.SetParent(ObjectOf(slot));
    DestroyNow(piece.Get<ItemBehaviour>());
    DestroyNow(piece.Get<RigidBody>());
    DestroyNow(piece.Get<Collider>());
    piece.SetLocalPosition(kInFront);
    piece.SetActive(true);
  }

 private:
  void OnCreate() override {
    if (ClaimInstance(SecondCopy::DestroyObject)) Minigame::OnCreate();
  }

  int slotsFilledCount = 0;
};

DESCRIBE(AClassic06Minigame, Minigame, FIELDS(doorUnlockSlots), ACTIONS(PlaceOnSlot));

}  // namespace game
