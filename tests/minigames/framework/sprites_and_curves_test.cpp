/*
 * Checks framework parts one at a time in bare scenes: fading sprites, sprite buttons, the
 * blocking of colliders, flights along curves, and the helpers that puzzles share for moving
 * tokens and giving hints. Each scene is a few lines of YAML with a camera added in front. The
 * tests then call the components directly, let time pass by waits or steps, and read positions,
 * alphas and colliders back. The curve tests share one fixture, and their expected numbers follow
 * from its points and durations.
 */
#include "engine/physics/collider.h"
#include "minigames/framework/block_all_input_controller.h"
#include "minigames/framework/chores/hint_stack.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"
#include "minigames/framework/curves/bezier_curve_transform_animation.h"
#include "minigames/framework/sprites/tq_sprite_button.h"
#include "minigames/framework/sprites/tq_sprite_fader.h"
#include "support/player.h"

namespace game {
namespace {

using namespace support;
using Flight = BezierCurveTransformAnimation;

Player Showing(const std::string& objects) { return Player::InYaml("  - use: kit/camera\n" + objects, {.bare = true}); }
float AlphaOf(const char* name) { return Find<SpriteRenderer>(name)->Alpha(); }

TEST(SpriteFaders, FadeEachSpriteFromItsOwnAlpha) {
  Player player = Showing(R"(
  - name: Ghost
    SpriteRenderer: {color: [1, 1, 1, 0.5]}
    TqSpriteFader: {fadeInDuration: 1, fadeOutDuration: 2, fadeInAlpha: 0.9, fadeWhenInactive: true}
    children: [{name: Chain, SpriteRenderer: {color: [1, 1, 1, 0.1]}}]
)");
  const Ref<TqSpriteFader> fader = Find<TqSpriteFader>("Ghost");
  fader->FadeIn(false);
  player.Wait(0.5f);
  // Halfway through the fade of 1 s each sprite is midway between its own start and 0.9: Ghost at
  // (0.5 + 0.9) / 2 = 0.7 and Chain at (0.1 + 0.9) / 2 = 0.5.
  EXPECT_NEAR(AlphaOf("Ghost"), 0.7f, 0.02f);
  EXPECT_NEAR(AlphaOf("Chain"), 0.5f, 0.02f);
  fader->SetSpriteAlpha(0.2f);
  player.Wait(1.1f);
  EXPECT_EQ(AlphaOf("Ghost"), 0.2f) << "lowering takes the time of a fade in";

  fader->fadeChildren = false;
  fader->FadeOut(false);
  // The fade out sets off from full alpha, not from the 0.2 the sprite had just before.
  EXPECT_GT(AlphaOf("Ghost"), 0.9f);
  fader->Owner().SetActive(false);
  fader->FadeIn(true);
  // Passing true ends at full alpha instead of the 0.9 of fadeInAlpha, and takes effect at once,
  // on an inactive object too as fadeWhenInactive is set. Chain keeps its 0.2 because fadeChildren
  // is off.
  EXPECT_EQ(AlphaOf("Ghost"), 1);
  EXPECT_EQ(AlphaOf("Chain"), 0.2f);
}

TEST(SpriteButtons, FireOnReleaseAnywhereUnlessSwitchedOff) {
  Player player = Showing(R"(
  - name: Knob
    SpriteRenderer: {}
    BoxCollider: {}
    TqSpriteChange: {}
    TqSpriteButton: {normalSprite: shapes/tile, pressedSprite: ui/round, fitColliderSize: true, useAdditive: true}
)");
  const Ref<TqSpriteButton> button = Find<TqSpriteButton>("Knob");
  int clicks = 0;
  button->onClick.AddListener(button, [&] { ++clicks; });
  // The release lies well away from the knob and still counts; this is the one click expected
  // below.
  player.Drag("Knob", Target::AtWorld({4, 0, 0}));
  player.Press("Knob");
  // With fitColliderSize the collider follows the sprite on show, here the pressed one.
  EXPECT_EQ(Find<BoxCollider>("Knob")->size, Vec2(0.8f));
  // Switched off between press and release, the button ignores the release, so it neither clicks
  // nor goes back to its normal sprite.
  button->SetInteractible(false);
  player.Release();
  player.Tap("Knob");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Find<SpriteRenderer>("Knob")->sprite, button->pressedSprite);
  EXPECT_FALSE(Find<SpriteRenderer>("Knob_additive")->Enabled());
}

TEST(InputBlockers, SpareTheirExceptionsAndRestoreWhatWas) {
  Player player = Showing(R"(
  - {name: Blocker, BlockAllInputController: {dontDisable: [Box0]}}
  - {name: Box, each: [true, true, false], step: [2, 0], BoxCollider: {enabled: $it}}
)");
  const Ref<BlockAllInputController> blocker = Find<BlockAllInputController>("Blocker");
  const auto reachable = [&] {
    return std::array{player.CanTap("Box0"), player.CanTap("Box1"), player.CanTap("Box2")};
  };
  blocker->CollidersState(false);
  EXPECT_EQ(reachable(), (std::array{true, false, false}));
  // Exceptions can change while input is blocked and act at once: Box1 opens and Box0 shuts.
  blocker->AddException(Find<Collider>("Box1"));
  blocker->RemoveException(Find<Collider>("Box0"));
  EXPECT_EQ(reachable(), (std::array{false, true, false}));
  blocker->CollidersState(true);
  // Box2 was off before the block, so lifting the block must not switch it on.
  EXPECT_EQ(reachable(), (std::array{true, true, false}));
}

// The points stand at x = 0, 4 and 8 with scales 1, 2 and 3, and the two segments join them in a
// row. Members are initialised in the order they are declared, so player must stay first: the
// lookups below it need its scene.
class CurveFlights : public testing::Test {
 protected:
  Player player = Showing(R"(
  - name: Bird
  - {name: Point, repeat: 3, step: [4, 0], scale: $(i + 1), BezierCurveTransformPathPoint: {startTangent: [0, 2, -1], endTangent: [0, 1, 1]}}
  - name: Path
    BezierCurveTransformAnimation:
      target: Bird
      segments: [{repeat: 2, item: {startPoint: Point$i, endPoint: Point$(i + 1), duration: 0.51}}]
)");
  Ref<Flight> flight = Find<Flight>("Path");
  Ref<Object> bird = FindObject("Bird");
};

TEST_F(CurveFlights, EndPauseOrGoRoundAsTheirModeSays) {
  using enum Flight::LoopMode;
  using enum Flight::Status;
  struct Case {
    Flight::LoopMode mode;
    Flight::Status status;
    int ends;
    float x;
  };
  // Default runs on to the last point at x = 8, and Discrete pauses after one segment at x = 4.
  // LoopAnimation is back at the start after one full round, while LoopSegment repeats the first
  // segment and so reports no end.
  for (const Case& c : {Case{Default, Stopped, 1, 8},
                        {Discrete, Paused, 0, 4},
                        {LoopAnimation, Running, 1, 0},
                        {LoopSegment, Running, 0, 0}}) {
    int ends = 0;
    // One flight serves all cases, and the listener from the last pass refers to a counter that is
    // gone by now, so it must be removed first.
    flight->onAnimationEndEvent.DisconnectAll();
    flight->onAnimationEndEvent.Connect(flight, [&] { ++ends; });
    flight->loopMode = c.mode;
    flight->StartSegment(0);
    // The count of steps matters, as the looping cases expect exactly 0. At 60 steps a second a
    // segment of 0.51 s needs 31 steps (30.6 rounded up), so 62 steps stop just as the second one
    // ends.
    player.Step(62);
    EXPECT_EQ(flight->GetStatus(), c.status);
    EXPECT_EQ(ends, c.ends);
    EXPECT_EQ(bird->Position().x, c.x);
  }
}

// The end tangent is the scene's, not the opposite of the start tangent.
TEST_F(CurveFlights, CanBeShownAtAMomentAndRunBackwards) {
  flight->pathMode = Flight::PathMode::Bezier;
  flight->Process(0.51f * 1.25f);
  // This is a quarter into the second segment, with cubic weights 27/64, 27/64, 9/64 and 1/64. So
  // x = 4 × 54/64 + 8 × 10/64 = 4.625, and y = 2 × 27/64 + 1 × 9/64 = 0.984375. Scale goes
  // linearly from 2 to 3, which gives 2.25.
  EXPECT_TRUE(Near(bird->Position(), {4.625f, 0.984375f, -0.28125f}, 1e-3f));
  EXPECT_NEAR(bird->LocalScale().x, 2.25f, 1e-3f);
  flight->ReverseSegments();
  // Reversed, the path ends at the first point, and a time far beyond its length stops there.
  flight->Process(99);
  EXPECT_EQ(bird->Position(), Vec3(0));
  EXPECT_EQ(flight->GetStatus(), Flight::Status::Paused);
}

TEST_F(CurveFlights, AOneOffLandsAndClearsItselfAway) {
  const Flight::RandomTangent upwards{.minMaxY = {1, 2}};
  bird->SetLocalAngles({0, 0, 30});
  const Ref<Flight> once = Flight::CreateRandomBezier(bird, {1, 0, 0}, {3, 0, 0}, upwards, upwards, 1);
  player.Wait(0.5f);
  // Both inner control points are raised by 1 to 2, and halfway the curve has 3/4 of that height,
  // so at least 0.75.
  EXPECT_GT(bird->Position().y, 0.7f);
  player.Wait(0.8f);
  // After 1.3 s the flight of 1 s is over, and the reference reads as empty because the flight has
  // removed itself.
  EXPECT_FALSE(once);
  EXPECT_EQ(bird->Position(), Vec3(3, 0, 0));
  EXPECT_EQ(bird->Angles(), Vec3(0));
}

TEST(PuzzleChores, FollowingTheHintsUndoesAnyScramble) {
  Player player = Showing("  - {name: Slot, repeat: 5, step: [1, 0], children: [{name: Token$i}]}");
  const Slots slots = {FindObject("Slot0"), FindObject("Slot1"), FindObject("Slot2"), FindObject("Slot3"),
                       FindObject("Slot4")};
  const std::vector<Slots> rings{{slots[0], slots[1], slots[2]}, {slots[1], slots[2], slots[3], slots[4]}};
  HintStack hints;
  const auto turn = [&](int ring) {
    CycleTokens(rings[ring]);
    // The slot is a key for the ring, turned back into the ring's index when the hints are
    // followed. The length tells how many turns make a full round: a ring of 3 is undone by 2 more
    // turns, a ring of 4 by 3.
    hints.Play(slots[ring], Count(rings[ring]));
  };
  for (int move = 0; move < 25; ++move) turn(RandomInt(0, 2));
  Arrangement scrambled;
  scrambled.Remember(slots);
  const Ref<Object> first = TokenIn(slots[0]);

  while (hints.Front()) turn(IndexOf(slots, hints.Front()));
  // Turning changes which slot holds a token; the tokens still need this time to reach their
  // slots' positions.
  Camera::Main()->StartRoutine(SettleTokens(slots, 0.2f));
  player.Wait(0.3f);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(FindObject(fmt::format("Token{}", i))->Position(), slots[i]->Position());
  scrambled.Restore();
  EXPECT_EQ(TokenIn(slots[0]), first);
}

TEST(PuzzleChores, NeedNeitherCameraControllerNorMinigame) {
  Player player = Showing("  - {name: Piece, rotation: 350}");
  // These three calls find neither a camera controller nor a minigame here and must return without
  // failing.
  BlockInput(true);
  MarkReset();
  FinishMinigame();
  const Ref<Camera> host = Camera::Main();
  const Ref<Object> piece = FindObject("Piece");
  std::vector<DelayedEvents> onCorrect(1);
  int reports = 0;
  onCorrect[0].eventTotrigger.AddListener(host, [&] { ++reports; });
  Correctness correctness;
  // A report comes with each change from wrong to correct, so at the second and the fifth value;
  // the repeated true adds none.
  for (const bool correct : {false, true, true, false, true}) correctness.Update(correct, *host, onCorrect, {});
  host->StartRoutine(TurnTo(piece, Rotation::AboutZ(80), 0.3f));
  // The way is 0.5 long, from sides of 0.3 and 0.4, so at speed 1 it takes 0.5 s and fits into the
  // wait.
  host->StartRoutine(GlideLocalAtSpeed(piece, {0.3f, 0.4f, 0}, 1));
  player.Wait(0.6f);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(piece->Angles().z, 80);
  EXPECT_EQ(piece->Position(), Vec3(0.3f, 0.4f, 0));
}

}  // namespace
}  // namespace game
