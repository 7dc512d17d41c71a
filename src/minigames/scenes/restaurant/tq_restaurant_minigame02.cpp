/*
 * Takes the parts of an ice cream one tap at a time and compares the picked holders with the
 * recipe, order included. Select records the pick, starts its animation and locks both picking and
 * resetting; WinCheck has to follow to run the part's events, open the next kind, and then finish
 * or unlock. `pickedObjects` is the state that the animation choice, the phases and the hints are
 * worked out from. After a full but wrong order only ResetState reopens picking.
 */
#include "minigames/scenes/restaurant/tq_restaurant_minigame02.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "interaction/hints/hint_list.h"
#include "interaction/hints/hint_system_mobile.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/scenes/placement/inventory_chores.h"

namespace game {
namespace {

using Parlour = TqRestaurantMinigame02;

/// How many of the objects are holders of these parts.
int CountAmong(const std::vector<Ref<Object>>& objects, const std::vector<Parlour::IceCream>& parts) {
  // Repeats count each time: two picks of one scoop and a topping make 2 among the scoops.
  return static_cast<int>(std::ranges::count_if(objects, [&](const Ref<Object>& object) {
    return std::ranges::find(parts, object, &Parlour::IceCream::holder) != parts.end();
  }));
}

}  // namespace

DESCRIBE_RECORD(Parlour::IceCream, FIELDS(holder, externAnimator, animator, animationName, onDestinationReached));
DESCRIBE(TqRestaurantMinigame02, Minigame,
         FIELDS(iceCream, topping, addition, neededItems, resetButton, onReset, onWrongRecipe, cantSelect, canReset,
                canSelectIceCream, canSelectTopping, canSelectAddition),
         ACTIONS(WinCheck, CanSelect, ResetState));

void Parlour::OnStart() {
  // The scene's own first hint stays in front of the recipe.
  const Ref<HintList> hints = HintList::GetList();
  // Has to be saved before SetHints, which empties the list.
  const Ref<Object> first = hints && !hints->HintObjects.empty() ? hints->HintObjects.front().obj : nullptr;
  SetHints();
  if (first) hints->AddToHintFirst(first);
  Wire(iceCream, canSelectIceCream);
  Wire(addition, canSelectAddition);
  Wire(topping, canSelectTopping);
}

// The flag is taken by reference because the handler reads it at each tap, as the phases change.
// The parts must be the member lists themselves: the handler keeps the reference, and Select tells
// the kinds apart by address.
void Parlour::Wire(std::vector<IceCream>& parts, const bool& isTheirTurn) {
  for (IceCream& part : parts) {
    if (!part.externAnimator) part.animator = ComponentOf<Animator>(part.holder);
    if (part.holder && !part.holder->Get<Collider>()) part.holder->Add<BoxCollider>();
  }
  const auto tapped = [this, &parts, &isTheirTurn](int index) {
    if (isTheirTurn && !finished && !cantSelect) Select(parts, index);
  };
  OnPointerEach(*this, parts, PointerEvent::Down, tapped, &IceCream::holder);
}

void Parlour::Select(const std::vector<IceCream>& parts, int index) {
  const IceCream& part = parts[index];
  // Only a scoop may be picked more than once.
  if (&parts != &iceCream && Contains(pickedObjects, part.holder)) return;
  // Counted before this pick is added, so the third scoop plays entry 2. An addition uses entry 0
  // however many came before.
  const int state = &parts == &addition ? 0 : CountAmong(pickedObjects, parts);
  // Leaves before anything is locked, since no animation would start that could lead to WinCheck.
  if (!part.animator || !HasIndex(part.animationName, state)) {
    return LogError("TQ: {} has no animation {} for {}", Whereabouts(), state, part.holder->Name());
  }
  cantSelect = true;
  AllowReset(false);
  lastPicked = &part;
  pickedObjects.push_back(part.holder);
  part.animator->Play(part.animationName[state], Animator::kAnyLayer, 0.f);
  if (const auto button = HintSystemMobile::Instance()) button->LockHint();
}

void Parlour::WinCheck() {
  UpdateHints();
  if (const auto button = HintSystemMobile::Instance()) button->UnlockHint();
  if (lastPicked) RunEvents(lastPicked->onDestinationReached);
  AdvancePhase();
  // The lists must agree in order and number, so the right parts in a wrong sequence do not win.
  if (pickedObjects == neededItems) return SetFinished(true);
  AllowReset(true);
  // After a whole wrong order only the reset goes on.
  cantSelect = pickedObjects.size() >= neededItems.size();
  if (cantSelect) RunEvents(onWrongRecipe);
}

// Goes by how many parts were picked, not by which. With two scoops and one topping, the toppings
// open after 2 picks and the additions after 3; without toppings both steps happen in one call.
void Parlour::AdvancePhase() {
  const int scoops = CountAmong(neededItems, iceCream);
  if (!canSelectTopping && Count(pickedObjects) == scoops) {
    canSelectIceCream = false;
    canSelectTopping = true;
  }
  if (!canSelectAddition && Count(pickedObjects) == scoops + CountAmong(neededItems, topping)) {
    canSelectTopping = false;
    canSelectAddition = true;
  }
}

void Parlour::ResetState() {
  // Refused while a pick is under way, as Select has withdrawn the permission.
  if (finished || !canReset) return;
  AllowReset(false);
  isReset = true;
  SetHints();
  pickedObjects.clear();
  // A WinCheck before the next pick then runs no part's events.
  lastPicked = nullptr;
  cantSelect = canSelectTopping = canSelectAddition = false;
  canSelectIceCream = true;
  RunEvents(onReset);
}

// Keeps the flag and the button's collider in step. ResetState checks the flag itself, as it can
// be called without the button.
void Parlour::AllowReset(bool allow) {
  canReset = allow;
  if (resetButton) resetButton->SetEnabled(allow);
}

void Parlour::SetHints() const {
  const Ref<HintList> hints = HintList::GetList();
  if (!hints) return;
  hints->HintObjects.clear();
  for (const Ref<Object>& needed : neededItems) hints->AddToHint(needed);
}

void Parlour::UpdateHints() const {
  std::vector<Ref<Object>> unpicked = neededItems;
  for (const Ref<Object>& picked : pickedObjects) {
    // Each pick uses up one matching entry, whatever its place in the order. If A, A, B is needed,
    // a third A finds none left, and from then on the reset button is the hint.
    if (RemoveFirst(unpicked, picked)) {
      if (const auto hints = HintList::GetList()) hints->RemoveFromHint(picked);
      continue;
    }
    if (const auto hints = HintList::GetList()) hints->HintObjects.clear();
    return HintFirst(ObjectOf(resetButton), true);
  }
}

}  // namespace game
