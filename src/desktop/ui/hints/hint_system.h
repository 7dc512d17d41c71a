#pragma once

#include "core/game.h"

namespace game {

class ItemBehaviour;

/// The desktop hint button. A press points at the next useful thing in the active scene, then the button refills.
class HintSystem : public Component, public Single<HintSystem> {
 public:
  struct ItemStruct {
    std::string scene;
    std::string name;
    float x = 0;
    float y = 0;
    bool locked = false;
    bool unlocking = false;
    std::string target;
    Ref<ItemBehaviour> item;
    bool operator==(const ItemStruct&) const = default;
  };
  struct SlotStruct {
    std::string scene;
    std::string name;
    bool unlocking = false;
    std::string target;
    Ref<ItemBehaviour> item;
    bool operator==(const SlotStruct&) const = default;
  };
  struct ZoneStruct {
    std::string scene;
    std::string name;
    std::string sceneToGo;
    bool visited = false;
    bool active = false;
    float x = 0;
    float y = 0;
    bool operator==(const ZoneStruct&) const = default;
  };

  static inline PerRun<std::vector<ItemStruct>> items;
  static inline PerRun<std::vector<SlotStruct>> slots;
  static inline PerRun<std::vector<ZoneStruct>> zones;

  /// Hides the trails.
  void ResetHintTrail();
  static bool ItemsAvailable(const std::string& scene);
  static int ItemsOnSceneCount(const std::string& scene);
  static int ZonesOnSceneCount(const std::string& scene);
};

}  // namespace game
