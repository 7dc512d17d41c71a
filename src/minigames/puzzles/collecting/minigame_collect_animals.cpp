/*
 * Runs a sorting box: an item arrives through TargetFound, takes the first free slot, and its lamp
 * turns green or red by the item's target name. The names of the two box targets are shared state:
 * OnCreate saves them, a full box swaps them for the full names, and RemoveFromSlot puts them
 * back. OnUpdate turns touches into opening and closing the box, while CheckIfWon opens it and
 * finishes the game.
 */
#include "minigames/puzzles/collecting/minigame_collect_animals.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/items/item_behaviour.h"

namespace game {
namespace {

/// No animal has these for a target, so a full box takes no more.
constexpr const char *kFullRightName = "Box R", *kFullWrongName = "Box W";

}  // namespace

DESCRIBE(MinigameCollectAnimals, Minigame,
         FIELDS(neededAnimals, boxClosed, boxOpened, boxRight, boxWrong, boxCloseSprite, lamp, gray, red, green,
                animalSlots, maxSizeOfAnimalInSlot),
         ACTIONS(RemoveFromSlot));

void MinigameCollectAnimals::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  TakeRole();
  Minigame::OnCreate();
  if (!HasItsParts()) return LogError("TQ: {} lacks a box, a slot or a lamp", Whereabouts());
  // One empty reference for each slot; AnimalsInBoxHasNull takes the box as not full while one is
  // left.
  animalsInBox.resize(neededAnimals);
  for (const auto& each : lamp) each->color = gray;
  boxRightName = boxRight->Name();
  boxWrongName = boxWrong->Name();
}

// Slots, lamps and `animalsInBox` share one index, which later code uses unchecked, so both lists
// need at least `neededAnimals` entries, all of them set.
bool MinigameCollectAnimals::HasItsParts() const {
  const auto suffices = [this](const auto& list) {
    return Count(list) >= neededAnimals &&
           std::ranges::all_of(list, [](const auto& each) { return static_cast<bool>(each); });
  };
  return neededAnimals > 0 && boxRight && boxWrong && suffices(lamp) && suffices(animalSlots);
}

void MinigameCollectAnimals::OnUpdate() {
  if (pause || uiPause || Input::TouchCount() == 0 || !Camera::Main()) return;
  const Ref<Object> touched = ObjectOf(ColliderAt(Camera::Main()->ScreenToWorld(Input::GetTouch(0).position)));
  if (!touched) return;
  if (touched == boxOpened && !won) {
    OpenBox(false);
  } else if (touched == boxCloseSprite) {
    OpenBox(true);
  }
}

void MinigameCollectAnimals::OpenBox(bool open) const {
  SetActiveIfSet(boxRight, !open);
  SetActiveIfSet(boxWrong, !open);
  SetActiveIfSet(boxOpened, open);
}

void MinigameCollectAnimals::TargetFound(std::shared_ptr<Item> item) {
  if (item->usingType != Item::UsingType::placeable) return;
  const Ref<Object> animal = CollectedCopyOf(*item);
  if (!animal || Contains(animalsInBox, animal)) return;
  for (int slot = 0; slot < Count(animalsInBox); ++slot) {
    // A slot is free when its object has no children; the entry in `animalsInBox` is not asked
    // here.
    if (animalSlots[slot]->ChildCount() > 0) continue;
    // Seating comes before the lamp, because the win check inside LightLamp looks for empty
    // entries and would still find this one.
    Seat(animal, slot);
    LightLamp(slot, item->targetItemName);
    if (AnimalsInBoxHasNull()) return;
    // Reached only when the last slot has been filled. LightLamp compares with the present names,
    // so renaming any earlier would leave the last animal without a match.
    boxRight->SetName(kFullRightName);
    boxWrong->SetName(kFullWrongName);
    return;
  }
}

void MinigameCollectAnimals::Seat(const Ref<Object>& animal, int slot) {
  animal->SetParent(animalSlots[slot]);
  animal->SetLocalPosition(Vec3(0));
  animal->SetActive(true);
  animalsInBox[slot] = animal;

  const auto renderer = animal->Get<SpriteRenderer>();
  if (!renderer || !renderer->sprite) return;
  const Vec2 size = renderer->sprite->PixelSize();
  LogInfo("Animal size: {} x {}", size.x, size.y);
  // With a limit of 250, a 500 x 300 picture has a longer side of 500 and is scaled by 0.5, to 250
  // x 150.
  if (const float side = std::max(size.x, size.y); side > maxSizeOfAnimalInSlot)
    animal->SetLocalScale(Vec3(maxSizeOfAnimalInSlot / side));
}

void MinigameCollectAnimals::LightLamp(int slot, const std::string& targetName) {
  if (targetName == boxRight->Name()) {
    lamp[slot]->color = green;
    CheckIfWon();
  } else if (targetName == boxWrong->Name()) {
    lamp[slot]->color = red;
  } else {
    LogError("No matches{}", targetName);
  }
}

void MinigameCollectAnimals::RemoveFromSlot(const std::string& objName) {
  const auto animal =
      std::ranges::find_if(animalsInBox, [&](const Ref<Object>& each) { return each && each->Name() == objName; });
  if (animal == animalsInBox.end()) return;
  // The distance from the start of the list is the slot, and so the lamp's index too.
  lamp[animal - animalsInBox.begin()]->color = gray;
  // Only a full box carries this name; otherwise the original names are still in place and need no
  // restoring.
  if (boxRight->Name() != kFullRightName) return;
  boxRight->SetName(boxRightName);
  boxWrong->SetName(boxWrongName);
}

void MinigameCollectAnimals::CheckIfWon() {
  if (AnimalsInBoxHasNull() || std::ranges::any_of(lamp, [this](const auto& each) { return each->color == red; }))
    return;
  OpenBox(true);
  SetFinished(true);
  won = true;
}

}  // namespace game
