/*
 * Turns taps into placing, swapping and sending home cake elements, and checks each tier's row
 * once a move is over. Every move goes through `isPlacing`: it is set as a routine starts, makes
 * TakesTaps refuse input meanwhile, and is released by CheckRules unless the cake is solved. The
 * occupancy is kept twice, as an element's `placedIndex` and a position's `placedElementId`, which
 * Put and Lift change together. It is updated when a move starts, so PathOf already leads to the
 * new position while the object is still on its way.
 */
#include "minigames/scenes/restaurant/tq_restaurant_cake_decor.h"

#include "engine/input/input.h"
#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "minigames/framework/chores/motion.h"

namespace game {

using Cake = TqRestaurantCakeDecor;

DESCRIBE_ENUM(Cake::Level, Top, Middle, Bottom);
DESCRIBE_ENUM(Cake::ElementType, None, Flower, Black_Cream, White_Cream, Choco_Ball);
// The fields left out of these lists, such as `placedIndex`, `levelIndex` and `placedElementId`,
// are set by OnStart and during play.
DESCRIBE_RECORD(Cake::Bez, FIELDS(bezier, level));
DESCRIBE_RECORD(Cake::Rule, FIELDS(onRuleCorrect, onRuleWrong, ruleDescription, currentState));
DESCRIBE_RECORD(Cake::Element, FIELDS(element, elementHolder, type, bezier, onSelect, onDeselect));
DESCRIBE_RECORD(Cake::CakeLevel, FIELDS(cakeLevel, elementOrder, onLevelCorrect, onLevelWrong, level));
DESCRIBE_RECORD(Cake::PlacePositions, FIELDS(position, level));
DESCRIBE(TqRestaurantCakeDecor, Minigame,
         FIELDS(switchSpeed, addPlacementLayer, rules, elements, cakeLevels, placement, linearSwitch, switchBezier,
                onReset, minScale, maxScale, scaleDuration, placementSound, selectElementSound, swapSound,
                selectedElementIndex),
         ACTIONS(ResetElements, StopRigidbody));

void Cake::OnStart() {
  for (int i = 1; i < Count(placement); ++i) {
    // Counts up within a run of equal levels: Top five times, then Middle seven times, gives 0 to
    // 4, then 0 to 6. A level split into two runs would start again at 0 and number two positions
    // alike.
    if (placement[i].level == placement[i - 1].level) placement[i].levelIndex = placement[i - 1].levelIndex + 1;
  }
  // On this return no tap is wired and `isPlacing` keeps its initial true, so the puzzle stays
  // inert.
  if (!IsWellFormed())
    return LogError("TQ: {} needs levels of 5, 7 and 7 positions, and a way for each element to each", Whereabouts());
  OnPointerEach(
      *this, placement, PointerEvent::Down, [this](int i) { TapPosition(i); },
      [](const PlacePositions& place) { return ObjectOf(place.position); });
  OnPointerEach(*this, elements, PointerEvent::Down, [this](int i) { SelectElement(i); }, &Element::element);
  OnPointerEach(
      *this, elements, PointerEvent::Down, [this](int i) { ReturnToHolder(elements[i].elementHolder); },
      &Element::elementHolder);
  sound = AddEffectsSound(*this);
  isPlacing = false;
}

// What passes here is relied on later without a check: PathOf indexes an element's curves by
// level, and HoldsItsOrder writes to a row by `levelIndex`. A level with fewer positions than its
// maximum still passes.
bool Cake::IsWellFormed() const {
  const auto canBeFilled = [&](const PlacePositions& place) {
    const int level = static_cast<int>(place.level);
    return place.levelIndex < kPositionsOnLevel.at(level) &&
           std::ranges::all_of(
               elements,
               [&](const Element& element) {
                 return HasIndex(element.bezier, level) &&
                        FlightPath{element.bezier[level].bezier, place.levelIndex}.Exists();
               });
  };
  return cakeLevels.size() == kPositionsOnLevel.size() && std::ranges::all_of(placement, canBeFilled);
}

// A second finger on the screen blocks taps; a mouse, with no touches at all, does not.
bool Cake::TakesTaps() const { return !isPlacing && Input::TouchCount() <= 1; }

// A tap on an occupied position counts as a tap on the element there, so it can select, deselect
// or start a swap.
void Cake::TapPosition(int index) {
  if (placement[index].placedElementId >= 0) return SelectElement(placement[index].placedElementId);
  if (TakesTaps() && selectedElementIndex >= 0) StartRoutine(Place(selectedElementIndex, index));
}

void Cake::SelectElement(int index) {
  if (!TakesTaps()) return;
  sound->PlayAudio(selectElementSound);
  // Kept aside because Deselect sets the index to -1. A tap on the selected element thus only
  // deselects it.
  const int previous = selectedElementIndex;
  Deselect();
  if (index == previous) return;
  // Only two elements that are both on the cake swap. If either is still at home, the selection
  // just moves to the new one.
  if (previous >= 0 && elements[previous].placedIndex >= 0 && elements[index].placedIndex >= 0) {
    // The selection stays on the first until the two have changed places.
    selectedElementIndex = previous;
    StartRoutine(SwitchPlaces(previous, index));
    return;
  }
  selectedElementIndex = index;
  StartPulse(*this, elements[index].element);
  RunEvents(elements[index].onSelect);
}

// The index is cleared before the events run, so they already find nothing selected. Without a
// selection this only stops the pulse.
void Cake::Deselect() {
  StopPulse();
  if (selectedElementIndex >= 0) RunEvents(elements[std::exchange(selectedElementIndex, -1)].onDeselect);
}

Routine Cake::Place(int elementIndex, int positionIndex) {
  isPlacing = true;
  sound->PlayAudio(placementSound);
  Deselect();
  Element& moved = elements[elementIndex];
  // Must be read before Lift, which sets `placedIndex` to -1. It decides between a straight move
  // across the cake and the flight from the holder.
  const bool wasOnCake = moved.placedIndex >= 0;
  // Put does not clear the position left behind, so without this the old one would go on naming
  // this element.
  Lift(moved);
  Put(elementIndex, positionIndex);

  Raise(moved.element, addPlacementLayer);
  if (wasOnCake) {
    co_await MoveTo(moved.element, PathOf(moved).End());
  } else {
    // The element's own curve for that level carries it: it lands when the segment's time is up.
    PathOf(moved).Fly();
    co_await Seconds(PathOf(moved).Duration());
  }
  Raise(moved.element, -addPlacementLayer);
  CheckRules();
}

void Cake::ReturnToHolder(Ref<Object> holder) {
  if (!TakesTaps() || selectedElementIndex < 0) return;
  Element& selected = elements[selectedElementIndex];
  // Only the selected element's own holder calls it back, and only from the cake.
  if (selected.placedIndex >= 0 && selected.elementHolder == holder) StartRoutine(FlyHome(&selected));
}

Routine Cake::FlyHome(Element* element) {
  isPlacing = true;
  StopPulse();
  // Taken before Lift, because PathOf looks up the position through `placedIndex` and has nothing
  // to go by once that is -1.
  const FlightPath path = PathOf(*element);
  Lift(*element);

  // Home along the same segment, with its ends exchanged until it has landed.
  Raise(element->element, addPlacementLayer);
  path.curve->ReverseSegment(path.segment);
  path.Fly();
  co_await Seconds(path.Duration());
  co_await Landing(path);
  Raise(element->element, -addPlacementLayer);
  // The curve must lead from the holder again before the next Place uses it, but may only be
  // turned after the landing above.
  path.curve->ReverseSegment(path.segment);
  selectedElementIndex = -1;
  CheckRules();
}

Routine Cake::SwitchPlaces(int first, int second) {
  isPlacing = true;
  sound->PlayAudio(swapSound);
  const int firstPlace = elements[first].placedIndex;
  // The two calls overwrite all four links, so no Lift is needed. With the first on 2 and the
  // second on 9, the first gets 9 and the second 2; `firstPlace` keeps the 2 that the first call
  // overwrites.
  Put(first, elements[second].placedIndex);
  Put(second, firstPlace);

  if (linearSwitch) {
    co_await SwitchStraight(elements[first].element, elements[second].element);
    CheckRules();
    selectedElementIndex = -1;
    co_return;
  }
  // The switch curve of each one's place takes it to the other's, for as long as the longer of the two segments.
  float time = 0;
  std::vector<Routine> moves;
  for (const Element* moved : {&elements[first], &elements[second]}) {
    // The places are already exchanged, so this is the end of the move, while the object itself
    // still stands at its start.
    const Vec3 end = PathOf(*moved).End();
    const FlightPath path = SwitchPath(moved->element->Position(), end);
    if (!path.Exists()) {
      moves.push_back(MoveTo(moved->element, end));
      continue;
    }
    // A switch curve belongs to a position and not to an element, so it is handed its passenger
    // before each flight.
    path.curve->target = moved->element;
    path.Fly();
    time = std::max(time, path.Duration());
  }
  // The curves run by themselves and are not among the moves. This wait stands for them, while
  // glides bring their own time.
  moves.push_back(Pass(time));
  co_await Together(this, std::move(moves));
  CheckRules();
  selectedElementIndex = -1;
}

// Each to where the other stood, at `switchSpeed`; they set off a frame later and land together. Without a speed they
// change places at once.
Routine Cake::SwitchStraight(Ref<Object> one, Ref<Object> other) const {
  const Vec3 here = one->Position(), there = other->Position();
  // At a speed of 10, objects 5 units apart take half a second.
  const float time = switchSpeed > 0 ? glm::distance(here, there) / switchSpeed : 0;
  Raise(one, addPlacementLayer);
  Raise(other, addPlacementLayer);
  if (time <= 0) ExchangePositions(one, other);
  for (float elapsed = 0; elapsed < time;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // Checked on each frame, since either object may be gone after the wait.
    if (one) one->SetPosition(Lerp(here, there, Fraction(elapsed, time)));
    if (other) other->SetPosition(Lerp(there, here, Fraction(elapsed, time)));
  }
  Raise(one, -addPlacementLayer);
  Raise(other, -addPlacementLayer);
}

void Cake::ResetElements() {
  if (!TakesTaps()) return;
  // Set before the events and the flights, so no tap can start another move in between.
  isPlacing = isReset = true;
  RunEvents(onReset);
  Deselect();
  StartRoutine(ResetFlights());
}

// Every placed element flies home along its own curve run backwards; the curves are turned round again once the
// longest flight is over.
Routine Cake::ResetFlights() {
  std::vector<FlightPath> flights;
  float time = 0;
  for (Element& element : elements) {
    if (element.placedIndex < 0) continue;
    // As in FlyHome, the path has to be read before Lift forgets the position.
    const FlightPath path = PathOf(element);
    Lift(element);
    flights.push_back(path);
    ReverseBezier(*path.curve, true);
    path.Fly();
    time = std::max(time, path.Duration());
  }
  BlockInput(true);
  co_await Seconds(time);
  // All flights must have landed before any curve is turned back. Flights that ended earlier hold
  // nothing up.
  for (const FlightPath& path : flights) co_await Landing(path);
  for (const FlightPath& path : flights) {
    if (path.curve) ReverseBezier(*path.curve, false);
  }
  BlockInput(false);
  // Also frees the taps again, even when nothing was on the cake and the wait was zero.
  CheckRules();
}

// Each segment runs backwards under its old number. Its start takes the tangents of its end; the end takes the first
// start's tangent on the way out, or the start's own tangents on the way back.
void Cake::ReverseBezier(BezierCurveTransformAnimation& bezier, bool sameStart) {
  if (bezier.segments.empty() || !bezier.segments[0].startPoint) return;
  const Vec3 firstStart = bezier.segments[0].startPoint->startTangent;
  for (const BezierCurveTransformSegment& segment : bezier.segments) {
    if (!segment.startPoint || !segment.endPoint) continue;
    BezierCurveTransformPathPoint &from = *segment.startPoint, &to = *segment.endPoint;
    const Vec3 fromStart = from.startTangent, fromEnd = from.endTangent;
    from.startTangent = to.startTangent;
    from.endTangent = to.endTangent;
    to.startTangent = sameStart ? firstStart : fromStart;
    if (!sameStart) to.endTangent = fromEnd;
  }
  std::ranges::reverse(bezier.segments);
  bezier.ReverseSegments();
}

void Cake::CheckRules() {
  bool isSolved = true;
  for (int i = 0; i < Count(cakeLevels); ++i) {
    CakeLevel& level = cakeLevels[i];
    // `&=` does not short-circuit, so each level updates its state and gets its events even after
    // an earlier one has failed.
    isSolved &= level.correctness.Update(HoldsItsOrder(i), *this, level.onLevelCorrect, level.onLevelWrong);
  }
  // A solved cake keeps refusing taps; otherwise this ends the move that called.
  isPlacing = isSolved;
  if (isSolved) SetFinished(true);
}

bool Cake::HoldsItsOrder(int level) const {
  // Positions without an element stay None, so an order can also ask for an empty place.
  std::vector<ElementType> row(kPositionsOnLevel.at(level), ElementType::None);
  for (const PlacePositions& place : placement) {
    if (static_cast<int>(place.level) == level && place.placedElementId >= 0)
      row[place.levelIndex] = elements[place.placedElementId].type;
  }
  const std::vector<ElementType>& order = cakeLevels[level].elementOrder;
  // True when the whole order matches the start of the row. An order of Flower, Choco_Ball accepts
  // Flower, Choco_Ball, None, White_Cream, None; an order longer than the row fails.
  return std::ranges::mismatch(order, row).in1 == order.end();
}

void Cake::Put(int elementIndex, int positionIndex) {
  elements[elementIndex].placedIndex = positionIndex;
  placement[positionIndex].placedElementId = elementIndex;
}

// Clears both links, and does nothing for an element at home.
void Cake::Lift(Element& element) {
  if (element.placedIndex >= 0) placement[std::exchange(element.placedIndex, -1)].placedElementId = -1;
}

FlightPath Cake::PathOf(const Element& element) const {
  // Needs an element that is on the cake.
  const PlacePositions& place = placement.at(element.placedIndex);
  return {element.bezier[static_cast<int>(place.level)].bezier, place.levelIndex};
}

// The curve that starts nearest to `from`, and its segment that ends nearest to `to`. The first wins a tie.
FlightPath Cake::SwitchPath(Vec3 from, Vec3 to) const {
  // Curves are compared by the start of their first segment, and only then are the winner's
  // segments searched. With no usable curve the result does not exist, and SwitchPlaces glides
  // straight instead.
  FlightPath best;
  for (const Bez& each : switchBezier) {
    const FlightPath path{each.bezier};
    if (path.Exists() && (!best.Exists() || glm::distance(path.Start(), from) < glm::distance(best.Start(), from)))
      best = path;
  }
  for (FlightPath path = best; path.Exists(); ++path.segment) {
    if (glm::distance(path.End(), to) < glm::distance(best.End(), to)) best = path;
  }
  return best;
}

// Not a coroutine itself, so the distance is measured at the call. Without a positive speed the
// glide gets no time.
Routine Cake::MoveTo(Ref<Object> object, Vec3 end) const {
  return Glide(object, end, switchSpeed > 0 ? glm::distance(object->Position(), end) / switchSpeed : 0, {});
}

// Bodies never fall asleep in this game's physics, so this one is awake too.
void Cake::StopRigidbody(Ref<RigidBody> rb) {
  rb->bodyType = RigidBody::BodyType::Kinematic;
  rb->angularVelocity = 0;
  rb->velocity = {};
}

}  // namespace game
