/*
 * Runs a puzzle in which pipes are turned by quarters until their entrances are joined. SetUp
 * records the starting angles and neighbours before it listens for taps. A tap goes to
 * ChangeState, which counts the turn, starts the animation and has CheckAll judge at once; judging
 * relies on the counted turns, not on the moving objects, so it need not wait for RotatePipe.
 */
#include "minigames/puzzles/pipes/tq_pipe.h"

#include "engine/media/audio_clip.h"
#include "interaction/zones/zone_trigger_control.h"
#include "minigames/framework/chores/motion.h"

namespace game {
namespace {

using enum TqPipe::RotDirection;

constexpr std::array kAnticlockwise{Up, Left, Down, Right};
constexpr float kQuarterTurn = 90;
constexpr int kMostNeighbours = 4;

// One step along kAnticlockwise is a quarter turn, and the index wraps at both ends: Up turned by
// 1 is Left, and by -1 is Right.
TqPipe::RotDirection Turned(TqPipe::RotDirection direction, int quarters) {
  return kAnticlockwise.at(Wrap(IndexOf(kAnticlockwise, direction) + quarters, Count(kAnticlockwise)));
}

}  // namespace

DESCRIBE_ENUM(TqPipe::RotDirection, Up, Down, Left, Right);
DESCRIBE_RECORD(TqPipe::PipeAngle,
                FIELDS(pipe, minipanelPipe, correctDirection, isConnectedToEntrance, entranceCorrectDirection,
                       rotationTime, onResetEvent, onCorrectEvent, onWrongEvent));
DESCRIBE(TqPipe, Component,
         FIELDS(pipes, neighborDistance, randomizeRotation, connectAllToAll, zoomTrigger, finishMinigame, onFinish,
                rotationSound, interval),
         ACTIONS(ResetPipes));

// correctDirection holds for the pipe at angle 0, so the direction asked about is turned back
// first. With startTurns 1 and turns 0, Left becomes Up, and the pipe is open to Left if Up is
// listed.
bool TqPipe::PipeAngle::IsOpenTo(RotDirection direction) const {
  return Contains(correctDirection, Turned(direction, -startTurns - turns));
}

void TqPipe::OnCreate() {
  // Later code uses each pipe unchecked. The removal must also come before SetUp, because
  // neighbours are stored as indices into this list.
  if (std::erase_if(pipes, [](const PipeAngle& each) { return !each.pipe; }) > 0) {
    LogError("TQ: {} has an entry without a pipe", Whereabouts());
  }
  tqSound = AddEffectsSound(*this);
  // SetUp reads the angles later, so a random turn becomes part of the starting angle, and
  // ResetPipes returns to it.
  if (!randomizeRotation) return;
  for (const PipeAngle& each : pipes) {
    const Vec3 turn(0, 0, kQuarterTurn * static_cast<float>(RandomInt(0, Count(kAnticlockwise))));
    each.pipe->Rotate(turn);
  }
}

Routine TqPipe::SetUp() {
  if (zoomTrigger) co_await Seconds(zoomTrigger->animationDuration);
  co_await EndOfFrame();
  for (int index = 0; index < Count(pipes); ++index) {
    PipeAngle& each = pipes[index];
    numberOfEntrances += each.isConnectedToEntrance ? 1 : 0;
    each.startAngle = each.pipe->Angles().z;
    // An angle of 180 gives 2. One that is no multiple of 90, such as 45, counts as 0 turns for
    // judging, while startAngle keeps it for the animation.
    each.startTurns = std::fmod(each.startAngle, kQuarterTurn) == 0 ? RoundToInt(each.startAngle / kQuarterTurn) : 0;
    FindNeighbours(index);
  }
  OnPointerEach(*this, pipes, PointerEvent::Down, [this](int index) { ChangeState(index); }, &PipeAngle::pipe);
  CheckAll();
}

void TqPipe::FindNeighbours(int index) {
  std::vector<int>& neighbours = pipes[index].neighbours;
  for (int other = 0; other < Count(pipes) && Count(neighbours) < kMostNeighbours; ++other) {
    const Vec3 apart = glm::abs(pipes[other].pipe->Position() - pipes[index].pipe->Position());
    // This rules out diagonal pipes. With a neighborDistance of 2, offsets of 1.9 and 0.5 pass,
    // but 1.2 and 1.2 do not, although they are near enough.
    const bool isInLine = std::min(apart.x, apart.y) < neighborDistance / 2;
    if (other != index && isInLine && glm::length(apart) <= neighborDistance) neighbours.push_back(other);
  }
}

// Turning

void TqPipe::ChangeState(int index) {
  // CheckAll clears the flag again in this same call unless the puzzle is solved. It therefore
  // keeps taps out after the solution and during a reset, while BlockInput covers the turning
  // itself.
  if (std::exchange(isRotating, true)) return;
  ++pipes[index].turns;
  StartRoutine(RotatePipe(index));
  CheckAll();
}

Routine TqPipe::RotatePipe(int index) {
  const PipeAngle& turned = pipes[index];
  // The goal comes from the starting angle and the whole count, not from the present pose: 90 with
  // 2 turns gives 270, and a count set back to 0 leads to the start.
  const Rotation goal = Rotation::AboutZ(turned.startAngle + kQuarterTurn * static_cast<float>(turned.turns));
  BlockInput(true);
  tqSound->PlayAudioInterval(rotationSound, interval);
  StartRoutine(TurnTo(turned.minipanelPipe, goal, turned.rotationTime));
  co_await TurnTo(turned.pipe, goal, turned.rotationTime);
  BlockInput(false);
}

void TqPipe::ResetPipes() {
  BlockInput(true);
  MarkReset();
  isRotating = true;
  float wait = 0;
  for (int index = 0; index < Count(pipes); ++index) {
    PipeAngle& each = pipes[index];
    // Taps stay blocked until the slowest turn or reset event is due: a turn of 0.5 and a delay of
    // 2 make the wait 2.
    wait = std::max(wait, each.rotationTime);
    for (const DelayedEvents& entry : each.onResetEvent) wait = std::max(wait, entry.eventDelay);
    each.turns = 0;
    StartRoutine(RotatePipe(index));
    RunEventsOr(*this, each.onResetEvent);
  }
  After(wait, [this] {
    tqSound->StopAudioInterval();
    BlockInput(false);
    isRotating = false;
  });
}

// Judging

bool TqPipe::IsNeighborCorrect(const PipeAngle& from, const PipeAngle& to) const {
  const Vec3 way = to.pipe->Position() - from.pipe->Position();
  const float half = neighborDistance / 2;
  const RotDirection sideways = way.x > 0 ? Right : Left, upOrDown = way.y > half ? Up : Down;
  // An offset in x beyond half the distance means a sideways neighbour. Both pipes must be open
  // towards each other: for Right, the other one must be open to Left.
  const RotDirection direction = std::abs(way.x) > half ? sideways : upOrDown;
  return from.IsOpenTo(direction) && to.IsOpenTo(Turned(direction, 2));
}

// The list serves as queue and as record of visited pipes, so loops of pipes end. The start itself
// is counted if it is an entrance.
int TqPipe::EntrancesJoinedTo(int start) const {
  std::vector<int> reached{start};
  for (int next = 0; next < Count(reached); ++next) {
    const PipeAngle& from = pipes[reached[next]];
    for (const int neighbour : from.neighbours) {
      if (!Contains(reached, neighbour) && IsNeighborCorrect(from, pipes[neighbour])) reached.push_back(neighbour);
    }
  }
  return static_cast<int>(
      std::ranges::count_if(reached, [this](int index) { return pipes[index].isConnectedToEntrance; }));
}

void TqPipe::CheckAll() {
  tqSound->StopAudioInterval();
  // The pipe's own entrance is in the count, so 2 asks for at least one other.
  const int entrancesToJoin = connectAllToAll ? numberOfEntrances : 2;
  bool solved = true;
  for (int index = 0; index < Count(pipes); ++index) {
    PipeAngle& each = pipes[index];
    if (!each.isConnectedToEntrance) continue;
    // The &= makes Update run for every entrance, even after one has failed; the search below is
    // skipped once solved is false.
    solved &= each.facesEntrance.Update(each.IsOpenTo(each.entranceCorrectDirection), *this, each.onCorrectEvent,
                                        each.onWrongEvent);
    solved = solved && EntrancesJoinedTo(index) >= entrancesToJoin;
  }
  isRotating = solved;
  if (!solved) return;
  if (finishMinigame) FinishMinigame();
  RunEventsOr(*this, onFinish);
}

}  // namespace game
