// One rope for each straight run of a chain, and one from the dragged end towards the pointer.
#include "engine/animation/animator.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/scenes/wheels/tq_wheels_and_ropes.h"

namespace game {
namespace {

bool AreInLine(const TqWheelsAndRopes::Wheel& a, const TqWheelsAndRopes::Wheel& b) {
  return a->gridPosition.x == b->gridPosition.x || a->gridPosition.y == b->gridPosition.y;
}

}  // namespace

// Destroys the special's ropes and lays them all again, so a caller need not know which of them
// changed. The chains of other specials are passed over.
void TqWheelsAndRopes::Redraw(int specialID) {
  SpecialWheel& special = specialsToSpawn[specialID];
  for (const Ref<Object>& old : std::exchange(special.ropes, {})) DestroyNow(old);
  for (const Chain& chain : chains) {
    if (chain.empty() || chain.front()->specialID != specialID) continue;
    for (int first = 0, last = 1; last < Count(chain); ++last) {
      // Each wheel of a chain is next to the one before, so the chain leaves the line of `first`
      // only at a turn. The chain (0,0), (0,1), (0,2), (1,2) gets one rope from the first wheel to
      // the third and one from there to the last.
      if (HasIndex(chain, last + 1) && AreInLine(chain[first], chain[last + 1])) continue;
      const Ref<Object> pivot = special.ropes.emplace_back(CreateRope(chain[first], ropePlacedOrder));
      DrawRope(*pivot, chain[last]->Owner().Position(), true);
      if (const auto animator = pivot->GetInChildren<Animator>()) animator->SetBool("Play", chain == special.spin);
      first = last;
    }
  }

  if (!dragged || dragged->front()->specialID != specialID) return;
  DestroyNow(freeEnd);
  freeEnd = CreateRope(dragged->back(), ropeOrder);
  DrawFreeEnd();
}

void TqWheelsAndRopes::DrawFreeEnd() const {
  if (freeEnd) DrawRope(*freeEnd, Pointer::WorldPoint(), false);
}

// `from` must be special or marked, as its owner gives the colour. The loop sits to the left of
// the pivot by half a wheel and the padding, so turning the pivot swings it about the wheel.
Ref<Object> TqWheelsAndRopes::CreateRope(const Wheel& from, int order) {
  const Ref<Object> pivot = Object::Create(fmt::format("Rope {}", ropeint++), &Owner());
  pivot->SetPosition(from->Owner().Position());
  const Ref<Object> loop = Instantiate(rope, pivot);
  loop->SetLocalPosition({-from->Get<SpriteRenderer>()->LocalBounds().Width() / 2 - padding.right, 0, 0});
  SpriteRenderer& renderer = *loop->Get<SpriteRenderer>();
  renderer.color = specialsToSpawn[from->OwnerID()].ropeColor;
  renderer.order = order;
  return pivot;
}

void TqWheelsAndRopes::DrawRope(Object& pivot, Vec2 to, bool infinity) const {
  const Vec2 way = to - Vec2(pivot.Position());
  const float wheelsSpanned = originalDistance > 0 ? glm::length(way) / originalDistance : 0;
  SpriteRenderer& renderer = *pivot.Child(0)->Get<SpriteRenderer>();
  // Over two wheel distances a laid rope is 1 + 2 = 3 half widths long. A free end stops at 2,
  // however far the pointer is.
  renderer.size = Vec2(originalRopeWidth * (1 + (infinity ? wheelsSpanned : Clamp01(wheelsSpanned))),
                       renderer.LocalBounds().Height());
  pivot.SetRotation(Rotation::AboutZ(Degrees(std::atan2(way.y, way.x))));
}

}  // namespace game
