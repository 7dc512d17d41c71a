#pragma once

#include "core/game.h"

namespace game {

/// What a game of two taps shares with its pieces: odd taps choose a first piece, and even ones its partner.
template <class Game>
struct TwoTaps {
  /// A pair is being dealt with, and taps are ignored.
  static inline PerRun<bool> locked;
  static inline PerRun<int> counter;
  static inline PerRun<Ref<Object>> previousItemClicked;

  static void ResetTaps() {
    locked = false;
    counter = 0;
  }

  /// True when the piece completes a pair. A second tap on the first piece only counts.
  static bool CountTap(const Ref<Object>& piece) {
    if (++*counter % 2 == 1) previousItemClicked = piece;
    return piece != *previousItemClicked;
  }
};

/// The game on the object of that name; a piece that finds none says so.
template <class Game>
Ref<Game> GameOf(const Component& piece, std::string_view objectName) {
  const Ref<Game> found = ComponentOf<Game>(FindObject(objectName));
  if (!found) LogError("TQ: {} finds no game on an object named {}", piece.Whereabouts(), objectName);
  return found;
}

}  // namespace game
