// What both ways of playing share: the set-up, the refill, the goals and the reshuffle.
#include "minigames/puzzles/match3/match3_minigame.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "interaction/hints/hint_list.h"
#include "interaction/zones/zone_trigger_control.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {
namespace {

constexpr float kReshuffleSeconds = 1.5f;

// Kinds are compared by name and not by identity, so a token on the board matches the template it
// was made from. An empty reference matches nothing.
bool IsKind(const Ref<Object>& kind, const Object& token) { return kind && kind->Name() == token.Name(); }

Ref<Object> TakeAtRandom(Slots& cells) {
  const int index = RandomInt(0, Count(cells));
  const Ref<Object> taken = cells[index];
  RemoveAt(cells, index);
  return taken;
}

}  // namespace

DESCRIBE_ENUM(Match3Minigame::MatchType, Connect, Swap);
DESCRIBE_RECORD(Match3Minigame::Token, FIELDS(token, isLimitedSpawn, maxOnField, isSpecial, inactiveSprite));
DESCRIBE_RECORD(Match3Minigame::Collectable, FIELDS(token, amount, mask, maskMax, maskMin));
DESCRIBE_RECORD(Match3Minigame::FillableReset, FIELDS(amount, dontCount, onFilled, onUsed, mask, maskMax, maskMin));
DESCRIBE(Match3Minigame, Component,
         FIELDS(type, tokens, tokensToCollect, fillable, onFinish, gridHolder, spawnPositionHolder, neighborDistance,
                maxConnectionDistance, swapSpeed, zoomZoneTrigger, lightningPrefab, onDestroyParticle,
                destroyAnimationName, onConnectSound, onRandomizeTokensSound, onDestroyConnectedSound),
         ACTIONS(ShuffleTokens));

void Match3Minigame::Bar::SetAmount(int count) {
  currentAmount = count;
  MaskPlacemet();
}

void Match3Minigame::Bar::MaskPlacemet() const {
  // The mask is optional, and the count works without one. With amount 10 and currentAmount 4 it
  // stands 0.4 of the way from maskMin to maskMax.
  if (mask)
    mask->SetLocalPosition(
        Lerp(maskMin, maskMax, Fraction(static_cast<float>(currentAmount), static_cast<float>(amount))));
}

Routine Match3Minigame::SetUp() {
  if (!Mistake().empty()) co_return LogError("TQ: {} {}", Whereabouts(), Mistake());
  if (zoomZoneTrigger) co_await Seconds(zoomZoneTrigger->animationDuration);
  co_await NextFrame();

  fillable.MaskPlacemet();
  std::ranges::for_each(tokensToCollect, &Bar::MaskPlacemet);
  board =
      Match3Board(gridHolder->Children(), spawnPositionHolder->ChildCount(), neighborDistance, maxConnectionDistance);
  for (const Token& kind : tokens) {
    if (kind.isSpecial) board.specialKinds.push_back(kind.token->Name());
  }
  for (const Match3Board::MatchGrid& entry : board.Grid()) WireCell(entry);
  tqSound = AddEffectsSound(*this);
  StartRoutine(SpawnFromTop());
}

// Answers with the first problem found. The spawn points are checked first because their number is
// a divisor further down.
std::string_view Match3Minigame::Mistake() const {
  if (!spawnPositionHolder || spawnPositionHolder->ChildCount() == 0) return "has no spawn points";
  if (!gridHolder || gridHolder->ChildCount() < spawnPositionHolder->ChildCount()) return "has no whole row of cells";
  if (swapSpeed <= 0) return "needs a speed above 0";
  if (type == MatchType::Connect && !ComponentOf<SpriteRenderer>(lightningPrefab)) return "has no link sprite";

  // Only whole rows count: 38 children under 6 spawn points give 36 cells.
  const int cells = gridHolder->ChildCount() - gridHolder->ChildCount() % spawnPositionHolder->ChildCount();
  int supply = 0;
  for (int id = 0; id < Count(tokens); ++id) {
    const Token& kind = tokens[id];
    // TokenId finds the first kind with a given name. If kinds 0 and 2 share one, it answers 0 for
    // kind 2, and the check fails.
    if (!kind.token || TokenId(*kind.token) != id) return "needs a template with a name of its own for each kind";
    // A kind without a limit could fill the board alone, so it counts for all cells. The clamp
    // keeps a negative limit from lowering the sum.
    supply += kind.isLimitedSpawn ? Clamp(kind.maxOnField, 0, cells) : cells;
  }
  // Spawn relies on this, as its draw ends only if some kind still has room. Three kinds limited
  // to 10 supply 30 tokens, too few for 36 cells.
  return supply < cells ? "has too few tokens to fill its board" : "";
}

int Match3Minigame::TokenId(const Object& go) const {
  const auto found = std::ranges::find_if(tokens, [&](const Token& kind) { return IsKind(kind.token, go); });
  return found != tokens.end() ? static_cast<int>(found - tokens.begin()) : -1;
}

void Match3Minigame::WireCell(const Match3Board::MatchGrid& entry) {
  const Index index = entry.index;
  AddPointerEntry(entry.cell, PointerEvent::Down, this, [this, index] { StartDrag(index); });
  AddPointerEntry(entry.cell, PointerEvent::Up, this, [this] { EndDrag(); });
  AddPointerEntry(entry.cell, PointerEvent::Enter, this, [this, index] { PointerEnter(index); });
  AddPointerEntry(entry.cell, PointerEvent::Exit, this, [this] {
    if (!startDrag) ClearHighlights();
  });
}

void Match3Minigame::StartDrag(Index index) {
  if (type == MatchType::Connect) return StartChain(index);
  if (IsAtRest()) indexOfDragged = index;
}

// startDrag belongs to chains and indexOfDragged to swaps. Coming back to the pressed cell swaps
// nothing, and SwapTowards empties indexOfDragged, so one press gives at most one swap.
void Match3Minigame::PointerEnter(Index index) {
  if (startDrag) Connect(index);
  if (indexOfDragged && index != indexOfDragged) SwapTowards(index);
}

void Match3Minigame::EndDrag() {
  indexOfDragged.reset();
  if (startDrag) EndChain();
}

// Each round moves tokens down by one row and adds one to each column with a gap, so a column
// whose top three cells are empty needs three rounds. WinCheck runs before the first round and
// after each one, even if the board is already full.
Routine Match3Minigame::SpawnFromTop() {
  isSettling = true;
  for (WinCheck(); !board.ColumnsWithGaps().empty(); WinCheck()) {
    std::vector<Ref<Object>> spawned;
    for (const int column : board.ColumnsWithGaps()) spawned.push_back(Spawn(column));
    co_await Fall(std::move(spawned));
    WakeSpecials();
  }
  // The flags change before the search because HasMatches can start a destruction, which sets
  // isSettling again.
  isSettling = false;
  canSelect = true;
  if (!HasMatches()) StartRoutine(RandomizeTokens());
}

// A kind that has reached its limit is only found to be full once it is drawn: it leaves the draw, which is repeated.
Ref<Object> Match3Minigame::Spawn(int column) {
  std::vector<Token*> candidates;
  // Pointers rather than copies, so that the count raised below is the one kept in tokens.
  for (Token& kind : tokens) candidates.push_back(&kind);
  const auto isFull = [](const Token& kind) { return kind.isLimitedSpawn && kind.currentOnField >= kind.maxOnField; };
  int drawn = RandomInt(0, Count(candidates));
  while (isFull(*candidates[drawn])) {
    RemoveAt(candidates, drawn);
    drawn = RandomInt(0, Count(candidates));
  }
  Token& kind = *candidates[drawn];
  if (kind.isLimitedSpawn) ++kind.currentOnField;

  const Ref<Object> token = Instantiate(kind.token, spawnPositionHolder->Child(column));
  if (kind.isSpecial && token->Get<SpriteRenderer>()) token->Get<SpriteRenderer>()->sprite = kind.inactiveSprite;
  token->SetLocalPosition({});
  token->SetActive(true);
  return token;
}

// Everything above a gap drops one row, which frees the top cell of each column that has a new token.
Routine Match3Minigame::Fall(std::vector<Ref<Object>> spawned) {
  Slots filled;
  // Going backwards from the last cell, a token that drops leaves its own cell open for the one
  // above it in the same pass. The top row is then met from right to left, which is why new tokens
  // are taken from the back: spawned must list its columns from left to right.
  for (auto entry = board.Grid().rbegin(); entry != board.Grid().rend(); ++entry) {
    if (TokenIn(entry->cell)) continue;
    const bool isTop = entry->index.i == 0;
    const Ref<Object> token = isTop ? spawned.back() : board.TokenAt(entry->index + Index{-1, 0});
    if (isTop) spawned.pop_back();
    // The cell above is empty too, so this gap waits for a later round.
    if (!token) continue;
    PutToken(token, entry->cell);
    filled.push_back(entry->cell);
  }
  // All tokens share the time worked out from the first cell filled. There is one, because spawned
  // brings a token for the top of at least one column.
  return SettleTokens(filled, glm::length(TokenIn(filled.front())->LocalPosition()) / swapSpeed);
}

void Match3Minigame::WakeSpecials() const {
  for (const Match3Board::MatchGrid& entry : board.Grid()) {
    if (!board.IsAtBottom(entry.index) || !board.IsSpecial(entry.index)) continue;
    const Ref<Object> token = TokenIn(entry.cell);
    const Ref<SpriteRenderer> look = token->Get<SpriteRenderer>(),
                              awake = tokens[TokenId(*token)].token->Get<SpriteRenderer>();
    if (look && awake) look->sprite = awake->sprite;
  }
}

Routine Match3Minigame::DestroyTokens(Match3Board::Indices cells) {
  isSettling = true;
  if (const Ref<HintList> hints = HintList::GetList(); hints && type == MatchType::Swap) {
    for (const Match3Board::MatchGrid& entry : board.Grid()) hints->RemoveFromHint(entry.cell);
  }
  // Read before the loop takes the tokens off the board. The first cell must hold a token, and its
  // clip sets the wait for the whole batch.
  const float seconds = DestroyTime(*board.TokenAt(cells.front()));
  for (const Index index : cells) {
    // A cell that is listed twice is empty the second time.
    const Ref<Object> token = board.TokenAt(index);
    if (!token) continue;
    Collect(*token);
    Remove(token);
  }
  co_await Seconds(seconds);
  StartRoutine(SpawnFromTop());
}

float Match3Minigame::DestroyTime(const Object& token) const {
  const Ref<Animator> animator = token.Get<Animator>();
  if (!animator || !animator->controller) return 0;
  for (const AnimatorController::Layer& layer : animator->controller->layers) {
    for (const AnimatorController::State& state : layer.states) {
      if (state.clip && state.clip->Name() == destroyAnimationName) return state.clip->Length();
    }
  }
  return 0;
}

void Match3Minigame::Collect(const Object& token) {
  // Gives the kind its place back, so that Spawn can draw it again.
  if (const int id = TokenId(token); id >= 0 && tokens[id].isLimitedSpawn) --tokens[id].currentOnField;

  const auto isItsKind = [&](const Ref<Object>& kind) { return IsKind(kind, token); };
  // A full meter takes no more, so onFilled runs once per filling: with amount 20, the 20th token
  // runs it and the 21st changes nothing until ShuffleTokens empties the meter.
  if (!fillable.IsFull() && std::ranges::none_of(fillable.dontCount, isItsKind)) {
    fillable.SetAmount(fillable.currentAmount + 1);
    if (fillable.IsFull()) RunEvents(fillable.onFilled);
  }
  // Only the first goal for a kind is raised, and it goes on counting past its amount.
  const auto goal = std::ranges::find_if(tokensToCollect, isItsKind, &Collectable::token);
  if (goal != tokensToCollect.end()) goal->SetAmount(goal->currentAmount + 1);
}

void Match3Minigame::Remove(const Ref<Object>& token) const {
  // Leaving the cell at once makes it a gap for the refill, even if the destroy animation is still
  // playing.
  token->SetParent(nullptr);
  if (const Ref<Animator> animator = token->Get<Animator>()) {
    animator->Play(destroyAnimationName);
  } else {
    Destroy(token);
  }
  if (!onDestroyParticle) return;
  if (const auto particles = Instantiate(onDestroyParticle, token->Position(), Rotation())->Get<ParticleSystem>())
    particles->Play();
}

// Swaps are opened again only while a goal is unfinished. The won flag keeps onFinish to a single
// run, although a refill checks after every round. With no goals listed, the first check wins.
void Match3Minigame::WinCheck() {
  if (!std::ranges::all_of(tokensToCollect, &Bar::IsFull)) {
    canSwap = true;
  } else if (!std::exchange(won, true)) {
    RunEventsOr(*this, onFinish);
  }
}

// For swaps this is more than a question: OfferMove may place a hint or start a cascade.
bool Match3Minigame::HasMatches() { return type == MatchType::Connect ? board.HasChain() : OfferMove(); }

void Match3Minigame::ShuffleTokens() {
  if (won || !IsAtRest() || !fillable.IsFull()) return;
  fillable.SetAmount(0);
  RunEvents(fillable.onUsed);
  StartRoutine(RandomizeTokens());
}

Routine Match3Minigame::RandomizeTokens() {
  isSettling = true;
  canSelect = false;
  // A press from before the shuffle must not swap the token that lands in its cell.
  indexOfDragged.reset();
  WithdrawHints();

  Slots waiting, exchanged;
  for (const Match3Board::MatchGrid& entry : board.Grid()) waiting.push_back(entry.cell);
  // Cells trade tokens in random pairs, and each is drawn once. With 49 cells, 24 pairs trade and
  // the last cell keeps its token.
  while (waiting.size() >= 2) {
    const Slots pair{TakeAtRandom(waiting), TakeAtRandom(waiting)};
    CycleTokens(pair);
    exchanged.insert(exchanged.end(), pair.begin(), pair.end());
  }
  if (onRandomizeTokensSound) tqSound->PlayAudio(onRandomizeTokensSound);
  co_await SettleTokens(exchanged, kReshuffleSeconds);
  co_await EndOfFrame();

  // The refill finds the board full, and goes on to look for a move.
  if (type == MatchType::Connect || !DestroyAllMatches()) StartRoutine(SpawnFromTop());
}

}  // namespace game
