#pragma once

#include "core/edition/puzzle_roles.h"
#include "minigames/framework/minigame.h"

namespace game {

/// Animals, which are placeable items, fill the slots of a box. One belongs there when its target is `boxRight`; a lamp
/// at its slot shows that. The game is won by a full box without a red lamp.
class MinigameCollectAnimals : public Minigame, public AnimalCollection, public Single<MinigameCollectAnimals> {
 public:
  int neededAnimals = 7;
  std::vector<Ref<Object>> animalSlots;
  std::vector<Ref<SpriteRenderer>> lamp;
  Color gray{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
  /// In pixels; a larger picture is scaled down to it.
  float maxSizeOfAnimalInSlot = 250;

  /// The two targets that make up the closed box.
  Ref<Object> boxRight, boxWrong;
  /// A touch on the first closes the box, one on the second opens it.
  Ref<Object> boxOpened, boxCloseSprite;
  /// Scenes may set it; nothing reads it.
  Ref<Object> boxClosed;

  void TargetFound(std::shared_ptr<Item> item) override;
  void RemoveFromSlot(const std::string& objName) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool HasItsParts() const;
  void OpenBox(bool open) const;
  void Seat(const Ref<Object>& animal, int slot);
  void LightLamp(int slot, const std::string& targetName);
  bool AnimalsInBoxHasNull() const { return Contains(animalsInBox, Ref<Object>()); }
  void CheckIfWon();

  /// By slot. An animal that is picked up again is destroyed, which frees its place.
  std::vector<Ref<Object>> animalsInBox;
  std::string boxRightName, boxWrongName;
  bool won = false;
};

}  // namespace game
