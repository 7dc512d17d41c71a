#include <numeric>

#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/sprites/tq_sprite_fader.h"

namespace game {

/// A grid of tiles that must all be lit. A tap flips a tile and those around it.
class TqRoofButtons : public Component {
 public:
  struct Tiles {
    Ref<Object> Body() const { return ObjectOf(tile); }
    /// At once.
    void SetLit(bool lit);
    void FlipWithFade();

    /// Its object has the lit picture and a TqSpriteFader.
    Ref<Collider> tile;
    bool isActive = false;

    bool isActiveDefault = false;
  };

  /// Only `col` shapes the grid; the last row may be short.
  int row = 0, col = 0;
  bool diagonalNeighbor = true;
  std::shared_ptr<AudioClip> onTileClick;
  bool randomize = false;
  /// Row by row.
  std::vector<Tiles> roofTile;
  std::vector<DelayedEvents> onFinish;

  /// Back to the pattern after the scramble.
  void ResetGame();

 private:
  static constexpr int kFewestPresses = 5, kMostPresses = 9;
  static constexpr float kCheckDelay = 0.5f;

  void OnStart() override;

  /// The tile itself, then its neighbours.
  std::vector<int> FlippedBy(int index) const;
  void Scramble();
  void OnTileClick(int index);
  void WinCheck();

  Ref<TqSound> tqSound;
  bool canClick = false;
};

DESCRIBE_RECORD(TqRoofButtons::Tiles, FIELDS(tile, isActive));
DESCRIBE(TqRoofButtons, Component, FIELDS(row, col, diagonalNeighbor, onTileClick, randomize, roofTile, onFinish),
         ACTIONS(ResetGame));

void TqRoofButtons::Tiles::SetLit(bool lit) {
  isActive = lit;
  if (const auto picture = ComponentOf<SpriteRenderer>(Body())) picture->SetAlpha(lit ? 1 : 0);
}

void TqRoofButtons::Tiles::FlipWithFade() {
  const auto spriteFader = ComponentOf<TqSpriteFader>(Body());
  if (!spriteFader) return SetLit(!isActive);
  isActive = !isActive;
  isActive ? spriteFader->FadeIn(true) : spriteFader->FadeOut(true);
}

void TqRoofButtons::OnStart() {
  if (col < 1) return LogError("TQ: {} has no columns", Whereabouts());
  tqSound = AddEffectsSound(*this);
  canClick = true;
  OnPointerEach(*this, roofTile, PointerEvent::Down, [this](int i) { OnTileClick(i); }, &Tiles::Body);
  for (Tiles& each : roofTile) each.SetLit(each.isActive);
  if (randomize) Scramble();
  for (Tiles& each : roofTile) each.isActiveDefault = each.isActive;
}

std::vector<int> TqRoofButtons::FlippedBy(int index) const {
  std::vector<int> flipped{index};
  for (int other = 0; other < Count(roofTile); ++other) {
    const int down = std::abs(other / col - index / col), across = std::abs(other % col - index % col);
    if ((diagonalNeighbor ? std::max(down, across) : down + across) == 1) flipped.push_back(other);
  }
  return flipped;
}

void TqRoofButtons::Scramble() {
  std::vector<int> pool(roofTile.size());
  std::iota(pool.begin(), pool.end(), 0);
  // A tile sits out the draw after its own, since a second press would undo the first.
  std::optional<int> resting;
  for (int presses = RandomInt(kFewestPresses, kMostPresses + 1); presses > 0 && !pool.empty(); --presses) {
    const int pressed = RandomElement(pool);
    RemoveFirst(pool, pressed);
    if (resting) pool.push_back(*resting);
    resting = pressed;
    for (const int index : FlippedBy(pressed)) roofTile[index].SetLit(!roofTile[index].isActive);
  }
}

void TqRoofButtons::OnTileClick(int index) {
  if (!std::exchange(canClick, false)) return;
  tqSound->PlayAudio(onTileClick);
  for (const int flipped : FlippedBy(index)) roofTile[flipped].FlipWithFade();
  After(kCheckDelay, [this] { WinCheck(); });
}

void TqRoofButtons::WinCheck() {
  canClick = !std::ranges::all_of(roofTile, &Tiles::isActive);
  if (!canClick) RunEvents(onFinish);
}

void TqRoofButtons::ResetGame() {
  if (!canClick) return;
  MarkReset();
  for (Tiles& each : roofTile) each.SetLit(each.isActiveDefault);
}

}  // namespace game
