/*
 * Runs a puzzle in which ropes dragged from wheel to wheel join special wheels into turning
 * chains. The wheels report the pointer: BeginDrag picks or starts a chain, DragOnto lengthens,
 * shortens or joins it and breaks those it crosses, and EndDrag lets go but leaves the chain
 * lying. These methods share `chains`, and the mark on an ordinary wheel names the special whose
 * chain holds it, so the two must change together. Connect and Disconnect keep the count of
 * turning chains that governs the rotation loop. The ropes are only a picture, redrawn from the
 * chains after a change.
 */
#include "minigames/scenes/wheels/tq_wheels_and_ropes.h"

#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"

namespace game {

DESCRIBE_RECORD(TqWheelsAndRopes::Padding, FIELDS(left, right, top, bottom));
DESCRIBE_RECORD(TqWheelsAndRopes::SpecialWheel,
                FIELDS(objectToSpawn, spawnCells, markedSprite, ropeColor, onConnect, onDeconnect));
DESCRIBE(TqWheelsAndRopes, Component,
         FIELDS(gridParent, gridSize, padding, rope, ropeOrder, ropePlacedOrder, objectToSpawn, specialsToSpawn,
                onFinish, spinDegree, pairSound, pairDisconnect, rotationSound, connectionSound),
         ACTIONS(ResetMG));

void TqWheelsAndRopes::OnCreate() {
  bgSound = AddEffectsSound(*this);
  const auto ropeRenderer = ComponentOf<SpriteRenderer>(rope);
  if (!gridParent || !ropeRenderer) return LogError("TQ: {} needs a parent for its grid and a rope", Whereabouts());
  // The rope's template spans two wheels, so half its width is the share of one; DrawRope adds
  // such a share for each wheel spanned.
  originalRopeWidth = ropeRenderer->WorldBounds().Width() / 2;
  if (const auto wheel = ComponentOf<SpriteRenderer>(objectToSpawn))
    originalDistance = wheel->WorldBounds().Width() + padding.right;
}

void TqWheelsAndRopes::OnUpdate() {
  for (const SpecialWheel& special : specialsToSpawn) {
    for (const Wheel& wheel : special.spin) wheel->Owner().Rotate({0, 0, spinDegree});
  }
}

// The mixer outlives the scene, and would go on with the loop.
void TqWheelsAndRopes::OnDestroy() {
  if (spinAmount > 0) TqSound::StopAudio(rotationSound);
}

void TqWheelsAndRopes::Play(const std::shared_ptr<AudioClip>& sound) const {
  if (sound) bgSound->PlayAudio(sound);
}

// The grid

void TqWheelsAndRopes::GenerateGrid() {
  for (const Ref<Object>& old : gridParent->Children()) DestroyNow(old);
  Vec2 rowStart(std::abs(padding.left), -std::abs(padding.top));
  for (int row = 0; row < static_cast<int>(gridSize.x); ++row) {
    Vec2 cursor = rowStart;
    bool isFirstOfRow = true;
    for (int column = 0; column < static_cast<int>(gridSize.y); ++column) {
      // A skipped cell leaves the gap before it, not its width.
      if (column > 0) cursor.x += std::abs(padding.right);
      const Vec2 cell(row, column);
      const auto special = std::ranges::find_if(
          specialsToSpawn, [&](const SpecialWheel& each) { return Contains(each.spawnCells, cell); });
      const Ref<Object> original =
          special != specialsToSpawn.end() && special->objectToSpawn ? special->objectToSpawn : objectToSpawn;
      if (!original) return LogError("ObjectToSpawn is null!");
      if (!original->Get<SpriteRenderer>()) {
        LogError("{} has no sprite renderer attached", original->Name());
        continue;
      }

      const Ref<Object> made = Instantiate(original, gridParent);
      const Vec2 size = made->Get<SpriteRenderer>()->WorldBounds().Size();
      // The cursor is the wheel's top left corner, and y falls downwards: from (1, -1) a wheel of
      // 2 by 2 has its centre at (2, -2).
      made->SetLocalPosition(WithZ(cursor + Vec2(size.x, -size.y) / 2.f, 0));
      // The next row starts below the first wheel that this one has, wherever that stands.
      if (std::exchange(isFirstOfRow, false))
        rowStart = {cursor.x, cursor.y - size.y - std::abs(padding.top) - std::abs(padding.bottom)};
      cursor.x += size.x;
      MakeWheel(*made, original, cell);
    }
  }
}

void TqWheelsAndRopes::MakeWheel(Object& made, Ref<Object> original, Vec2 cell) {
  if (!made.Get<Collider>()) made.Add<BoxCollider>();
  TqWheelsAndRopesWheel& wheel = *made.GetOrAdd<TqWheelsAndRopesWheel>();
  const auto special = std::ranges::find(specialsToSpawn, original, &SpecialWheel::objectToSpawn);
  wheel.isSpecial = original != objectToSpawn;
  wheel.specialID = wheel.isSpecial ? static_cast<int>(special - specialsToSpawn.begin()) : 0;
  wheel.gridPosition = cell;
  wheel.controllerRef = this;
}

// Chains

TqWheelsAndRopes::Chain* TqWheelsAndRopes::ChainOf(const Wheel& wheel) {
  const auto found = std::ranges::find_if(chains, [&](const Chain& chain) { return Contains(chain, wheel); });
  return found != chains.end() ? &*found : nullptr;
}

// Unmarks the cut wheels but leaves them turned as they are, so the caller decides which of them
// turn back. Cutting at 0 leaves an empty chain in the list until a later BeginDrag removes it.
TqWheelsAndRopes::Chain TqWheelsAndRopes::CutAt(Chain& chain, int index) {
  const Chain rest(chain.begin() + index, chain.end());
  chain.resize(index);
  for (const Wheel& wheel : rest) wheel->Unmark();
  return rest;
}

// A special wheel gives up its whole chain and starts anew; an ordinary one keeps the chain up to
// itself and goes on from there. An unmarked wheel has the id -1, which no special has, so it
// cannot start a drag.
void TqWheelsAndRopes::BeginDrag(Wheel wheel) {
  const int id = wheel->OwnerID();
  if (isFinished || dragged || !HasIndex(specialsToSpawn, id)) return;
  Disconnect(id);
  if (Chain* chain = ChainOf(wheel)) CutAt(*chain, wheel->isSpecial ? 0 : IndexOf(*chain, wheel) + 1);
  chains.remove_if(std::mem_fn(&Chain::empty));
  dragged = wheel->isSpecial ? &chains.emplace_back(1, wheel) : ChainOf(wheel);
  Redraw(id);
}

void TqWheelsAndRopes::EndDrag() {
  dragged = nullptr;
  DestroyNow(freeEnd);
}

// From (2, 3) the wheel at (2, 4) is 1 away and may be reached, while (3, 4) is 2 away and may
// not. Needs a drag in progress.
bool TqWheelsAndRopes::CanConnect(Vec2 selectedGridID) const {
  const Vec2 apart = glm::abs(selectedGridID - dragged->back()->gridPosition);
  return apart.x + apart.y <= 1;
}

void TqWheelsAndRopes::DragOnto(Wheel wheel) {
  if (!dragged || !CanConnect(wheel->gridPosition)) return;
  // Read now, because Connect ends the drag and the redraw at the end still needs it.
  const int id = dragged->front()->specialID;
  if (const int place = IndexOf(*dragged, wheel); place >= 0) {
    // Only a step back onto the last wheel but one shortens the chain: of S, a, b the place of a
    // is 1 = 3 - 2, and b is dropped.
    if (wheel->isSpecial || place != Count(*dragged) - 2) return;
    CutAt(*dragged, place + 1).front()->ResetToDefault();
    Play(connectionSound);
  } else if (wheel->OwnerID() == id) {
    JoinAt(wheel);
    Connect();
  } else if (!wheel->isSpecial) {
    BreakAt(wheel);
    Extend(wheel);
    Play(connectionSound);
  } else {
    return;
  }
  Redraw(id);
}

void TqWheelsAndRopes::Extend(Wheel wheel) {
  const int id = dragged->front()->specialID;
  dragged->push_back(wheel);
  if (!wheel->isSpecial) wheel->Mark(id, specialsToSpawn[id].markedSprite);
}

// Of the chain through `wheel`, the pieces that still hang from a special wheel stay.
void TqWheelsAndRopes::BreakAt(const Wheel& wheel) {
  Chain* crossed = ChainOf(wheel);
  if (!crossed) return;
  // The mark must be read before the cut, which clears it.
  const int id = wheel->markedID, place = IndexOf(*crossed, wheel);
  Disconnect(id);
  if (crossed->back()->isSpecial) {
    // With S, a, w, b, T crossed at w, place is 2: the new chain takes 5 - 2 - 1 = 2 wheels from
    // the far end, T and b, and the old one keeps S and a. Each then begins with its own special
    // wheel.
    chains.emplace_back(crossed->rbegin(), crossed->rend() - place - 1);
    crossed->resize(place);
  } else {
    // The crossed wheel passes to the new chain as it has turned; only what hung loose beyond it turns back.
    const Chain dropped = CutAt(*crossed, place);
    for (const Wheel& loose : std::span(dropped).subspan(1)) loose->ResetToDefault();
  }
  Redraw(id);
}

// `wheel` is the partner, or lies on a chain that has come from there.
void TqWheelsAndRopes::JoinAt(Wheel wheel) {
  Chain way{wheel};
  if (Chain* other = ChainOf(wheel)) {
    const Chain met = CutAt(*other, 0);
    // A partner's chain T, c, w, d met at w is walked backwards from there, giving w, c, T, so
    // that the dragged chain ends with the partner. The wheel d lies beyond and turns back.
    if (!wheel->isSpecial) way.assign(met.rend() - IndexOf(met, wheel) - 1, met.rend());
    for (const Wheel& each : met) {
      if (!Contains(way, each)) each->ResetToDefault();
    }
  }
  if (!wheel->isSpecial) Play(connectionSound);
  for (const Wheel& each : way) Extend(each);
}

// Needs the dragged chain to end with the partner. `spin` is a copy, which Redraw compares with
// the chain to tell whether it turns. One loop serves all the chains, so only the first to turn
// starts it.
void TqWheelsAndRopes::Connect() {
  SpecialWheel& special = specialsToSpawn[dragged->front()->specialID];
  special.isConnected = true;
  special.spin = *dragged;
  RunEvents(special.onConnect);
  isFinished = std::ranges::all_of(specialsToSpawn, &SpecialWheel::isConnected);
  if (isFinished) RunEvents(onFinish);
  Play(pairSound);
  if (++spinAmount == 1) bgSound->PlayAudioInLoop(rotationSound);
  EndDrag();
}

// Does nothing unless the special is connected, so `spinAmount` goes down at most once for each
// Connect.
void TqWheelsAndRopes::Disconnect(int specialID) {
  SpecialWheel& special = specialsToSpawn[specialID];
  if (!std::exchange(special.isConnected, false)) return;
  RunEvents(special.onDeconnect);
  Play(pairDisconnect);
  StopSpin(specialID);
}

void TqWheelsAndRopes::StopSpin(int specialID) {
  specialsToSpawn[specialID].spin.clear();
  if (--spinAmount == 0) TqSound::StopAudio(rotationSound);
}

void TqWheelsAndRopes::ResetMG() {
  if (Minigame::CurrentMinigame() && Minigame::CurrentMinigame()->Finished()) return;
  MarkReset();
  spinAmount = 0;
  if (rotationSound) TqSound::StopAudio(rotationSound);
  // Must come before the chains go, since `dragged` points into them.
  EndDrag();
  for (SpecialWheel& special : specialsToSpawn) {
    if (std::exchange(special.isConnected, false)) RunEvents(special.onDeconnect);
    special.spin.clear();
  }
  for (const Chain& chain : std::exchange(chains, {})) {
    for (const Wheel& wheel : chain) wheel->ResetToDefault();
  }
  // Also the special wheels that a chain has let go of, turned as they were.
  for (const Ref<Object>& made : gridParent ? gridParent->Children() : std::vector<Ref<Object>>{}) {
    if (const auto wheel = made->Get<TqWheelsAndRopesWheel>(); wheel && wheel->isSpecial) wheel->ResetToDefault();
  }
  for (int id = 0; id < Count(specialsToSpawn); ++id) Redraw(id);
}

}  // namespace game
