/*
 * Two taps, one on an ingredient and one on a slice, put the ingredient on the slice; whichever
 * comes second starts the placement. An ingredient's slice id and the segment of its path record
 * where it lies, and free positions, missing names, hints and the win test are worked out from
 * them afresh. Both change before the flight begins, so the logic runs ahead of the picture.
 * Flights are counted, and taps are refused until the count is back at zero. Once no ingredient is
 * left off the pizza, the slices are tested, and a win waits out running curves before it ends the
 * minigame.
 */
#include "minigames/scenes/restaurant/tq_restaurant_pizza.h"

#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"

namespace game {

using Pizza = TqRestaurantPizza;

DESCRIBE_RECORD(Pizza::Slice, FIELDS(slice, holder, correctItem, onSelect, onDeselect));
DESCRIBE_RECORD(Pizza::PizzaTarget, FIELDS(target, bezier));
DESCRIBE_RECORD(Pizza::PizzaItem, FIELDS(item, target, onSelect, onDeselect, onReturnToHand));
DESCRIBE(TqRestaurantPizza, Minigame,
         FIELDS(resetButton, canSelectSliceFirst, slice, pizzaItem, addLayerOrder, onWrong, onReset, minScale, maxScale,
                scaleDuration, movementSound, pizzaIngredientSelectSound, pizzaSelectSound),
         ACTIONS(ResetPizza));

// If an object is missing, this stops before a tap is wired and leaves canPlace and canReset
// false, so the puzzle stays inert.
void Pizza::OnStart() {
  const auto isBroken = [](const Slice& each) { return !each.slice || Contains(each.correctItem, nullptr); };
  if (std::ranges::any_of(slice, isBroken) ||
      !std::ranges::all_of(pizzaItem, &Ref<Object>::operator bool, &PizzaItem::item)) {
    return LogError("TQ: {} lacks the object of a slice or an ingredient", Whereabouts());
  }
  // Taken before the first placement, which moves the ingredient under a holder; the way home
  // needs the old parent.
  for (PizzaItem& each : pizzaItem) each.startParent = each.item->Parent();
  OnPointerEach(*this, slice, PointerEvent::Down, [this](int i) { SelectSlice(i); }, &Slice::slice);
  OnPointerEach(*this, pizzaItem, PointerEvent::Down, [this](int i) { SelectPizzaItem(i); }, &PizzaItem::item);
  SetHints();
  sound = AddEffectsSound(*this);
  canPlace = canReset = true;
}

void Pizza::SelectSlice(int id) {
  if (!canPlace || (!canSelectSliceFirst && selectedPizzaItem < 0) || !FreePosition(id)) return;
  StopPulse();
  sound->PlayAudio(pizzaSelectSound);
  if (selectedSlice >= 0) RunEvents(slice[selectedSlice].onDeselect);
  selectedSlice = id == selectedSlice ? -1 : id;
  if (selectedSlice < 0) return;

  if (selectedPizzaItem >= 0) {
    RunEvents(pizzaItem[selectedPizzaItem].onDeselect);
    StartRoutine(PlacePizzaItem());
  } else {
    const Slice& picked = slice[id];
    // A holder pulses from the slice's own scale, and is left at it.
    StartPulse(*this, picked.holder ? picked.holder : picked.slice, ComponentOf<SpriteRenderer>(picked.holder),
               picked.slice);
    RunEvents(picked.onSelect);
  }
}

void Pizza::SelectPizzaItem(int id) {
  if (!canPlace || (!canSelectSliceFirst && selectedSlice >= 0)) return;
  StopPulse();
  sound->PlayAudio(pizzaIngredientSelectSound);
  PizzaItem& picked = pizzaItem[id];
  if (picked.pizzaSliceId >= 0) {
    selectedSlice = -1;
    RunEvents(picked.onReturnToHand);
    StartRoutine(ReturnPizzaItems({&picked}, false));
    return sound->PlayAudio(movementSound);
  }
  if (selectedPizzaItem >= 0) RunEvents(pizzaItem[selectedPizzaItem].onDeselect);
  selectedPizzaItem = id == selectedPizzaItem ? -1 : id;
  if (selectedPizzaItem < 0) return;

  if (selectedSlice >= 0) {
    RunEvents(slice[selectedSlice].onDeselect);
    StartRoutine(PlacePizzaItem());
  } else {
    StartPulse(*this, picked.item);
    RunEvents(picked.onSelect);
  }
}

Routine Pizza::PlacePizzaItem() {
  // Both selections must be set on entry. They are cleared here, before the wait, so the next tap
  // starts a new pair.
  PizzaItem& placed = pizzaItem[std::exchange(selectedPizzaItem, -1)];
  const int sliceId = std::exchange(selectedSlice, -1);
  sound->PlayAudio(movementSound);
  // Asked before the slice id is set below: otherwise the segment left from an earlier flight
  // could make the ingredient count as the occupant of a position.
  const int position = FreePosition(sliceId).value_or(0);
  const auto way = std::ranges::find(placed.target, slice[sliceId].slice, &PizzaTarget::target);
  const bool flies = way != placed.target.end();
  if (flies) {
    placed.usedTarget = static_cast<int>(way - placed.target.begin());
    way->usedSegment = position;
  }
  placed.path = {LastTarget(placed) ? LastTarget(placed)->bezier : nullptr, position};
  placed.pizzaSliceId = sliceId;
  placed.item->SetParent(slice[sliceId].holder);
  SetHints();

  SetFlying(true);
  canReset = false;
  Raise(placed.item, addLayerOrder);
  if (flies) placed.path.Fly();
  co_await Seconds(placed.path.Duration());
  Raise(placed.item, -addLayerOrder);
  SetFlying(false);
  canReset = !isSolved;
  // Comes last, because a win takes back the canPlace and canReset that were just granted. As the
  // test waits for every ingredient to be placed, one that no slice wants rules out a win.
  if (std::ranges::all_of(pizzaItem, [](const PizzaItem& each) { return each.pizzaSliceId >= 0; })) WinCheck();
}

// Each flies home by its curve run backwards, from the position where it lies, and the curves are turned round again
// once the longest flight is over.
Routine Pizza::ReturnPizzaItems(std::vector<PizzaItem*> items, bool isReset) {
  float time = 0;
  std::vector<FlightPath> flights;
  for (PizzaItem* each : items) {
    // The position is free from here on, not from the landing, so the new hints already treat the
    // ingredient as unplaced.
    each->pizzaSliceId = -1;
    each->item->SetParent(each->startParent);
    const PizzaTarget* used = LastTarget(*each);
    const FlightPath home = WayBack({each->path.curve, used ? used->usedSegment : 0});
    if (home.curve) home.curve->ReverseSegments();
    home.Fly();
    flights.push_back(home);
    time = std::max(time, home.Duration());
  }
  SetHints();
  SetFlying(true);
  if (isReset) canReset = false;
  co_await Seconds(time);
  for (const FlightPath& home : flights) co_await Landing(home);
  for (PizzaItem* each : items) {
    if (each->path.curve) each->path.curve->ReverseSegments();
  }
  SetFlying(false);
  if (isReset) canReset = !isSolved;
}

const Pizza::PizzaTarget* Pizza::LastTarget(const PizzaItem& item) {
  return HasIndex(item.target, item.usedTarget) ? &item.target[item.usedTarget] : nullptr;
}

// With 4 segments, position 1 becomes segment 4 - 1 - 1 = 2 of the reversed curve. Without a curve
// the segment passes through unchanged.
FlightPath Pizza::WayBack(const FlightPath& way) {
  return {way.curve, way.curve ? Count(way.curve->segments) - 1 - way.segment : way.segment};
}

// The blocker is one switch, which the first landing lowers; taps wait for the last.
void Pizza::SetFlying(bool flying) {
  // A reset during a tap's return makes the count 2: the first landing leaves 1 and canPlace stays
  // false, the second leaves 0. Each call with true needs one with false.
  flights += flying ? 1 : -1;
  canPlace = flights == 0 && !isSolved;
  BlockInput(flying);
}

void Pizza::ResetPizza() {
  if (!canReset) return;
  MarkReset();
  std::vector<PizzaItem*> placed;
  for (PizzaItem& each : pizzaItem) {
    SetColliderEnabled(each.item, true);
    if (each.pizzaSliceId >= 0) placed.push_back(&each);
  }
  StartRoutine(ReturnPizzaItems(std::move(placed), true));
  RunEvents(onReset);
}

void Pizza::WinCheck() {
  for (int id = 0; id < Count(slice); ++id) {
    const auto missing = Missing(id);
    // No value means a wrong ingredient and a non-empty list means a gap; only an empty list
    // passes.
    if (!missing || !missing->empty()) return RunEvents(onWrong);
  }
  isSolved = true;
  canPlace = canReset = false;
  StartRoutine(WaitToFinish());
}

// As long as the longest flight onto the pizza that is still under way.
Routine Pizza::WaitToFinish() {
  float longest = 0;
  for (const PizzaItem& each : pizzaItem) {
    const Ref<BezierCurveTransformAnimation>& curve = each.path.curve;
    // Takes the segment's full duration, not what is left of it. With nothing running the wait is
    // zero.
    if (each.pizzaSliceId >= 0 && curve && curve->IsRunning())
      longest = std::max(longest, curve->ActiveSegment()->duration);
  }
  co_await Seconds(longest);
  SetFinished(true);
}

// One hint, for the first slice that is not done.
void Pizza::SetHints() const {
  const Ref<HintList> hints = HintList::GetList();
  if (!hints) return;
  hints->HintObjects.clear();
  for (int id = 0; id < Count(slice); ++id) {
    const auto missing = Missing(id);
    if (missing && missing->empty()) continue;
    const auto wanted = std::find_if(pizzaItem.rbegin(), pizzaItem.rend(), [&](const PizzaItem& each) {
      return missing && each.pizzaSliceId < 0 && each.item->Name() == missing->front();
    });
    // Nothing is found either when the slice holds something wrong or when the ingredient it wants
    // next already lies on another slice. The reset button is the hint for both.
    if (wanted == pizzaItem.rend()) return hints->AddToHintObject({.obj = resetButton});
    return hints->AddToHintObject({.obj = wanted->item, .targeting = true, .targetName = slice[id].slice->Name()});
  }
}

// Gaps are filled first: with positions 0 and 2 of 3 taken, the result is 1.
std::optional<int> Pizza::FreePosition(int sliceId) const {
  for (int position = 0; position < Count(slice[sliceId].correctItem); ++position) {
    const auto takesIt = [&](const PizzaItem& each) {
      return each.pizzaSliceId == sliceId && each.path.segment == position;
    };
    if (std::ranges::none_of(pizzaItem, takesIt)) return position;
  }
  return std::nullopt;
}

// Names are struck off one for one, so duplicates count: a slice that wants Olive twice and holds
// one still wants one Olive, while one that holds Ham instead gives no value.
std::optional<std::vector<std::string>> Pizza::Missing(int sliceId) const {
  std::vector<std::string> names;
  for (const Ref<Object>& wanted : slice[sliceId].correctItem) names.push_back(wanted->Name());
  for (const PizzaItem& each : pizzaItem) {
    if (each.pizzaSliceId == sliceId && !RemoveFirst(names, each.item->Name())) return std::nullopt;
  }
  return names;
}

}  // namespace game
