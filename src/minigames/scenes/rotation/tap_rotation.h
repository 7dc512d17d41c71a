#pragma once

#include "engine/media/audio_clip.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {

/// A piece that a tap turns by a fixed step. Its angle is kept as a sum of such steps, so it compares exactly.
struct TurningPiece {
  struct Neighbour {
    float neighbourRotation = 0;
    /// One of the puzzle's pieces.
    Ref<Object> neighbour;
  };

  virtual ~TurningPiece() = default;
  virtual Ref<Object> Body() const = 0;
  virtual bool IsCorrectAngle() const = 0;
  virtual void OnTurnBegun(float /*degrees*/) {}
  virtual void OnTurnEnded(Component& puzzle) = 0;

  float tapRotation = 0;
  /// The scene gives the starting angle here.
  float currentAngle = 0;
  /// A turn against its sign is counted, but not shown.
  float degreePerSec = 0;
  std::vector<Neighbour> neighbour;
  std::vector<DelayedEvents> onCorrect, onWrong;
};

/// A puzzle in which a tap turns a piece and its neighbours, each by a step of its own, until all angles are right.
class TapRotation : public Component {
 public:
  DelayedEvents onFinish;
  std::shared_ptr<AudioClip> rotationSound;
  float interval = 0;

 protected:
  /// The records must stay where they are from then on.
  template <class Record>
  void InitializeGame(std::vector<Record>& records) {
    DropWithoutObject(*this, records, &Record::Body);
    for (Record& record : records) Adopt(record);
    tqSound = AddEffectsSoundUseFirst(*this);
  }

  void Tap(const Ref<Object>& body);
  virtual void OnSolved() {}

 private:
  void Adopt(TurningPiece& piece);
  TurningPiece* PieceOf(const Ref<Object>& body) const;
  Routine Turn(TurningPiece* piece, float degrees);
  Routine WinCheck();

  std::vector<TurningPiece*> pieces;
  Ref<TqSound> tqSound;
  bool canRotate = true;
  int turnsUnderWay = 0;
};

}  // namespace game

/// For the description of a record that extends TurningPiece.
#define TURNING_PIECE_FIELDS FIELDS(tapRotation, currentAngle, degreePerSec, neighbour, onCorrect, onWrong)
