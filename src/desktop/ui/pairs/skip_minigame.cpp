/*
 * Deals coins face up, turns them over after the opening clip, and judges each two that the player
 * turns. Every coin is named after its face, and GetIndex finds the face again by that name.
 * MinigameItem drives a turn through FlipCoin, CheckPair and CheckIfFinished; a match removes both
 * coins, clicks one item of the search and repaints the backs in CheckVisibility. The static
 * counter serves both the presses and the coins landed in a shuffle, so CheckVisibility and
 * Randomize set it back to 0.
 */
#include "desktop/ui/pairs/skip_minigame.h"

#include "desktop/progress/game_manager.h"
#include "desktop/ui/hud/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/content/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/control.h"
#include "interaction/hidden_objects/ho_behaviour.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/items/item_visibility.h"

namespace game {
namespace {

/// How long a pair stays face up before it is judged.
constexpr float kLookSeconds = 0.6f;
/// A coin that is shuffled travels this many of the table's units a second.
constexpr float kShuffleSpeed = 350;
/// The table's extent, in its own units: coins land from -200 to 199 across and from -60 to 59 up.
constexpr int kTableHalfWidth = 200, kTableHalfHeight = 60;
/// How far apart in depth the shuffled coins may come to lie.
constexpr int kShuffleDepths = 100;

/// A sprite of the whole picture, centred, at 100 pixels to the unit.
std::shared_ptr<Sprite> WholeSpriteOf(const std::shared_ptr<Sprite>& picture) {
  if (!picture) return nullptr;
  auto sprite = std::make_shared<Sprite>(picture->GetTexture());
  sprite->SetAddress(picture->Address());
  return sprite;
}

Vec2 SomewhereOnTheTable() {
  const int x = RandomInt(-kTableHalfWidth, kTableHalfWidth);
  return {x, RandomInt(-kTableHalfHeight, kTableHalfHeight)};
}

/// The two characters before the last "_", and the two from it on: "07" and "_a" of coin07_a.
std::optional<std::pair<std::string_view, std::string_view>> PairMarks(std::string_view name) {
  const size_t underscore = name.rfind('_');
  // There must be two characters before the underscore and at least one after it. Only the first
  // one after it counts, so "coin07_ab" also gives "_a".
  if (underscore == name.npos || underscore < 2 || underscore + 1 >= name.size()) return std::nullopt;
  return std::pair(name.substr(underscore - 2, 2), name.substr(underscore, 2));
}

void SetSprite(const Ref<Object>& coin, const std::shared_ptr<Sprite>& sprite) {
  if (const auto renderer = ComponentOf<SpriteRenderer>(coin)) renderer->SetSprite(sprite);
}

/// The first of the search's items, which a pair finds: the search keeps only its hidden things there.
Ref<Object> FirstItemOfTheSearch() {
  const Ref<Object> root = *HoBehaviour::items;
  return root && root->ChildCount() > 0 ? root->Child(0) : nullptr;
}

void SetPairsButtonEnabled(bool on) {
  const auto hud = UIManager::Instance();
  if (const auto button = hud ? ComponentOf<Button>(hud->PairsButton) : nullptr) button->SetEnabled(on);
}

}  // namespace

DESCRIBE(SkipMinigame, Minigame, FIELDS(coinBackImg, coinBackImgDisabled, coinObj, Items, coinSize, ExitWithoutFinish),
         ACTIONS(CheckVisibility, TurnOffButtons, Randomize));

void SkipMinigame::OnCreate() {
  Minigame::OnCreate();
  // These statics are not tied to one game object, so a new game clears what the last one may have
  // left.
  locked = false;
  counter = 0;
  if (Owner().ChildCount() > 1) Owner().Child(1)->SetActive(ExitWithoutFinish);
  FirstPairs.clear();
  SecondPairs.clear();
  disabledCoin = WholeSpriteOf(coinBackImgDisabled);
  enabledCoin = WholeSpriteOf(coinBackImg);
}

// Takes the place of the minigame's own start.
void SkipMinigame::OnStart() { StartRoutine(Fade()); }

// However the game ends, the interface may offer it again.
void SkipMinigame::OnDestroy() {
  Minigame::OnDestroy();
  SetPairsButtonEnabled(true);
}

// The coins show their faces while the table comes in, and turn over when it is in place.
Routine SkipMinigame::Fade() {
  const auto opening = Get<ClipPlayer>();
  if (opening) opening->Play();
  // The coins are dealt before the wait, so their faces can be seen while the clip plays. Without
  // a clip the loop ends at once and they turn over immediately.
  GetCoinImages(*NumberOfPairs * 2);
  while (opening && opening->IsPlaying()) co_await NextFrame();
  CheckVisibility();
}

void SkipMinigame::GetCoinImages(int numOfImgs) {
  textures = FindAssetsIn<Sprite>(kFacesFolder);
  // Sorting puts the two faces of a pair side by side, so taking an even number from the front
  // gives whole pairs: for 3 pairs, six faces such as coin01_a to coin03_b.
  std::ranges::sort(textures, ReadsBefore, &Sprite::Name);
  if (numOfImgs <= 0) return;
  const int dealt = std::min(numOfImgs, static_cast<int>(textures.size()));
  for (int k = 0; k < dealt; ++k) {
    const Ref<Object> coin = Instantiate(coinObj, Items);
    // Each coin gets a depth of its own, 0, -1, -2 and so on, so no two lie in the same plane when
    // they overlap.
    coin->SetLocalPosition(WithZ(SomewhereOnTheTable(), static_cast<float>(-k)));
    SetSprite(coin, WholeSpriteOf(textures[k]));
    // GetIndex and the visibility check both look the coin up by this name.
    coin->SetName(textures[k]->Name());
    if (ContainsText(coin->Name(), "_a")) {
      FirstPairs.push_back(coin);
    } else if (ContainsText(coin->Name(), "_b")) {
      SecondPairs.push_back(coin);
    }
  }
  if (dealt < numOfImgs) LogWarning("Not enough textures for coins");
}

void SkipMinigame::CheckPair(Ref<Object> item, Ref<Object> previousItem) {
  StartRoutine(LookAtPair(item, previousItem));
}

Routine SkipMinigame::LookAtPair(Ref<Object> item, Ref<Object> previousItem) {
  locked = true;
  co_await Seconds(kLookSeconds);
  // The lock is released before the early exits below, so a coin that vanished during the wait
  // cannot leave the table locked.
  locked = false;
  if (!item || !previousItem) co_return;
  // The faces on show are compared, not the object names, so both coins must still be face up
  // here.
  if (!Pair(ShownName(item), ShownName(previousItem))) {
    FlipCoin(item, false);
    FlipCoin(previousItem, false);
    co_return;
  }
  StartRoutine(Remove(item, previousItem));
  const Ref<Object> found = FirstItemOfTheSearch();
  if (!found) co_return;
  if (const auto manager = GameManager::Instance()) manager->AddItemToDestroy(found->Name(), *HoBehaviour::scene);
  if (const std::shared_ptr<Item> thing = RunTimeItemOn(found)) thing->OnClick();
}

Routine SkipMinigame::Remove(Ref<Object> item, Ref<Object> previousItem) {
  co_await EndOfFrame();
  // The coins are destroyed at once, so that CheckVisibility no longer finds them covering others
  // and gives the coins beneath the back that can be turned.
  DestroyNow(item);
  DestroyNow(previousItem);
  CheckVisibility();
}

void SkipMinigame::CheckIfFinished(Ref<Object> /*item*/) {
  // This runs when the second coin is pressed, before Remove takes any away, so two children means
  // that no coins remain besides this pair.
  if (Items && Items->ChildCount() == 2) HoBehaviour::finished = true;
}

bool SkipMinigame::Pair(const std::string& coin1, const std::string& coin2) {
  const auto first = PairMarks(coin1), second = PairMarks(coin2);
  // The differing second part keeps two copies of the same face, such as coin07_a twice, from
  // counting as a pair.
  return first && second && first->first == second->first && first->second != second->second;
}

bool SkipMinigame::ReadsBefore(std::string_view a, std::string_view b) {
  const auto key = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up sort last and are kept away from the letter tests. Comparison goes
    // character by character, so "coin10" comes before "coin2".
    const int kind = byte >= 0x80 ? 3 : std::isalpha(byte) ? 2 : std::isdigit(byte) ? 1 : 0;
    return std::pair(kind, std::tolower(byte));
  };
  const auto byKey = [&](char x, char y) { return key(x) < key(y); };
  if (std::ranges::lexicographical_compare(a, b, byKey)) return true;
  if (std::ranges::lexicographical_compare(b, a, byKey)) return false;
  // The names are now equal but for case, and the first differing character decides: "coin" comes
  // before "Coin". Identical names give false, as sorting requires of a strict order.
  const auto differ = std::ranges::mismatch(a, b);
  return differ.in1 != a.end() && std::islower(static_cast<unsigned char>(*differ.in1));
}

std::string SkipMinigame::ShownName(const Ref<Object>& coin) {
  const auto renderer = ComponentOf<SpriteRenderer>(coin);
  return renderer && renderer->sprite ? renderer->sprite->Name() : "";
}

int SkipMinigame::GetIndex(const Ref<Object>& coin) const {
  const auto found = std::ranges::find(textures, coin->Name(), &Sprite::Name);
  return found == textures.end() ? -1 : static_cast<int>(found - textures.begin());
}

bool SkipMinigame::IsClear(const Object& coin) const {
  const auto visibility = ComponentOf<ItemVisibility>(Items);
  return visibility && visibility->CheckCoinVisibility(coin.Name(), coinSize);
}

void SkipMinigame::FlipCoin(Ref<Object> coin, bool front) {
  const int index = GetIndex(coin);
  if (index < 0) return;
  // Turning face down checks for cover at that moment, so the back matches how the coin lies now.
  SetSprite(coin, front ? WholeSpriteOf(textures[index]) : IsClear(*coin) ? enabledCoin : disabledCoin);
}

std::vector<Ref<Object>> SkipMinigame::Coins() const {
  std::vector<Ref<Object>> coins = FirstPairs;
  coins.insert(coins.end(), SecondPairs.begin(), SecondPairs.end());
  // Remove does not take destroyed coins out of the two lists, so their null entries are dropped
  // from this copy.
  std::erase(coins, nullptr);
  return coins;
}

void SkipMinigame::CheckVisibility() {
  for (const Ref<Object>& coin : Coins()) SetSprite(coin, IsClear(*coin) ? enabledCoin : disabledCoin);
  // The next press counts as the first of a new pair.
  counter = 0;
}

void SkipMinigame::TurnOffButtons() {
  for (const Ref<Object>& coin : Coins()) SetSprite(coin, disabledCoin);
}

void SkipMinigame::Randomize() {
  TurnOffButtons();
  for (const Ref<Object>& coin : Coins())
    StartRoutine(Move(coin, WithZ(SomewhereOnTheTable(), static_cast<float>(-GetIndex(coin)))));
  counter = 0;
}

Routine SkipMinigame::Move(Ref<Object> piece, Vec3 target) {
  piece->SetActive(true);
  const Vec3 start = piece->LocalPosition();
  // The time follows from the distance across the table, so all coins move at one speed: 175 units
  // take half a second.
  const float seconds = glm::distance(Vec2(start), Vec2(target)) / kShuffleSpeed;
  co_await Over(seconds, [&](float t) { piece->SetLocalPosition(Lerp(start, target, t)); },
                {.endOfFrame = true, .inclusive = true});
  // The coin keeps its place but gets a random depth from 0 to 99, which changes which coins cover
  // which.
  piece->SetLocalPosition(WithZ(Vec2(piece->LocalPosition()), static_cast<float>(RandomInt(0, kShuffleDepths))));
  // Each coin that lands adds one, and only the last goes on: with 12 coins, the twelfth resets
  // the counter and has the backs repainted.
  if (++*counter != Items->ChildCount()) co_return;
  counter = 0;
  StartRoutine(Visibility());
}

Routine SkipMinigame::Visibility() {
  co_await EndOfFrame();
  CheckVisibility();
}

}  // namespace game
