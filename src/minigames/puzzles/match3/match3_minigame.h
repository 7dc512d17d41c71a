#pragma once

#include "minigames/framework/delayed_events.h"
#include "minigames/puzzles/match3/match3_board.h"

namespace game {

class TqSound;
class ZoneTriggerControl;

/// A board of falling tokens that the player clears, by chaining like ones or by swapping them into lines, until
/// enough of the wanted kinds have been collected.
class Match3Minigame : public Component {
 public:
  using Index = Match3Board::Index;
  enum class MatchType { Connect, Swap };

  /// A kind of token.
  struct Token {
    /// The template. In a Connect game its first child, inactive, is the highlight.
    Ref<Object> token;
    bool isLimitedSpawn = false;
    int maxOnField = 0;
    /// It never matches, but is collected from the bottom row by a match beside it.
    bool isSpecial = false;
    /// How a special looks until it has reached the bottom.
    std::shared_ptr<Sprite> inactiveSprite;
    int currentOnField = 0;
  };

  /// A count that a sliding mask shows.
  struct Bar {
    int amount = 0;
    Ref<Object> mask;
    /// The mask's local positions when full and when empty.
    Vec3 maskMax{0}, maskMin{0};
    int currentAmount = 0;

    bool IsFull() const { return currentAmount >= amount; }
    void SetAmount(int count);
    void MaskPlacemet() const;
  };

  /// A goal.
  struct Collectable : Bar {
    Ref<Object> token;
  };

  /// The meter that pays for a shuffle.
  struct FillableReset : Bar {
    /// Kinds that do not fill it.
    std::vector<Ref<Object>> dontCount;
    std::vector<DelayedEvents> onFilled, onUsed;
  };

  MatchType type = MatchType::Connect;
  std::vector<Token> tokens;
  std::vector<Collectable> tokensToCollect;
  FillableReset fillable;
  std::vector<DelayedEvents> onFinish;

  /// The parents of the cells, row by row from the top, and of one spawn point for each column.
  Ref<Object> gridHolder, spawnPositionHolder;
  /// Between the centres of cells: how far a line reaches, and how far a link of a chain.
  float neighborDistance = 1, maxConnectionDistance = 3;
  /// Units per second, for swaps and falls.
  float swapSpeed = 0;
  /// The board waits for this zone's panel to open.
  Ref<ZoneTriggerControl> zoomZoneTrigger;

  /// Templates: a link of a chain, and what is left where a token was.
  Ref<Object> lightningPrefab, onDestroyParticle;
  /// A state, and its clip, for tokens that have an animator. Such a token must remove itself afterwards.
  std::string destroyAnimationName;
  std::shared_ptr<AudioClip> onConnectSound, onRandomizeTokensSound, onDestroyConnectedSound;

  /// Spends the full meter; only while the board is at rest.
  void ShuffleTokens();
  /// The object's kind as a place in `tokens`, or -1.
  int TokenId(const Object& go) const;

  const Match3Board& Board() const { return board; }
  /// Full, still, and not in the player's hand.
  bool IsAtRest() const { return !isSettling && canSwap && !startDrag; }

 private:
  void OnStart() override { StartRoutine(SetUp()); }
  Routine SetUp();
  /// Empty when the scene's settings can be played.
  std::string_view Mistake() const;
  void WireCell(const Match3Board::MatchGrid& entry);
  void StartDrag(Index index);
  void PointerEnter(Index index);
  void EndDrag();

  Routine SpawnFromTop();
  Ref<Object> Spawn(int column);
  Routine Fall(std::vector<Ref<Object>> spawned);
  void WakeSpecials() const;
  Routine DestroyTokens(Match3Board::Indices cells);
  float DestroyTime(const Object& token) const;
  void Collect(const Object& token);
  void Remove(const Ref<Object>& token) const;
  void WinCheck();
  bool HasMatches();
  Routine RandomizeTokens();

  // Connect
  void StartChain(Index index);
  void Connect(Index index);
  void StepBack();
  void CreateLightning(const Object& from, const Object& to);
  void DissableDifferentTypeTokens(std::string_view name) const;
  void EnableAllDissabledTokens() const;
  void EndChain();
  void ClearHighlights();
  void DestroyConnected();

  // Swap
  void SwapTowards(Index entered);
  Routine Swap(Index index1, Index index2);
  Routine Exchange(Index index1, Index index2) const;
  bool DestroyAllMatches();
  bool OfferMove();
  void WithdrawHints() const;

  Match3Board board;
  Ref<TqSound> tqSound;
  /// A destruction, a refill or a reshuffle is under way.
  bool isSettling = false;
  bool canSwap = false, canSelect = false, won = false;

  /// A chain is being built.
  bool startDrag = false;
  Match3Board::Indices connected;
  /// The chain's link sprites, and the highlights of its tokens.
  std::vector<Ref<Object>> lightnings, aditives;

  /// The pressed cell, until it has been swapped or let go.
  std::optional<Index> indexOfDragged;
};

}  // namespace game
