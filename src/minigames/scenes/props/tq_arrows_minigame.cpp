/*
 * Deals a grid of turned arrows and hides one cell that its eight neighbours point at. Randomising
 * rewrites every cell, so the neighbours are always turned after it. A tap on the hidden cell
 * makes it glow and runs the complete events, and a tap on another deals again with the cell moved
 * if the grid allows. The hidden cell stays unset when the grid fails its checks, and the tap and
 * move methods then do nothing.
 */
#include "minigames/scenes/props/tq_arrows_minigame.h"

#include "engine/animation/particle_system.h"

namespace game {
namespace {

constexpr int kEighthTurn = 45;
constexpr int kSmallestSide = 3;

struct Neighbour {
  int x, y;
  float angle;
};
// Offsets from the hidden cell, with y growing downwards, and the turn that aims an arrow at it.
// The cell to the left has -45, which brings an arrow from up-right to straight right.
constexpr Neighbour kNeighbours[] = {{-1, 0, -45}, {1, 0, 135},   {0, -1, -135}, {0, 1, 45},
                                     {1, 1, 90},   {-1, -1, -90}, {1, -1, 180},  {-1, 1, 0}};

}  // namespace

DESCRIBE_RECORD(TqArrowsMinigame::Cell, FIELDS(x, y));
DESCRIBE(TqArrowsMinigame, Component,
         FIELDS(particleTemplate, gridSize, grid, startingArrowAngle, completeEvents, glowMaterial),
         ACTIONS(OnCellClick, RandomSetCorrectPiecesPosition));

void TqArrowsMinigame::OnCreate() {
  if (!grid || grid->ChildCount() == 0) return LogError("There are no children(cells) in grid");
  // The side check comes first, so the division never meets a zero width. A 4 x 3 grid with 11
  // cells gives 11 / 4 = 2, below 3, and is refused.
  if (std::min(gridSize.x, gridSize.y) < kSmallestSide || grid->ChildCount() / gridSize.x < gridSize.y) {
    return LogError("TQ: {} needs a full grid of at least 3 x 3 cells", Whereabouts());
  }
  const Cell place = DrawInteriorPlace();
  RandomiseAllArrows();
  SetArrowsArroundCorrectPiece(place);
}

void TqArrowsMinigame::OnCellClick(Ref<Object> thisPiece) {
  if (!correctPiece) return;
  if (thisPiece == correctPiece) {
    Glow();
    return RunEventsOn(*this, completeEvents);
  }
  RandomiseAllArrows();
  RandomSetCorrectPiecesPosition();
}

void TqArrowsMinigame::RandomSetCorrectPiecesPosition() {
  if (!correctPiece) return;
  // A 3 x 3 grid has a single interior place, so drawing until the place differs would never end.
  const bool hasOtherPlaces = std::max(gridSize.x, gridSize.y) > kSmallestSide;
  Cell place = corrcetPiecePlace;
  while (hasOtherPlaces && place == corrcetPiecePlace) place = DrawInteriorPlace();
  SetArrowsArroundCorrectPiece(place);
}

TqArrowsMinigame::Cell TqArrowsMinigame::DrawInteriorPlace() const {
  // The upper bounds are exclusive. A 5 x 4 grid gives columns 1 to 3 and rows 2 to 3, so all
  // eight neighbours exist.
  return {RandomInt(1, gridSize.x - 1), RandomInt(2, gridSize.y)};
}

/// Runs of quarter turns, each beginning at no turn or an eighth.
void TqArrowsMinigame::RandomiseAllArrows() const {
  int eighths = RandomInt(0, 9);
  for (const Ref<Object>& cell : grid->Children()) {
    cell->SetLocalAngles({0, 0, eighths * kEighthTurn});
    // From 1 the run is 1, 3, 5, 7 eighths, or 45, 135, 225 and 315 degrees, and then a new one
    // begins.
    eighths = eighths < 6 ? eighths + 2 : RandomInt(0, 2);
  }
}

void TqArrowsMinigame::SetArrowsArroundCorrectPiece(Cell place) {
  corrcetPiecePlace = place;
  correctPiece = GetObjectFromGrid(place);
  for (const auto& [x, y, angle] : kNeighbours)
    GetObjectFromGrid({place.x + x, place.y + y})->SetLocalAngles({0, 0, angle});
}

void TqArrowsMinigame::Glow() const {
  const Ref<SpriteRenderer> arrow = correctPiece->Get<SpriteRenderer>();
  if (!glowMaterial || !arrow) return;
  const Ref<SpriteRenderer> glow = Object::Create("Child", correctPiece)->Add<SpriteRenderer>();
  glow->sprite = arrow->sprite;
  glow->order = arrow->order + 1;
  glow->material = *glowMaterial;
  if (!particleTemplate) return;

  const Ref<Object> sparks = Instantiate(particleTemplate, ObjectOf(glow));
  sparks->SetLocalPosition(Vec3(0));
  sparks->SetLocalRotation(correctPiece->WorldRotation());
  if (const Ref<ParticleSystem> particles = sparks->Get<ParticleSystem>()) particles->Play();
}

}  // namespace game
