// Playing by drawing a chain through like tokens.
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/sprites/tq_sprite_fader.h"
#include "minigames/puzzles/match3/match3_minigame.h"
#include "story/audio/tq_sound.h"

namespace game {
namespace {

/// A link is one sprite, and a copy upside down on either side.
constexpr int kSpritesPerLink = 3;
// Measured along the sprite's own x axis, before the link is turned.
constexpr float kLinkSpread = 0.1f;

/// In degrees. Of the two ways along the sprite's long axis, the one that an anticlockwise turn brings into line.
float LinkAngle(Vec3 from, Vec3 to, bool isWide) {
  // The arc cosine gives 0 to 180 degrees without a direction, so the axis is picked to suit the
  // turn. For a tall sprite and a link from (0, 0) to (1, 0) it points down, and the 90 degrees
  // found carry it round to the right. The clamp keeps a product that rounding took past 1 from
  // giving no number at all.
  const Vec3 axis = isWide ? Vec3(from.y > to.y ? 1 : -1, 0, 0) : Vec3(0, from.x > to.x ? 1 : -1, 0);
  return Degrees(std::acos(Clamp(glm::dot(axis, Normalized(to - from)), -1, 1)));
}

}  // namespace

void Match3Minigame::StartChain(Index index) {
  if (!canSelect || board.IsSpecial(index)) return;
  canSelect = false;
  startDrag = true;
  connected.clear();
  Connect(index);
  // Connect does not compare kinds. It relies on the colliders of the other tokens being off.
  DissableDifferentTypeTokens(board.KindAt(index));
}

void Match3Minigame::Connect(Index index) {
  if (!connected.empty()) {
    tqSound->PlayAudio(onConnectSound);
    const int place = IndexOf(connected, index);
    // In a chain of A, B, C, going back to B drops C, while touching A or C changes nothing. The
    // test for a place of at least 0 matters with a single cell connected: a new cell has the
    // place -1, which equals 1 - 2.
    if (place >= 0 && place == Count(connected) - 2) StepBack();
    if (place >= 0) return;

    const Object &last = *board.CellAt(connected.back()), &next = *board.CellAt(index);
    // Nearness alone decides, with depth left out, so diagonal links are allowed where the cells
    // are close enough.
    if (glm::distance(Vec2(last.Position()), Vec2(next.Position())) > maxConnectionDistance) return;
    CreateLightning(last, next);
  }
  connected.push_back(index);
  const Ref<Object> token = board.TokenAt(index);
  // An entry is added even for a token without a highlight, so that StepBack can take one off for
  // each cell.
  SetActiveIfSet(aditives.emplace_back(token->ChildCount() > 0 ? token->Child(0) : nullptr), true);
}

// Needs at least two connected cells, as the first one has no link. A chain of four has nine link
// sprites, and six are left after this.
void Match3Minigame::StepBack() {
  connected.pop_back();
  for (int n = 0; n < kSpritesPerLink; ++n) {
    Destroy(lightnings.back());
    lightnings.pop_back();
  }
  SetActiveIfSet(aditives.back(), false);
  aditives.pop_back();
}

void Match3Minigame::CreateLightning(const Object& from, const Object& to) {
  const Vec3 a = from.Position(), b = to.Position();
  const Vec2 size = lightningPrefab->Get<SpriteRenderer>()->LocalBounds().Size() * Vec2(lightningPrefab->WorldScale());
  const Rotation turn = Rotation::AboutZ(LinkAngle(a, b, size.x > size.y));
  for (const float side : {0.f, kLinkSpread, -kLinkSpread}) {
    const Ref<Object> link =
        lightnings.emplace_back(Instantiate(lightningPrefab, (a + b) / 2.f + turn * Vec3(side, 0, 0), turn));
    link->SetLocalScale({link->LocalScale().x, glm::distance(a, b) / size.y, link->LocalScale().z});
    if (side != 0) link->Rotate({0, 0, 180});
    link->SetActive(true);
  }
}

void Match3Minigame::DissableDifferentTypeTokens(std::string_view name) const {
  for (const Match3Board::MatchGrid& entry : board.Grid()) {
    if (!TokenIn(entry.cell) || board.KindAt(entry.index) == name) continue;
    SetColliderEnabled(entry.cell, false);
    if (const auto spriteFader = entry.cell->Get<TqSpriteFader>()) spriteFader->FadeOut(true);
  }
}

void Match3Minigame::EnableAllDissabledTokens() const {
  for (const Match3Board::MatchGrid& entry : board.Grid()) {
    const Ref<Collider> collider = entry.cell->Get<Collider>();
    // A collider that is off marks a cell to be restored, so the tokens of the chain's kind, which
    // were never faded out, are passed over.
    if (!TokenIn(entry.cell) || !collider || collider->Enabled()) continue;
    collider->SetEnabled(true);
    if (const auto spriteFader = entry.cell->Get<TqSpriteFader>()) spriteFader->FadeIn(true);
  }
}

void Match3Minigame::ClearHighlights() {
  for (const Ref<Object>& highlight : std::exchange(aditives, {})) SetActiveIfSet(highlight, false);
}

void Match3Minigame::EndChain() {
  startDrag = false;
  for (const Ref<Object>& link : std::exchange(lightnings, {})) Destroy(link);
  // The highlights are children of the tokens, so they are dealt with before any token is
  // destroyed.
  ClearHighlights();
  EnableAllDissabledTokens();
  // Two cells make selecting possible again at once. With three it stays off while the tokens are
  // destroyed. The cells remain in connected for DestroyConnected, and StartChain empties it.
  canSelect = Count(connected) < Match3Board::kShortestMatch;
  if (!canSelect) DestroyConnected();
}

void Match3Minigame::DestroyConnected() {
  tqSound->PlayAudio(onDestroyConnectedSound);
  // Done after the length was judged, so a special beside a chain of two does not make it a match.
  board.AddWaitingSpecials(connected);
  StartRoutine(DestroyTokens(connected));
}

}  // namespace game
