/*
 * Builds a staggered board of tiles, links each to those near it, and plays in turns that have two
 * halves. LockTile closes further taps, locks the tapped tile and plans a way out. MoveRaccoon,
 * called from an event, uses up that plan: it takes one step and opens taps again, or ends the
 * chase by capture or escape. A tile has the same index in nodes and among the holder's children,
 * so the two must stay in step.
 */
#include "minigames/scenes/raccoon/tq_catch_raccoon_minigame.h"

#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {
namespace {

constexpr int kSides = 6;
/// From tile to tile and from row to row, in tiles.
constexpr Vec2 kPitch{0.99f, 0.725f};
constexpr float kRaccoonScale = 1.25f;

}  // namespace

DESCRIBE(TqCatchRaccoonMinigame, Minigame,
         FIELDS(nodesHolder, lockTiles, nodeDistance, catchBucket, row, col, tileRaccoonRenderer, tileRenderer,
                tilePressRenderer, tileStepRenderer, onLockField, onRaccoonEscape, clickSound),
         ACTIONS(MoveRaccoon, ResetStage));

void TqCatchRaccoonMinigame::OnStart() {
  if (!nodesHolder || !tileRaccoonRenderer || !tileStepRenderer || !tileRenderer || !tileRenderer->sprite) {
    return LogError("TQ: {} needs a holder and the looks of its tiles", Whereabouts());
  }
  tileRaccoon = tileRaccoonRenderer->sprite;
  tile = tileRenderer->sprite;
  tileStep = tileStepRenderer->sprite;
  if (tilePressRenderer) tilePress = tilePressRenderer->sprite;
  BuildTiles();
  for (const Ref<Object>& cell : nodesHolder->Children()) {
    cell->Add<PolygonCollider>();
    // Added in child order, after BuildTiles, because Show and the tap handler use one index for
    // both the node and the child.
    nodes.push_back({cell->Position()});
  }
  OnPointerEach(*this, nodesHolder->Children(), PointerEvent::Down, [this](int node) { LockTile(node); });
  LinkNodes();
  if (lockTiles >= Count(nodes)) LogError("TQ: {} cannot lock {} of {} tiles", Whereabouts(), lockTiles, Count(nodes));
  StageSetup();
  bgSound = AddEffectsSound(*this);
}

void TqCatchRaccoonMinigame::BuildTiles() const {
  const Vec2 step = kPitch * tile->Size();
  for (int i = 0; i < row; ++i) {
    for (int j = 0; j < col; ++j) {
      const Ref<Object> cell = Object::Create(fmt::format("Grid[{},{}]", i, j), nodesHolder);
      cell->Add<SpriteRenderer>()->sprite = tile;
      // Even rows sit half a tile to the right. On 9 x 13, tile [0,0] is at (-6, 4.5) and [1,0] at
      // (-6.5, 3.5), before scaling by the step.
      const Vec2 place = Vec2(j, -i) + Vec2(-col, row) / 2.f + Vec2(i % 2 == 0 ? 0.5f : 0, 0);
      cell->SetLocalPosition(WithZ(place * step, -1));
    }
  }
}

void TqCatchRaccoonMinigame::LinkNodes() {
  for (int node = 0; node < Count(nodes); ++node) {
    std::vector<int>& neighbours = nodes[node].neighbours;
    for (int other = 0; other < Count(nodes) && Count(neighbours) < kSides; ++other) {
      if (other != node && glm::distance(nodes[node].Position, nodes[other].Position) <= nodeDistance)
        neighbours.push_back(other);
    }
  }
}

// Tiles at the rim have fewer than six neighbours; the top left one has three. This holds only
// while nodeDistance reaches exactly the surrounding ring.
bool TqCatchRaccoonMinigame::IsExit(int node) const { return Count(nodes[node].neighbours) < kSides; }

void TqCatchRaccoonMinigame::Show(int node, SpriteState state) const {
  const Ref<Object> cell = nodesHolder->Child(node);
  const bool isRaccoon = state == SpriteState::Raccoon;
  // The order must match SpriteState, whose value is the index. Locked tiles use the tileStep
  // look.
  const std::array looks{tileRaccoon, tileStep, tile, tilePress};
  SpriteRenderer& renderer = *cell->GetOrAdd<SpriteRenderer>();
  renderer.sprite = looks.at(static_cast<size_t>(state));
  renderer.order = isRaccoon ? 2 : 1;
  cell->SetLocalScale(Vec3(isRaccoon ? kRaccoonScale : 1));
}

void TqCatchRaccoonMinigame::StageSetup() {
  if (nodes.empty()) return;
  // Drops a plan made on the old board, so a MoveRaccoon that comes after the reset does nothing.
  path.reset();
  // For 9 x 13 this is 117 / 2 = 58, which is row 4, column 6, the middle tile.
  raccoonNodeIndex = Count(nodes) / 2;
  std::vector<int> candidates;
  for (int node = 0; node < Count(nodes); ++node) {
    nodes[node].isLocked = false;
    Show(node, node == raccoonNodeIndex ? SpriteState::Raccoon : SpriteState::Free);
    if (node != raccoonNodeIndex) candidates.push_back(node);
  }
  Shuffle(candidates);
  // Cutting a shuffled list picks distinct tiles at random. The clamp keeps the size between 0 and
  // the tiles there are, without the animal's own.
  candidates.resize(Clamp(lockTiles, 0, Count(candidates)));
  for (const int node : candidates) {
    nodes[node].isLocked = true;
    Show(node, SpriteState::Locked);
  }
  canClick = true;
}

void TqCatchRaccoonMinigame::ResetStage() {
  if (finished) return;
  isReset = true;
  StageSetup();
}

void TqCatchRaccoonMinigame::LockTile(int node) {
  // A tap on a locked tile or on the animal costs no turn.
  if (finished || !canClick || nodes[node].isLocked || node == raccoonNodeIndex) return;
  canClick = false;
  bgSound->PlayAudio(clickSound);
  RunEvents(onLockField);
  nodes[node].isLocked = true;
  Show(node, SpriteState::Locked);
  // The plan has to exist before MoveRaccoon runs, which otherwise returns at once.
  path = PlanPath();
}

// A search for an exit that is out of reach gives all that is within reach, so an enclosed animal still wanders.
std::vector<int> TqCatchRaccoonMinigame::PlanPath() {
  std::optional<std::vector<int>> best;
  for (int exit = 0; exit < Count(nodes); ++exit) {
    if (!IsExit(exit) || nodes[exit].isLocked) continue;
    std::vector<int> way = TqPathFinder::FindPath(nodes, raccoonNodeIndex, exit, false);
    // Only a strictly shorter way replaces the best, so a tie goes to the exit with the lower
    // index.
    if (!best || way.size() < best->size()) best = std::move(way);
  }
  return best.value_or(std::vector<int>());
}

void TqCatchRaccoonMinigame::MoveRaccoon() {
  // Taking the plan out means a second call for the same tap makes no step. No plan and an empty
  // plan differ: the empty one means caught.
  const std::optional<std::vector<int>> planned = std::exchange(path, std::nullopt);
  if (!planned) return;
  if (planned->empty()) {
    SetFinished(true);
    if (catchBucket) catchBucket->SetPosition(nodes[raccoonNodeIndex].Position);
    return SetActiveIfSet(catchBucket, true);
  }
  // The exit test matters because an enclosed animal can also have a plan of one tile that is no
  // way out.
  const bool escapes = planned->size() == 1 && IsExit(planned->front());
  if (escapes) RunEvents(onRaccoonEscape);
  // After an escape taps stay closed until ResetStage sets the board up again.
  canClick = !escapes;
  // The exchange stores the new tile and hands back the old one, which is shown as free.
  Show(std::exchange(raccoonNodeIndex, planned->front()), SpriteState::Free);
  Show(raccoonNodeIndex, SpriteState::Raccoon);
}

}  // namespace game
