/*
 * A tap closes the puzzle to further taps, starts one turn for the tapped piece and one for each
 * neighbour, and starts the win test beside them. The turns count themselves in and out, and the
 * test waits for that count to reach zero before it either admits taps again or reports the win.
 * The test uses the counted angles, not the rotation on screen.
 */
#include "minigames/scenes/rotation/tap_rotation.h"

#include "minigames/framework/chores/motion.h"

namespace game {

DESCRIBE_RECORD(TurningPiece::Neighbour, FIELDS(neighbourRotation, neighbour));

void TapRotation::Adopt(TurningPiece& piece) {
  pieces.push_back(&piece);
  // The remainder keeps its sign: 450 becomes 90 and -450 becomes -90. The sign matters, because
  // Turn divides by degreePerSec and shows only a positive duration.
  piece.tapRotation = std::fmod(piece.tapRotation, 360.f);
  piece.Body()->SetRotation(Rotation::AboutZ(piece.currentAngle));
  AddPointerEntry(piece.Body(), PointerEvent::Down, this, [this, body = piece.Body()] { Tap(body); });
}

TurningPiece* TapRotation::PieceOf(const Ref<Object>& body) const {
  const auto found = std::ranges::find(pieces, body, &TurningPiece::Body);
  return found != pieces.end() ? *found : nullptr;
}

void TapRotation::Tap(const Ref<Object>& body) {
  if (!tqSound || !std::exchange(canRotate, false)) return;
  tqSound->PlayAudioInterval(rotationSound, interval);
  if (TurningPiece* tapped = PieceOf(body)) {
    tapped->OnTurnBegun(tapped->tapRotation);
    for (const TurningPiece::Neighbour& entry : tapped->neighbour) {
      TurningPiece* neighbour = PieceOf(entry.neighbour);
      if (!neighbour) {
        LogError("TQ: {} is to turn something that is none of its pieces", Whereabouts());
        continue;
      }
      neighbour->OnTurnBegun(entry.neighbourRotation);
      StartRoutine(Turn(neighbour, entry.neighbourRotation));
    }
    StartRoutine(Turn(tapped, tapped->tapRotation));
  }
  StartRoutine(WinCheck());
  tqSound->StopAudioInterval();
}

Routine TapRotation::Turn(TurningPiece* piece, float degrees) {
  BlockInput(true);
  ++turnsUnderWay;
  const Ref<Object> body = piece->Body();
  const float duration = piece->degreePerSec != 0 ? degrees / piece->degreePerSec : 0;
  if (body && duration > 0) co_await TurnTo(body, body->WorldRotation() * Rotation::AboutZ(degrees), duration);
  piece->currentAngle = Repeat(piece->currentAngle + degrees, 360);
  piece->OnTurnEnded(*this);
  BlockInput(false);
  --turnsUnderWay;
}

Routine TapRotation::WinCheck() {
  // At least two frame ends pass before the count is read, so the turns have time to raise it.
  co_await EndOfFrame();
  do co_await EndOfFrame();
  while (turnsUnderWay > 0);

  canRotate = !std::ranges::all_of(pieces, &TurningPiece::IsCorrectAngle);
  if (canRotate) co_return;
  StartRoutine(onFinish.InvokeEvent());
  OnSolved();
}

}  // namespace game
