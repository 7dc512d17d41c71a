#pragma once

#include "core/game.h"

namespace game {

class ItemBehaviour;

/// The desktop hint button. A press points at the next useful thing in the active scene, then the button refills.
///
/// Its object's second and third children are the trails that fly to a hint's second and first target. A press
/// searches, in this order, the registers of items, of items that lie behind a zone, of inventory slots and of zones,
/// then the scene's objects tagged "Exit" and "Dummy". The window scene, whose view can be lowered, has rules of its
/// own. The registers are class-wide: the scenes' hint entries fill them, and the operations below change them.
class HintSystem : public Component, public Single<HintSystem> {
 public:
  struct ItemStruct {
    std::string scene;
    std::string name;
    /// Where the trail goes.
    float x = 0;
    float y = 0;
    /// Not to be hinted yet.
    bool locked = false;
    bool unlocking = false;
    /// What the item is used on.
    std::string target;
    /// An entry whose component has gone is passed over.
    Ref<ItemBehaviour> item;
    bool operator==(const ItemStruct&) const = default;
  };
  struct SlotStruct {
    std::string scene;
    /// The held item's name.
    std::string name;
    bool unlocking = false;
    std::string target;
    Ref<ItemBehaviour> item;
    bool operator==(const SlotStruct&) const = default;
  };
  struct ZoneStruct {
    std::string scene;
    /// Of the zone's object.
    std::string name;
    std::string sceneToGo;
    bool visited = false;
    bool active = false;
    float x = 0;
    float y = 0;
    bool operator==(const ZoneStruct&) const = default;
  };

  /// A press wants the button to refill; a hint at a direction zone does without.
  static inline PerRun<bool> reset;
  /// Seconds that a refill takes, as the difficulty last said.
  static inline PerRun<float> time;
  static inline PerRun<std::vector<ItemStruct>> items;
  static inline PerRun<std::vector<SlotStruct>> slots;
  static inline PerRun<std::vector<ZoneStruct>> zones;

  /// Each child carries one segment's image.
  Ref<Object> fluid;

  /// The player's press. Nothing happens while the hand holds something.
  void OnClick();
  /// Hides the trails. Their flights go on unseen.
  void ResetHintTrail();

  // Each drops the first entry of that name.
  static void RemoveItem(const std::string& name);
  static void RemoveSlot(const std::string& name);
  static void RemoveZone(const std::string& name);
  /// The active scene's zones count as visited.
  void VisitedScene();
  /// The zones named like `obj` take its active flag.
  void UpdateScene(Ref<Object> obj);
  /// The first zone of that name, or leading to that scene, goes last.
  void SetLowPriorityZone(const std::string& name);
  /// The scene's dummies of that name go last among their siblings; the first one goes first.
  void SetLowPriorityDummy(const std::string& dummyName);
  void SeHighPriorityDummy(const std::string& dummyName);

  /// Something in the scene can be hinted at.
  static bool ItemsAvailable(const std::string& scene);
  static bool ItemsOnScene(const std::string& scene);
  static bool ZonesOnScene(const std::string& scene);
  /// Whether the loaded scenes hold any dummy, whatever `scene` says.
  static bool DummiesOnScene(const std::string& scene);
  static bool EmptyScene(const std::string& scene);
  static int ItemsOnSceneCount(const std::string& scene);
  static int ZonesOnSceneCount(const std::string& scene);
  /// A blank entry when there is none.
  static ZoneStruct ContainZone(const std::string& zone);

  static constexpr float kNoSlot = -100;
  /// The world x (or else y) of the first inventory slot that holds the item of that name; kNoSlot when none does.
  static float GetCoor(const std::string& item, bool firstCoor);

 private:
  void OnCreate() override;

  // The stages of a search. Each but the second says whether it has shown a hint, which ends the search.
  void Search(const std::string& scene);
  bool ItemsHint(const std::string& scene);
  bool ItemsWindowHint(const ItemStruct& entry, const Ref<Object>& target);
  void ConnectedItemsHint();
  void CheckConnection(const SlotStruct& slot);
  bool SlotHint(const std::string& scene);
  bool SlotWindowHint(const SlotStruct& slot, const Ref<Object>& target);
  bool ZoneHint(const std::string& scene);
  bool ExitHint(const std::string& scene);
  bool OtherHint(const std::string& scene);

  // The trails.
  void ShowParticle(float x, float y, const std::string& name, bool secondHint);
  void ShowParticleAt(const Ref<Object>& target, bool secondHint);
  Routine HintConstantMove(Ref<Object> trail, float x, float y);
  static Routine Circle(Ref<Object> trail, float x, float y);

  // The refill.
  void ResetAnimation();
  void LoadImage(int index, float seconds) const;
  Routine Recharge();
  void SetButtonInteractable(bool on) const;
};

}  // namespace game
