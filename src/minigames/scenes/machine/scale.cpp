/*
 * Puts loads on a scale one at a time and takes them off together, keeping lamps, drawing order,
 * total and digits in step. Put counts the load at once and leaves the flight to Place, which adds
 * the weight on landing. Judge waits for that landing and then either reports success or calls
 * Reset, which starts a return for each load and a timer that ends the busy state. The routines
 * hold pointers into the list of loads, so it must not change after SetUp.
 */
#include "minigames/scenes/machine/scale.h"

#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {
namespace {

constexpr float kResetMargin = 0.1f;
constexpr int kDigits = 10;

Routine Fly(Ref<BezierCurveTransformAnimation> path) {
  path->Play();
  // The wait also ends if `path` has become empty.
  co_await While([path] { return path && path->GetStatus() != BezierCurveAnimation::Status::Stopped; });
}

void ShowFirstChild(const Ref<Object>& object, bool on) {
  if (object && object->ChildCount() > 0) object->Child(0)->SetActive(on);
}

}  // namespace

void Scale::SetUp(Fittings newFittings) {
  fittings = std::move(newFittings);
  // Lift uses the renderer without a check, so a load that has none is dropped here.
  if (std::erase_if(fittings.loads, [](const Load& load) { return !ComponentOf<SpriteRenderer>(load.obj); })) {
    LogError("TQ: {} has a load without a picture", host.Whereabouts());
  }
  for (Load& load : fittings.loads) {
    if (!load.usingBezier || (load.bezierAnim && load.bezierAnim->ActiveSegment())) continue;
    LogError("TQ: {} has no path to the scale", load.obj->Path());
    load.usingBezier = false;
    // Without a usable path the load will glide home, and the place where it lies now becomes that
    // home.
    load.originalPosition = load.obj->Position();
  }
  if (fittings.numbersDisplay && (!fittings.numbersGraphics || fittings.numbersGraphics->ChildCount() < kDigits)) {
    LogError("TQ: {} needs ten digit pictures", host.Whereabouts());
    // ShowTotal would ask for missing digits, so the display is given up while the scale works on.
    fittings.numbersDisplay = nullptr;
  }
}

bool Scale::Accepts(const Ref<Object>& object) const {
  // A way back of several segments outlasts the reset.
  const auto isReturning = [&](const Load& load) { return load.obj == object && !load.canClick; };
  // An object that is no load passes this test; Put is what ignores it.
  return !IsBusy() && std::ranges::none_of(fittings.loads, isReturning);
}

void Scale::Put(const Ref<Object>& object) {
  const auto load = std::ranges::find(fittings.loads, object, &Load::obj);
  if (load == fittings.loads.end() || load->isOnScale) return;
  isPlaceing = true;
  Lift(*load, 1);
  ShowFirstChild(object, false);
  // The lamp's index is the count before this load: the first load lights lamp 0 and leaves the
  // count at 1.
  SwitchLamp(count++, true);
  host.StartRoutine(Place(&*load));
}

Routine Scale::Place(Load* load) {
  if (load->usingBezier) {
    Block(true);
    setOff.Emit();
    co_await Fly(load->bezierAnim);
    Block(false);
    landed.Emit();
  }
  SetWeight(*load);
  // Cleared only after the weight is counted, so that Judge finds `isOnScale` set for the last
  // load too.
  isPlaceing = false;
}

// The wait matters for a wrong scale as well, because Reset does nothing while a load is being
// placed.
Routine Scale::Judge(std::vector<Ref<Object>> correct, std::function<void()> onRight) {
  Block(true);
  co_await EndOfFrame();
  while (isPlaceing) co_await NextFrame();
  Block(false);
  // Only the loads on the scale are looked at, and their weights play no part.
  const auto isWrong = [&](const Load& load) { return load.isOnScale && !Contains(correct, load.obj); };
  std::ranges::any_of(fittings.loads, isWrong) ? Reset() : onRight();
}

void Scale::Reset() {
  if (IsBusy()) return;
  isReseting = true;
  Block(true);
  resetBegun.Emit();

  float resetTime = 0;
  for (Load& load : fittings.loads) {
    if (!load.isOnScale) continue;
    const BezierCurveTransformSegment* segment = load.bezierAnim ? load.bezierAnim->ActiveSegment() : nullptr;
    // The margin is part of the figure compared: a segment of 1 second gives 1.1, one of 1.05 then
    // leaves it, and one of 2 makes it 2.1.
    if (segment && segment->duration > resetTime) resetTime = segment->duration + kResetMargin;
    Lift(load, -1);
    load.canClick = false;
    host.StartRoutine(ReturnToOriginalPosition(&load));
    // Lamps go out from the last one down, whichever load is leaving: with three loads, lamps 2, 1
    // and 0.
    SwitchLamp(--count, false);
  }
  host.StartRoutine(WaitForResetToFinish(resetTime));
}

Routine Scale::ReturnToOriginalPosition(Load* load) {
  Block(true);
  SetWeight(*load);
  load->obj->SetParent(load->originalParent);
  const Ref<BezierCurveTransformAnimation> path = load->bezierAnim;
  if (load->usingBezier) {
    path->ReverseSegments();
    co_await Fly(path);
  } else {
    co_await Glide(load->obj, load->originalPosition, load->timeToPutOnScale, {.endOfFrame = true});
    // A path that has never been played would never be over.
    co_await While([path] {
      return path && path->GetStatus() != BezierCurveAnimation::Status::Stopped &&
             path->GetStatus() != BezierCurveAnimation::Status::Idle;
    });
  }
  // Ends this routine's own block; the one from Reset is ended by WaitForResetToFinish.
  Block(false);
  ShowFirstChild(load->obj, true);
  // Towards the scale again; a straight return turns the path round all the same.
  if (path) path->ReverseSegments();
  load->canClick = true;
}

Routine Scale::WaitForResetToFinish(float resetTime) {
  co_await Seconds(resetTime);
  isReseting = false;
  Block(false);
}

void Scale::Lift(const Load& load, int direction) const {
  // Put adds this amount and Reset takes it off, so the calls must stay paired for the order to
  // return to its old value.
  load.obj->Get<SpriteRenderer>()->order += direction * fittings.addLayerOrder;
}

void Scale::SwitchLamp(int index, bool on) const {
  if (HasIndex(fittings.lamps, index)) SetActiveIfSet(fittings.lamps[index], on);
}

void Scale::SetWeight(Load& load) {
  // A toggle, called once on landing and once as the return begins. A weight of 5 takes the total
  // from 12 to 17 and later back to 12.
  load.isOnScale = !load.isOnScale;
  total += load.isOnScale ? load.weight : -load.weight;
  ShowTotal();
  weighed.Emit(total);
}

void Scale::ShowTotal() const {
  if (!fittings.numbersDisplay) return;
  int rest = std::abs(total);
  // Filled from the units leftwards: with three places, 47 gives 7, then 4, then 0. The sign is
  // not shown, and digits beyond the last place are left out.
  for (int i = fittings.numbersDisplay->ChildCount() - 1; i >= 0; --i, rest /= kDigits) {
    const Ref<SpriteRenderer> place = fittings.numbersDisplay->Child(i)->Get<SpriteRenderer>();
    const Ref<SpriteRenderer> digit = fittings.numbersGraphics->Child(rest % kDigits)->Get<SpriteRenderer>();
    if (place && digit) place->sprite = digit->sprite;
  }
}

void Scale::Block(bool on) const {
  if (fittings.blocksInput) BlockInput(on);
}

}  // namespace game
