/*
 * Tests puzzles made of machine parts: levers, gears, dials, scales and light beams. Most tests
 * tap through a scene with a wait after each tap, because a part that is still moving refuses a
 * new command. Others call the puzzle component directly to reach a state that a tap could not, or
 * build a small YAML scene around one setting. Results are read from what the scene shows, such as
 * positions, angles, lamps and the scale's digits, and from the log and the hint list.
 */
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "minigames/scenes/machine/tq_machine_minigame.h"
#include "minigames/scenes/machine/tq_scale_weight.h"
#include "story/audio/tq_sound.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

// Looks the component up at each call, so it serves whichever scene is loaded at the time.
Ref<TqMachineMinigame> ThePanel() { return Find<TqMachineMinigame>("Minigame"); }

void Open(Player& player, const std::string& picture) {
  Begin(player);
  player.Screenshot(picture);
}

/// Long enough for any move of these machines to be over.
constexpr float kMoveSeconds = 0.7f;

/// What the scale's display reads.
int ShownWeight() {
  // Reads the places in child order as decimal digits, so 0, 2, 7 gives 27.
  int number = 0;
  for (const Ref<Object>& place : FindObject("Body/Display")->Children()) {
    int digit = 0;
    // Counts up until the sprites match, so each place on the display must hold one of the sprites
    // under Digits.
    while (Find<SpriteRenderer>(fmt::format("Digits/Digit{}", digit))->sprite != place->Get<SpriteRenderer>()->sprite)
      ++digit;
    number = number * 10 + digit;
  }
  return number;
}

TEST(BoilerLevers, SwitchesGoBackAndForthAndThePlanWins) {
  Player player = Player::In("boiler_levers");
  Open(player, "boiler_levers");
  const Ref<Object> handle = FindObject("Handle1");
  const Vec3 rest = handle->LocalPosition();
  // Handle1 is moved as well although the plan wants it at rest, which keeps the game open until
  // it is switched back.
  TapEach(player, {"Handle1", "Handle0", "Handle2", "Handle3", "Valve1"}, kMoveSeconds);
  EXPECT_EQ(handle->LocalPosition(), Vec3(0, -0.7f, 0));
  EXPECT_FALSE(TheMinigame()->Finished());
  TapEach(player, {"Handle1"}, kMoveSeconds);
  EXPECT_EQ(handle->LocalPosition(), rest);
  player.WaitUntil(MinigameWon);
}

TEST(BoilerLevers, AGlidingHandleAndAStrangerAreRefused) {
  Player player = Player::In("boiler_levers");
  const Ref<Object> handle = FindObject("Handle0");
  ThePanel()->ChangeStateHandle(handle);
  // Comes while the first glide is still running, so it is refused with a log line and the handle
  // ends where the first call sent it.
  ThePanel()->ChangeStateHandle(handle);
  // A handle is unknown among the valves, so this call reports an error and changes nothing.
  ThePanel()->ChangeStateValve(handle);
  EXPECT_TRUE(Logged("TQ: Invalid position Handle0"));
  EXPECT_TRUE(Logged("TQ: Assign valid valve object in event trigger"));
  player.Wait(0.5f);
  EXPECT_EQ(handle->LocalPosition(), Vec3(0, -0.7f, 0));
}

TEST(BoilerLevers, HandlesCanJumpAndAreLockedApartFromTheValves) {
  Player player = Player::In("boiler_levers");
  Begin(player);
  // Without the fade the handle must be in place as soon as the tap is done, which is why no wait
  // stands before the next check.
  ThePanel()->fadeHandles = false;
  player.Tap("Handle1");
  EXPECT_EQ(FindObject("Handle1")->LocalPosition(), Vec3(0, -0.7f, 0));
  player.Wait(0.7f);
  ThePanel()->EnableValves(false);
  // Locking the valves must leave the handles open to taps.
  EXPECT_TRUE(player.CanTap("Handle0") && !player.CanTap("Valve1"));
}

TEST(MachinePanel, IsHintedAtOnlyOnce) {
  Player player = Player::InYaml(R"(
- use: kit/minigame
  Minigame: {showDescription: false}
  HintList: {HintObjects: [{obj: Panel, onHint: {on: Panel, call: AnimationEditor.Log, with: pointed at}}]}
- {name: Panel, SpriteRenderer: {sprite: shapes/gear}, BoxCollider: {}, AnimationEditor: {}, TqMachineMinigame: {isMain: false}}
)");
  // The second press comes after the first hint has had 8 seconds to run, and it must not point at
  // the panel again.
  for (int hint = 0; hint < 2; ++hint) {
    player.Tap("HintButton");
    player.Wait(8);
  }
  EXPECT_EQ(TimesLogged("pointed at"), 1);
}

TEST(MissingGears, TheLastGearFreesTheButton) {
  Player player = Player::In("missing_gears");
  Open(player, "missing_gears");
  TapEach(player, {"Loose0", "Loose2"}, kMoveSeconds);
  // Two of the three gears are in, so the button must still be shut.
  EXPECT_FALSE(player.CanTap("Starter"));
  TapEach(player, {"Loose1", "Starter"}, kMoveSeconds);
  player.WaitUntil(MinigameWon);
}

TEST(ClockDials, ARightDialLocksAndLeavesTheHints) {
  Player player = Player::In("clock_dials");
  Open(player, "clock_dials");
  EXPECT_TRUE(HintList::GetList()->InList(FindObject("Dial0")));
  TapEach(player, {"Dial0", "Dial0", "Dial0", "Dial0"}, kMoveSeconds);
  // A number is 30 degrees clockwise, so 300 stands for 2, which is 360 - 2 * 30.
  EXPECT_EQ(FindObject("Dial0/Needle")->Angles().z, 300);
  EXPECT_FALSE(player.CanTap("Dial0"));
  EXPECT_FALSE(HintList::GetList()->InList(FindObject("Dial0")));

  // With the lock off, a dial can be turned past its right number and must then be hinted at
  // again.
  ThePanel()->lockOnCorrectNumber = false;
  // The right number comes at the third tap, so the fourth leaves it behind.
  TapEach(player, {"Dial1", "Dial1", "Dial1", "Dial1"}, kMoveSeconds);
  EXPECT_TRUE(HintList::GetList()->InList(FindObject("Dial1")));
  // Eleven more taps make fifteen, which is one full round of twelve plus the three that Dial1
  // needs.
  for (int i = 0; i < 11; ++i) TapEach(player, {"Dial1"}, kMoveSeconds);
  for (int i = 0; i < 5; ++i) TapEach(player, {"Dial2"}, kMoveSeconds);
  player.WaitUntil(MinigameWon);
}

TEST(ClockDials, TheHintGoesByTheSceneNumberAndATurnWithoutATimeIsAtOnce) {
  Player player = Player::InYaml(R"(
- use: machines/panel
  TqMachineMinigame:
    machineMg: Machine03
    needles: [{needle: Dial/Needle, currentNumber: 12, correctNumber: 0}, {needle: Other/Needle, currentNumber: 3, correctNumber: 5}, {needle: Spare/Needle, correctNumber: 5}]
- {name: $it, each: [Dial, Other, Spare], step: [3, 0], BoxCollider: {size: [2, 2]}, children: [{name: Needle}]}
)");
  Begin(player);
  // The comparison uses the number as the scene wrote it, so 12 does not match 0 although both
  // point straight up.
  EXPECT_TRUE(HintList::GetList()->InList(FindObject("Dial"))) << "twelve is not yet wrapped to 0";
  EXPECT_EQ(FindObject("Dial/Needle")->Angles().z, 0);
  player.Tap("Other");
  // The tap takes the dial from 3 to 4, and 360 - 4 * 30 is 240.
  EXPECT_EQ(FindObject("Other/Needle")->Angles().z, 240) << "turned in the tap's own frame";
  player.Wait(0.1f);
  // This second tap reaches 5, the right number, and takes the dial off the hint list. The third
  // goes on to 6 and puts it back.
  player.Tap("Other");
  player.Wait(0.1f);
  EXPECT_FALSE(HintList::GetList()->InList(FindObject("Other")));
  player.Tap("Other");
  player.Wait(0.1f);
  EXPECT_TRUE(HintList::GetList()->InList(FindObject("Other"))) << "it has left its number";
  player.Tap("Dial");
  player.Wait(0.1f);
  EXPECT_TRUE(HintList::GetList()->InList(FindObject("Dial"))) << "listed once, from the start on";
  // One entry for each dial shows that leaving and returning made no duplicates.
  EXPECT_EQ(Count(HintList::GetList()->HintObjects), 3);
}

TEST(ClockDials, ADialThatStartsBelowNoughtIsNotYetOnElevenAndGoesRoundToIt) {
  Player player = Player::InYaml(R"(
- use: machines/panel
  TqMachineMinigame:
    machineMg: Machine03
    needles: [{needle: Dial/Needle, currentNumber: -1, correctNumber: 11}, {needle: Other/Needle, correctNumber: 1}]
- {name: $it, each: [Dial, Other], step: [3, 0], BoxCollider: {size: [2, 2]}, children: [{name: Needle}]}
)");
  Begin(player);
  // Minus one turns the needle by +30 degrees, the same angle as eleven, though the numbers
  // differ.
  EXPECT_EQ(FindObject("Dial/Needle")->Angles().z, 30) << "it points where eleven is";
  player.Tap("Other");
  player.Wait(0.1f);
  EXPECT_FALSE(TheMinigame()->Finished()) << "minus one is not eleven";
  // Steps from -1 to 0, so eleven more taps are needed to reach 11.
  player.Tap("Dial");
  player.Wait(0.1f);
  EXPECT_EQ(FindObject("Dial/Needle")->Angles().z, 0);
  // Checks before each tap, so a win at any number below 11 would fail here with that number.
  for (int number = 1; number <= 11; ++number) {
    EXPECT_FALSE(TheMinigame()->Finished()) << number;
    player.Tap("Dial");
    player.Wait(0.1f);
  }
  EXPECT_TRUE(TheMinigame()->Finished());
}

TEST(GearScale, AWrongSetGoesBackAndTheRightOneWins) {
  Player player = Player::In("gear_scale");
  Begin(player);
  const Vec3 rest = FindObject("Gear20")->Position();
  TapEach(player, {"Gear20", "Gear7"}, kMoveSeconds);
  player.Screenshot("gear_scale");
  // The names of the gears give their weights, here 20 + 7.
  EXPECT_EQ(ShownWeight(), 27);
  EXPECT_TRUE(IsShown("Socket1/Lamp"));
  // The third gear fills the scale and makes 38, while the winning set further down makes 34.
  TapEach(player, {"Gear11"}, kMoveSeconds);
  player.Wait(0.7f);
  EXPECT_EQ(ShownWeight(), 0);
  EXPECT_FALSE(IsShown("Socket0/Lamp"));
  EXPECT_TRUE(Near(FindObject("Gear20")->Position(), rest));
  // The gears went back on their own account, which must not count as a reset by the player.
  EXPECT_FALSE(TheMinigame()->isReset);

  TapEach(player, {"Gear2", "Reset"}, kMoveSeconds);
  EXPECT_TRUE(TheMinigame()->isReset);
  TapEach(player, {"Gear16", "Gear7", "Gear11"}, kMoveSeconds);
  player.WaitUntil(MinigameWon);
}

TEST(GearScale, AGearWithoutAPathLandsAtOnceAndComesBack) {
  Player player = Player::InYaml(R"(
- name: Minigame
  TqMachineMinigame:
    machineMg: Machine05
    scaleLampGlow: [Lamp*]
    correctScaleGears: [Gear0, Gear1]
    gears: [{repeat: 3, item: {gear: Gear$i, usingBezier: false, timeToPutOnScale: 0.2, originalPosition: [$i, 0]}}]
    onFinishEvents: [{on: Prize, call: SetActive, with: true}]
- {name: Gear, repeat: 3, SpriteRenderer: {sprite: shapes/gear}}
- {name: Lamp, repeat: 2, active: false}
- {name: Prize, active: false}
)",
                                 {.bare = true});
  player.Step();
  for (const char* gear : {"Gear0", "Gear2"}) ThePanel()->PutGearOnScale(FindObject(gear));
  player.Wait(0.5f);
  EXPECT_FALSE(IsShown("Prize"));
  // Gear0 is used a second time, so the wrong pair must have come off the scale first.
  for (const char* gear : {"Gear0", "Gear1"}) ThePanel()->PutGearOnScale(FindObject(gear));
  player.Wait(0.5f);
  EXPECT_TRUE(IsShown("Prize"));
}

TEST(MachinePanel, ASoundThatTheScenePlacedIsTheOneThatPlaysOnTheEffectsChannel) {
  for (const char* puzzle : {"TqMachineMinigame: {machineMg: Machine02}", "TqScaleWeight: {}", "TqAnubis: {}"}) {
    Player player =
        Player::InYaml(fmt::format("- {{name: Puzzle, TqSound: {{audioType: MUSIC}}, {}}}", puzzle), {.bare = true});
    player.Step();
    const std::vector<Ref<TqSound>> sounds = FindObject("Puzzle")->GetAll<TqSound>();
    // The scene places one TqSound and the puzzle adds another. The check must stop the test on
    // failure, since the next line indexes the list.
    ASSERT_EQ(sounds.size(), 2u) << puzzle;
    // The first entry is the sound from the scene. It was written as MUSIC, so SFX shows that the
    // puzzle took it over and changed its channel.
    EXPECT_EQ(sounds[0]->audioType, AudioSourceType::SFX) << puzzle;
  }
}

TEST(GearScale, AGearThatGoesBackStraightWaitsForItsPathToStopAndThenTurnsItRound) {
  Player player = Player::InYaml(R"(
- name: Minigame
  TqMachineMinigame:
    machineMg: Machine05
    scaleLampGlow: [Lamp*]
    gears: [{gear: Gear, usingBezier: false, bezierAnim: Path, timeToPutOnScale: 0.2, originalPosition: [0, 0]}]
- {name: Gear, position: [1, 1], SpriteRenderer: {sprite: shapes/gear}}
- {name: Lamp, repeat: 2, active: false}
- name: Path
  BezierCurveTransformAnimation: {target: ./Kite, segments: [{startPoint: ./From, endPoint: ./To, duration: 2}]}
  children:
    - {name: Kite}
    - {name: From, BezierCurveTransformPathPoint: {}}
    - {name: To, position: [3, 0], BezierCurveTransformPathPoint: {}}
)",
                                 {.bare = true});
  player.Step();
  const auto path = Find<BezierCurveTransformAnimation>("Path");
  // Reads the start point afresh at each call, because the path swaps its ends when it is turned
  // round.
  const auto startsAt = [&] { return path->segments.at(0).startPoint->Owner().Name(); };
  ThePanel()->PutGearOnScale(FindObject("Gear"));
  player.Step();
  // The gear moves without the path here, so the path is started by hand to have it running when
  // the gear is sent back.
  path->Play();
  ThePanel()->ResetGearsOnScale();
  // The gear needs 0.2 seconds to get home and the path needs 2, so at this moment the gear has
  // arrived and the path has not.
  player.Wait(1);
  EXPECT_TRUE(Near(FindObject("Gear")->Position(), Vec3(0)));
  EXPECT_EQ(startsAt(), "From") << "the path still runs";
  // Takes the total to 2.5 seconds, past the end of the path, so the turn must have happened.
  player.Wait(1.5f);
  EXPECT_EQ(startsAt(), "To");
}

TEST(BakerScale, OnlyTheExactWeightWins) {
  Player player = Player::In("baker_scale");
  Open(player, "baker_scale");
  TapEach(player, {"Milk", "Butter", "Apple", "Honey"}, kMoveSeconds);
  EXPECT_EQ(ShownWeight(), 37);
  TapEach(player, {"Reset"}, kMoveSeconds);
  EXPECT_TRUE(TheMinigame()->isReset);
  EXPECT_FALSE(TheMinigame()->Finished());
  // The same load without the milk is the right one, and its order on the scale differs from the
  // first try.
  TapEach(player, {"Apple", "Honey", "Butter"}, kMoveSeconds);
  player.WaitUntil(MinigameWon);
}

TEST(BakerScale, ALoadOnItsWayBackCannotBePutOn) {
  Player player = Player::In("baker_scale");
  Begin(player);
  auto& segments = Find<BezierCurveTransformAnimation>("EggSpot")->segments;
  // Makes the path three segments long, so that the egg is still on its way back after the short
  // wait that follows the reset.
  segments.resize(3, segments.front());
  player.Tap("Egg");
  player.Wait(2);
  TapEach(player, {"Reset"}, kMoveSeconds);
  // Calls the scale directly while the egg is moving. The call must be refused, or the weight and
  // the lamp would show it below.
  Find<TqScaleWeight>("Scale")->PutObjectOnScale(FindObject("Egg"));
  player.Wait(3);
  EXPECT_EQ(ShownWeight(), 0);
  EXPECT_FALSE(IsShown("Socket0/Lamp"));
}

TEST(SoupScale, OnlyTheRightObjectsWin) {
  Player player = Player::In("soup_scale");
  Open(player, "soup_scale");
  TapEach(player, {"Carrot", "Corn", "Onion"}, kMoveSeconds);
  player.Wait(0.7f);
  EXPECT_EQ(ShownWeight(), 0);
  // Potato takes the place of Corn, and this set wins.
  TapEach(player, {"Onion", "Carrot", "Potato"}, kMoveSeconds);
  player.WaitUntil(MinigameWon);
}

TEST(SoupScale, WithACapacityTheTapThatFillsItFinishes) {
  Player player = Player::In("soup_scale");
  Begin(player);
  const Ref<TqScaleWeight> scale = Find<TqScaleWeight>("Scale");
  scale->checkIfMaxAmount = true;
  scale->maxAmountOfObjects = 1;
  player.Tap("Corn");
  player.WaitUntil([] { return TheMinigame()->Finished(); });
  // The game is finished by the tap itself, before the corn has landed and changed the display.
  EXPECT_EQ(ShownWeight(), 0);
  player.Wait(0.7f);
  scale->PutObjectOnScale(FindObject("Onion"));
  player.Wait(0.7f);
  EXPECT_EQ(ShownWeight(), 250);
}

TEST(LightBeams, TheChainFollowsTheSource) {
  Player player = Player::In("light_beams");
  Begin(player);
  TapEach(player, {"Upper", "Upper", "Middle", "Lamp"}, kMoveSeconds);
  EXPECT_FALSE(IsShown("Upper/Ray/Beam"));
  TapEach(player, {"Lamp"}, kMoveSeconds);
  EXPECT_TRUE(IsShown("Lower/Ray/Beam"));
  player.Screenshot("light_beams");

  // Turning the middle mirror sends the beam to Upper and must put out Lower, which it lit before.
  TapEach(player, {"Middle"}, kMoveSeconds);
  EXPECT_TRUE(IsShown("Upper/Ray/Beam"));
  EXPECT_FALSE(IsShown("Lower/Ray/Beam"));
  // Middle is turned once more and the lamp then turns away from the chain, so both later beams
  // must go dark.
  TapEach(player, {"Middle", "Lamp"}, kMoveSeconds);
  EXPECT_FALSE(IsShown("Upper/Ray/Beam"));
  EXPECT_FALSE(IsShown("Lower/Ray/Beam"));

  TapEach(player, {"Lower", "Lower", "Lamp", "Lamp"}, kMoveSeconds);
  EXPECT_FALSE(TheMinigame()->Finished());
  // This is the lamp's sixth turn, four after the second, so it points into the chain again.
  TapEach(player, {"Lamp"}, kMoveSeconds);
  EXPECT_TRUE(IsShown("Star/Shine"));
  player.WaitUntil(MinigameWon);
}

}  // namespace
}  // namespace game
