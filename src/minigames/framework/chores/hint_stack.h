#pragma once

#include "core/game.h"

namespace game {

/// The taps that lead a board back to its solution, next tap first. A tap that cycles n places is undone by n - 1 more.
class HintStack {
 public:
  HintStack() = default;
  /// For a board whose solution the scene gives.
  explicit HintStack(const std::vector<Ref<Object>>& solution) : taps(solution.begin(), solution.end()) {}

  /// A move of the scramble or of the player. The one that was due is done; any other must be undone first.
  void Record(const Ref<Object>& tapped, int cycleLength);
  /// A move that must be undone first, even the one that was due.
  void Push(const Ref<Object>& tapped, int cycleLength);
  /// The same, and the scene's hint list follows.
  void Play(const Ref<Object>& tapped, int cycleLength);

  /// Puts the next tap at the front of the scene's hint list, if there is one, or takes it off.
  void Offer() const;
  void Withdraw() const;
  /// Takes the next tap off the scene's hint list by the list's own removal, which warns when it is not listed.
  void Unlist() const;
  /// A move that no button stands for: like Record, with an empty entry in place of the button.
  void RecordNone(int cycleLength);
  /// None when the board is back where it began, or when the next move has no button.
  Ref<Object> Front() const { return taps.empty() ? nullptr : taps.front(); }
  bool Empty() const { return taps.empty(); }

 private:
  std::deque<Ref<Object>> taps;
};

}  // namespace game
