/*
 * Plays pipe boards through taps, first two whole scenes and then small boards written out in YAML
 * that each single out one rule. The scene tests share Lay, which taps pipes until they reach the
 * angles listed for them, so a way works from any starting scramble. The small boards fix the
 * starting angles and delays instead, and their waits are chosen to end just after those delays.
 */
#include "minigames/puzzles/pipes/tq_pipe.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

/// Pipes by their number, and the angles to which they are turned.
using Way = std::vector<std::pair<int, float>>;

// The order matters: the tests lay the first seven entries to leave only pipe 7 open, and take the
// last entry to turn pipe 7 alone.
const Way kGardenWay{{0, 0}, {11, 0}, {1, 180}, {5, 0}, {6, 90}, {2, 270}, {3, 180}, {7, 90}};
const Way kOrchardWay{{4, 0}, {11, 0}, {3, 270}, {5, 90}, {1, 270}, {2, 180}, {6, 0}, {7, 90}, {9, 0}, {10, 0}};

// Angles are compared exactly and taps are not limited, so each listed angle must be one that
// quarter turns reach. Garden pipe 0 begins at 90 and is wanted at 0, which takes three taps: 180,
// 270, 0. A pipe that already stands right gets no tap.
void Lay(Player& player, std::span<const std::pair<int, float>> way) {
  for (const auto& [number, angle] : way) {
    const Ref<Object> pipe = FindObject(fmt::format("Pipe{}", number));
    // A finished board no longer turns its pipes, so without the second condition a win before the
    // last entry would leave this loop tapping for ever.
    while (pipe->Angles().z != angle && !TheMinigame()->Finished()) {
      player.Tap(pipe);
      player.Wait(0.2f);
    }
  }
}

TEST(Pipes, WinOnlyOnceTheEntrancesAreJoined) {
  Player player = Player::In("garden_pipes");
  Begin(player);
  player.Screenshot("garden_pipes");
  Lay(player, std::span(kGardenWay).first(7));
  EXPECT_FALSE(TheMinigame()->Finished());
  // The first seven pipes already stand at their angles, so this pass taps pipe 7 only.
  Lay(player, kGardenWay);
  player.WaitUntil(MinigameWon);
}

TEST(Pipes, EveryScrambleOfTheOrchardCanBeSolved) {
  for (const uint64_t seed : {1, 2, 3, 4}) {
    Player player = Player::In("orchard_pipes", {.seed = seed});
    Begin(player);
    Lay(player, kOrchardWay);
    player.Screenshot("orchard_pipes");
    player.WaitUntil(MinigameWon);
  }
}

TEST(Pipes, AResetTurnsThemBackAndFallsSilent) {
  Player player = Player::In("garden_pipes");
  Begin(player);
  Lay(player, std::span(kGardenWay).first(7));
  player.Tap("Reset");
  // Turning back may still make sounds at first. The log is cleared once that is over, so the
  // second that follows must be wholly silent.
  player.Wait(0.4f);
  ClearLog();
  player.Wait(1);
  EXPECT_FALSE(Logged("TQ: Playing"));
  EXPECT_TRUE(TheMinigame()->isReset);
  EXPECT_EQ(FindObject("Pipe0")->Angles().z, 90);
  // Pipe 7 was the only one lacking before the reset. Were the others still in place, this would
  // win.
  Lay(player, std::span(kGardenWay).last(1));
  EXPECT_FALSE(TheMinigame()->Finished());
}

TEST(Pipes, TakeNoTapsUntilTheirPanelHasOpenedNorDuringAResetsEvents) {
  Player player = Player::InYaml(R"(
- use: kit/camera
- {use: kit/zone, name: Zone, active: false, ZoneTriggerControl: {animationDuration: 1}}
- {name: Drained, active: false}
- name: Pipe
  BoxCollider: {}
  TqPipe:
    zoomTrigger: Zone
    pipes: [{pipe: ., isConnectedToEntrance: true, onResetEvent: [{eventDelay: 1, eventTotrigger: {on: Drained, call: SetActive, with: true}}]}]
)",
                                 {.bare = true});
  // The wait of 1.1 seconds outlasts both the one-second opening of the zone and the one-second
  // delay of the reset event, so each call finds the lock left by the one before it gone.
  const auto angleAfterATap = [&] {
    player.Tap("Pipe");
    player.Wait(1.1f);
    return FindObject("Pipe")->Angles().z;
  };
  EXPECT_EQ(angleAfterATap(), 0);
  EXPECT_EQ(angleAfterATap(), 90);
  Find<TqPipe>("Pipe")->ResetPipes();
  // The reset has brought the pipe from 90 back to 0, and this tap falls while the event is
  // pending, so it adds nothing. By the time the angle is read the event has fired, and the next
  // tap counts again.
  EXPECT_EQ(angleAfterATap(), 0);
  EXPECT_TRUE(IsShown("Drained"));
  EXPECT_EQ(angleAfterATap(), 90);
}

// The four pipes stand in two rows and open only to the left and right, so nothing can flow
// between the rows. Each row can be joined in itself, but joining all to all is impossible.
TEST(Pipes, TwoSeparatePairsWinUnlessAllMustBeJoined) {
  for (const bool joinAll : {false, true}) {
    Player player = Player::InYaml(fmt::format(R"(
- use: kit/camera
- {{name: Won, active: false}}
- {{name: Flowing, active: false}}
- {{name: Twin, rotation: 90}}
- {{name: Pipe, each: [90, 0, 0, 0], grid: {{columns: 2, step: [2, -2]}}, rotation: $it, BoxCollider: {{}}}}
- name: Pipes
  TqPipe:
    connectAllToAll: {}
    onFinish: [{{on: Won, call: SetActive, with: true}}]
    pipes:
      - {{pipe: Pipe0, minipanelPipe: Twin, correctDirection: [Left, Right], isConnectedToEntrance: true,
         entranceCorrectDirection: Left, onCorrectEvent: [{{on: Flowing, call: SetActive, with: true}}]}}
      - each: [Pipe1, Pipe2, Pipe3]
        item: {{pipe: $it, correctDirection: [Left, Right], isConnectedToEntrance: true, entranceCorrectDirection: Left}}
)",
                                               joinAll),
                                   {.bare = true});
    player.Step(3);
    EXPECT_FALSE(IsShown("Flowing"));
    // A straight pipe at 90 stands across its row. The tap takes it to 180, which lets the flow
    // through just as 0 would.
    player.Tap("Pipe0");
    player.Step(2);
    EXPECT_TRUE(IsShown("Flowing"));
    EXPECT_EQ(IsShown("Won"), !joinAll);
    // The twin began at 90 like its pipe and has made the same quarter turn.
    EXPECT_EQ(FindObject("Twin")->Angles().z, 180);
  }
}

// With no entrance there is nothing to join, so the win comes without a tap. The pipe also has no
// sound set, and the turn after the reset must go through with just a warning in the log.
TEST(Pipes, ABoardWithoutAnEntranceIsSolvedAtOnceAndAMissingTurnSoundIsOnlyWarnedOf) {
  Player player = Player::InYaml(R"(
- use: kit/camera
- {name: Won, active: false}
- {name: Pipe, BoxCollider: {}}
- name: Pipes
  TqPipe:
    onFinish: [{eventTotrigger: {on: Won, call: SetActive, with: true}}]
    pipes: [{pipe: Pipe, correctDirection: [Left, Right], rotationTime: 0.2}]
)",
                                 {.bare = true});
  player.Step(3);
  EXPECT_TRUE(IsShown("Won"));
  player.Tap("Pipe");
  player.Wait(0.3f);
  EXPECT_EQ(FindObject("Pipe")->Angles().z, 0) << "a solved board turns nothing";
  Find<TqPipe>("Pipes")->ResetPipes();
  player.Wait(0.3f);
  player.Tap("Pipe");
  player.Wait(0.3f);
  EXPECT_EQ(FindObject("Pipe")->Angles().z, 90) << "after a reset it turns again";
  EXPECT_TRUE(Logged("TQ: Audio clip in play interval is null"));
}

// The tap joins the two pipes, so the first reset follows a win. The second comes one step later,
// within the 0.2 seconds that the pipe needs to turn back. Both must fire their event, and the
// pipe must still end at exactly 90 rather than somewhere between.
TEST(Pipes, AResetIsTakenEvenDuringAResetAndAfterTheWin) {
  Player player = Player::InYaml(R"(
- use: kit/camera
- {name: Pipe, each: [90, 0], step: [0, -2], rotation: $it, BoxCollider: {}}
- name: Pipes
  AnimationEditor: {}
  TqPipe:
    pipes:
      - {pipe: Pipe0, correctDirection: [Left, Right], isConnectedToEntrance: true, entranceCorrectDirection: Left, rotationTime: 0.2,
         onResetEvent: [{eventTotrigger: {on: /Pipes, call: AnimationEditor.Log, with: drained}}]}
      - {pipe: Pipe1, correctDirection: [Left, Right], isConnectedToEntrance: true, entranceCorrectDirection: Left}
)",
                                 {.bare = true});
  player.Step(3);
  player.Tap("Pipe0");
  player.Wait(0.3f);
  ASSERT_EQ(FindObject("Pipe0")->Angles().z, 180);
  TqPipe& pipes = *Find<TqPipe>("Pipes");
  pipes.ResetPipes();
  player.Step();
  pipes.ResetPipes();
  player.Wait(0.3f);
  EXPECT_EQ(TimesLogged("drained"), 2);
  EXPECT_EQ(FindObject("Pipe0")->Angles().z, 90);
  player.Tap("Pipe0");
  player.Wait(0.3f);
  EXPECT_EQ(FindObject("Pipe0")->Angles().z, 180);
}

// One seed may happen to leave the pipe at 0, so it is enough that some seed turns it. The twin,
// by contrast, must stay at 0 for every seed.
TEST(Pipes, TheStartingTurnsAtRandomAreThePipesAlone) {
  bool turned = false;
  for (const uint64_t seed : {1, 2, 3, 4, 5}) {
    Player player = Player::InYaml(R"(
- use: kit/camera
- {name: Twin}
- {name: Pipe, BoxCollider: {}}
- {name: Pipes, TqPipe: {randomizeRotation: true, pipes: [{pipe: Pipe, minipanelPipe: Twin, isConnectedToEntrance: true}]}}
)",
                                   {.seed = seed, .bare = true});
    player.Step(2);
    turned = turned || FindObject("Pipe")->Angles().z != 0;
    EXPECT_EQ(FindObject("Twin")->Angles().z, 0) << seed;
  }
  EXPECT_TRUE(turned);
}

}  // namespace
}  // namespace game
