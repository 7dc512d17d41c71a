#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "minigames/scenes/machine/tq_machine_minigame.h"
#include "minigames/scenes/machine/tq_scale_weight.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

Ref<TqMachineMinigame> ThePanel() { return Find<TqMachineMinigame>("Minigame"); }

void Open(Player& player, const std::string& picture) {
  Begin(player);
  player.Screenshot(picture);
}

/// Each move is over before the next.
void TapInTurn(Player& player, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    player.Tap(name);
    player.Wait(0.7f);
  }
}

/// What the scale's display reads.
int ShownWeight() {
  int number = 0;
  for (const Ref<Object>& place : FindObject("Body/Display")->Children()) {
    int digit = 0;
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
  TapInTurn(player, {"Handle1", "Handle0", "Handle2", "Handle3", "Valve1"});
  EXPECT_EQ(handle->LocalPosition(), Vec3(0, -0.7f, 0));
  EXPECT_FALSE(TheMinigame()->Finished());
  TapInTurn(player, {"Handle1"});
  EXPECT_EQ(handle->LocalPosition(), rest);
  player.WaitUntil(MinigameWon);
}

TEST(BoilerLevers, AGlidingHandleAndAStrangerAreRefused) {
  Player player = Player::In("boiler_levers");
  const Ref<Object> handle = FindObject("Handle0");
  ThePanel()->ChangeStateHandle(handle);
  ThePanel()->ChangeStateHandle(handle);
  ThePanel()->ChangeStateValve(handle);
  EXPECT_TRUE(Logged("TQ: Invalid position Handle0"));
  EXPECT_TRUE(Logged("TQ: Assign valid valve object in event trigger"));
  player.Wait(0.5f);
  EXPECT_EQ(handle->LocalPosition(), Vec3(0, -0.7f, 0));
}

TEST(BoilerLevers, HandlesCanJumpAndAreLockedApartFromTheValves) {
  Player player = Player::In("boiler_levers");
  Begin(player);
  ThePanel()->fadeHandles = false;
  player.Tap("Handle1");
  EXPECT_EQ(FindObject("Handle1")->LocalPosition(), Vec3(0, -0.7f, 0));
  player.Wait(0.7f);
  ThePanel()->EnableValves(false);
  EXPECT_TRUE(player.CanTap("Handle0") && !player.CanTap("Valve1"));
}

TEST(MachinePanel, IsHintedAtOnlyOnce) {
  Player player = Player::InYaml(R"(
- use: kit/minigame
  Minigame: {showDescription: false}
  HintList: {HintObjects: [{obj: Panel, onHint: {on: Panel, call: AnimationEditor.Log, with: pointed at}}]}
- {name: Panel, SpriteRenderer: {sprite: shapes/gear}, BoxCollider: {}, AnimationEditor: {}, TqMachineMinigame: {isMain: false}}
)");
  for (int hint = 0; hint < 2; ++hint) {
    player.Tap("HintButton");
    player.Wait(8);
  }
  EXPECT_EQ(TimesLogged("pointed at"), 1);
}

TEST(MissingGears, TheLastGearFreesTheButton) {
  Player player = Player::In("missing_gears");
  Open(player, "missing_gears");
  TapInTurn(player, {"Loose0", "Loose2"});
  EXPECT_FALSE(player.CanTap("Starter"));
  TapInTurn(player, {"Loose1", "Starter"});
  player.WaitUntil(MinigameWon);
}

TEST(ClockDials, ARightDialLocksAndLeavesTheHints) {
  Player player = Player::In("clock_dials");
  Open(player, "clock_dials");
  EXPECT_TRUE(HintList::GetList()->InList(FindObject("Dial0")));
  TapInTurn(player, {"Dial0", "Dial0", "Dial0", "Dial0"});
  EXPECT_EQ(FindObject("Dial0/Needle")->Angles().z, 300);
  EXPECT_FALSE(player.CanTap("Dial0"));
  EXPECT_FALSE(HintList::GetList()->InList(FindObject("Dial0")));

  ThePanel()->lockOnCorrectNumber = false;
  TapInTurn(player, {"Dial1", "Dial1", "Dial1", "Dial1"});
  EXPECT_TRUE(HintList::GetList()->InList(FindObject("Dial1")));
  for (int i = 0; i < 11; ++i) TapInTurn(player, {"Dial1"});
  for (int i = 0; i < 5; ++i) TapInTurn(player, {"Dial2"});
  player.WaitUntil(MinigameWon);
}

TEST(GearScale, AWrongSetGoesBackAndTheRightOneWins) {
  Player player = Player::In("gear_scale");
  Begin(player);
  const Vec3 rest = FindObject("Gear20")->Position();
  TapInTurn(player, {"Gear20", "Gear7"});
  player.Screenshot("gear_scale");
  EXPECT_EQ(ShownWeight(), 27);
  EXPECT_TRUE(IsShown("Socket1/Lamp"));
  TapInTurn(player, {"Gear11"});
  player.Wait(0.7f);
  EXPECT_EQ(ShownWeight(), 0);
  EXPECT_FALSE(IsShown("Socket0/Lamp"));
  EXPECT_TRUE(Near(FindObject("Gear20")->Position(), rest));
  EXPECT_FALSE(TheMinigame()->isReset);

  TapInTurn(player, {"Gear2", "Reset"});
  EXPECT_TRUE(TheMinigame()->isReset);
  TapInTurn(player, {"Gear16", "Gear7", "Gear11"});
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
  for (const char* gear : {"Gear0", "Gear1"}) ThePanel()->PutGearOnScale(FindObject(gear));
  player.Wait(0.5f);
  EXPECT_TRUE(IsShown("Prize"));
}

TEST(BakerScale, OnlyTheExactWeightWins) {
  Player player = Player::In("baker_scale");
  Open(player, "baker_scale");
  TapInTurn(player, {"Milk", "Butter", "Apple", "Honey"});
  EXPECT_EQ(ShownWeight(), 37);
  TapInTurn(player, {"Reset"});
  EXPECT_TRUE(TheMinigame()->isReset);
  EXPECT_FALSE(TheMinigame()->Finished());
  TapInTurn(player, {"Apple", "Honey", "Butter"});
  player.WaitUntil(MinigameWon);
}

TEST(BakerScale, ALoadOnItsWayBackCannotBePutOn) {
  Player player = Player::In("baker_scale");
  Begin(player);
  auto& segments = Find<BezierCurveTransformAnimation>("EggSpot")->segments;
  segments.resize(3, segments.front());
  player.Tap("Egg");
  player.Wait(2);
  TapInTurn(player, {"Reset"});
  Find<TqScaleWeight>("Scale")->PutObjectOnScale(FindObject("Egg"));
  player.Wait(3);
  EXPECT_EQ(ShownWeight(), 0);
  EXPECT_FALSE(IsShown("Socket0/Lamp"));
}

TEST(SoupScale, OnlyTheRightObjectsWin) {
  Player player = Player::In("soup_scale");
  Open(player, "soup_scale");
  TapInTurn(player, {"Carrot", "Corn", "Onion"});
  player.Wait(0.7f);
  EXPECT_EQ(ShownWeight(), 0);
  TapInTurn(player, {"Onion", "Carrot", "Potato"});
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
  EXPECT_EQ(ShownWeight(), 0);
  player.Wait(0.7f);
  scale->PutObjectOnScale(FindObject("Onion"));
  player.Wait(0.7f);
  EXPECT_EQ(ShownWeight(), 250);
}

TEST(LightBeams, TheChainFollowsTheSource) {
  Player player = Player::In("light_beams");
  Begin(player);
  TapInTurn(player, {"Upper", "Upper", "Middle", "Lamp"});
  EXPECT_FALSE(IsShown("Upper/Ray/Beam"));
  TapInTurn(player, {"Lamp"});
  EXPECT_TRUE(IsShown("Lower/Ray/Beam"));
  player.Screenshot("light_beams");

  TapInTurn(player, {"Middle"});
  EXPECT_TRUE(IsShown("Upper/Ray/Beam"));
  EXPECT_FALSE(IsShown("Lower/Ray/Beam"));
  TapInTurn(player, {"Middle", "Lamp"});
  EXPECT_FALSE(IsShown("Upper/Ray/Beam"));
  EXPECT_FALSE(IsShown("Lower/Ray/Beam"));

  TapInTurn(player, {"Lower", "Lower", "Lamp", "Lamp"});
  EXPECT_FALSE(TheMinigame()->Finished());
  TapInTurn(player, {"Lamp"});
  EXPECT_TRUE(IsShown("Star/Shine"));
  player.WaitUntil(MinigameWon);
}

}  // namespace
}  // namespace game
