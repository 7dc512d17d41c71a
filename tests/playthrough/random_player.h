#pragma once

#include <atomic>
#include <deque>
#include <random>
#include <thread>

#include "support/player.h"

namespace support {

/// Plays a scene blindly from a seed: taps and drags, mostly on things that take the pointer, the back key, typed
/// letters, pauses and restarts. The same seed gives the same inputs, so a fault that it finds can be played again.
class RandomPlayer {
 public:
  RandomPlayer(Player& player, std::string scene, uint64_t seed);
  ~RandomPlayer();

  /// Throws what the Player throws, with the last inputs added.
  void Play(int inputs);
  /// Gives the game a moment to come to rest, and then waits until `whatBlocks` answers "". Returns its last answer.
  std::string Settle(const std::function<std::string()>& whatBlocks, float limitSeconds);

  /// The last inputs, oldest first, with the scene in which each was made.
  std::string Recent() const;
  /// Each fault line that first appeared after an input, with the inputs before it.
  const std::vector<std::string>& Faults() const { return faults; }

 private:
  void PlayOne();
  void TapSomewhere();
  void DragSomewhere();
  /// A few letters, as into a name field, which is the only way into the desktop edition's game from its title.
  void TypeAWord();
  void PauseAWhile();
  void Note(std::string input);
  /// A point on screen at which the pointer meets something that takes it, or else any point.
  Vec2 Somewhere();
  Vec2 AnyPixel();
  int Roll(int below) { return static_cast<int>(random() % static_cast<uint64_t>(below)); }

  Player& player;
  std::string scene;
  std::mt19937_64 random;
  int made = 0;
  std::deque<std::string> recent;
  std::vector<std::string> faults;
  size_t linesSeen = 0;

  // A frame that never ends is found by the clock of another thread.
  std::atomic<int> heartbeat = 0;
  std::atomic<bool> done = false;
  std::thread watchdog;
};

}  // namespace support
