/*
 * Compares two tapped tiles after a short wait and destroys them if they match. A tap tints its
 * tile and goes through CountTap; when that completes a pair, the tile calls CheckPair, which
 * starts TakeIfPair, and then CheckIfFinished, which clears both tints without waiting for the
 * result. The static locked flag drops taps on all tiles during the wait.
 */
#include "minigames/puzzles/pairs/minigame_mahjong.h"

#include "core/edition/desktop_front_end.h"
#include "engine/media/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/control.h"
#include "interaction/items/item_visibility.h"

namespace game {
namespace {

constexpr float kPairSeconds = 0.2f;
constexpr int kHelpPage = 4;

void Tint(const Ref<Object>& tile, Color color) {
  if (const auto renderer = ComponentOf<SpriteRenderer>(tile)) renderer->color = color;
}

void PlaySoundOf(const Component& component) {
  if (const auto source = component.Get<AudioSource>(); source && source->clip) source->Play();
}

// Names tell the tiles apart, so two tiles with the same name do not match even if their sprites
// are equal.
bool ArePair(const Ref<Object>& one, const Ref<Object>& other) {
  const auto first = ComponentOf<SpriteRenderer>(one), second = ComponentOf<SpriteRenderer>(other);
  return first && second && one->Name() != other->Name() && first->sprite == second->sprite;
}

}  // namespace

DESCRIBE(MinigameMahjong, DesktopMinigame, FIELDS(colorSelected), ACTIONS(Help, OnExitClicked));
DESCRIBE(MahjongItem, Component, FIELDS(pairs));

void MinigameMahjong::OnCreate() {
  ResetTaps();
  DesktopMinigame::OnCreate();
}

Routine MinigameMahjong::TakeIfPair(Ref<Object> item, Ref<Object> previousItem) {
  locked = true;
  co_await Seconds(kPairSeconds);
  locked = false;
  if (!ArePair(item, previousItem)) co_return;
  PlaySoundOf(*this);
  Destroy(item);
  Destroy(previousItem);
}

void MinigameMahjong::CheckIfFinished(Ref<Object> item) {
  // The tapped pair still counts here, since TakeIfPair destroys it only after kPairSeconds. So 2,
  // not 0, means that no other tiles remain.
  if (HasPiecesLeft(2)) finished = true;
  Tint(item, Color::kWhite);
  Tint(*previousItemClicked, Color::kWhite);
}

void MinigameMahjong::OnExitClicked() const {
  Leave();
  const auto hud = DesktopHud::Current();
  if (const auto button = ComponentOf<Button>(hud ? hud->PairsButton : nullptr)) button->SetEnabled(true);
}

void MinigameMahjong::Help() { OpenHelp(kHelpPage); }

void MahjongItem::OnPointerDown() {
  const auto visibility = ItemVisibility::Instance();
  // Ignored taps must return before CountTap, or they would shift which taps count as odd and
  // choose a first tile.
  if (!game || *MinigameMahjong::locked || (visibility && !visibility->CheckIfItemIsOnSceneAndHidden(Name()))) return;
  PlaySoundOf(*this);
  Tint(&Owner(), game->colorSelected);
  if (!MinigameMahjong::CountTap(&Owner())) return;
  game->CheckPair(&Owner(), *MinigameMahjong::previousItemClicked);
  game->CheckIfFinished(&Owner());
}

}  // namespace game
