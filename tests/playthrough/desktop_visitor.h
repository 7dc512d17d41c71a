#pragma once

#include "support/player.h"

namespace support {

/// Gets through the desktop edition's story by input alone: it clicks things, carries them and uses them, and leaves a
/// picture of each step in the folder that LARKHOLLOW_SHOTS names.
class Visitor {
 public:
  explicit Visitor(Player& player) : player(player) {}

  /// From the first splash to the title, cutting the trailer short.
  void PassSplash();
  /// At the title, as a player does it the first time: the name is asked for at once.
  void MakeProfile(const std::string& name);
  /// The title's play button, and the level that the first play asks for.
  void Play();

  /// Clicks something as soon as it can be reached.
  void Click(const Target& target);
  /// Picks a thing up and waits until it has landed.
  void Take(const Target& thing);
  /// Takes an item from the bag and uses it on something.
  void Use(const std::string& itemName, const Target& target);
  /// The same, without waiting for what the use does.
  void StartUsing(const std::string& itemName, const Target& target);
  /// Clicks a zone and waits for the scene that it opens.
  void Enter(const Target& zone, const std::string& scene);
  /// Leaves a close-up or a puzzle by its button and waits for the scene beneath.
  void Leave(const Target& button, const std::string& scene);
  /// Clicks the background until the voiced opening has been heard.
  void HearIntro();
  /// Moves the view of grandmother's room.
  void LookDown();
  void LookUp();
  /// Clicks through the lines of a talk.
  void Listen(int lines);

  // The puzzles, solved as a player who knows the answer would.

  /// Pairs of things alike in grandmother's basket.
  void TidyOddments();
  void MendWheel();
  /// Every thing that the list names.
  void SearchLoft(int things = 9);
  /// Turns the coins of the memory game two by two, shuffling when no pair can be turned, until the table is gone.
  void PlayPairs();
  void ClearSacks();
  void LaySupper();

  void Picture(const std::string& what);
  bool InBag(const std::string& itemName) const;

 private:
  Player& player;
  int picturesTaken = 0;
};

}  // namespace support
