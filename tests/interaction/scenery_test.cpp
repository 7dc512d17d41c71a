// Morphs, wavers, small tap components and the time manager.
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "interaction/effects/waver.h"
#include "interaction/hidden_objects/time_manager.h"
#include "room.h"

namespace game {
namespace {

using namespace support;

TEST(Morph, ItIsCaughtOnlyInItsFirstLookAndThenStays) {
  // With "images" the thing changes its own picture; with "objects" it fades out in favour of
  // Second. morphType closes the YAML so that the kind can simply be appended.
  for (const std::string kind : {"images", "objects"}) {
    SCOPED_TRACE(kind);
    Player player = InRoom(R"(
  - {name: Sign, active: false}
  - {use: kit/thing, name: Second, position: [2, 0]}
  - use: kit/thing
    name: First
    Morph:
      image: emoji/🔑
      morphImage: emoji/🍃
      morphingObject: Second
      morphDuration: 2
      onClickEvent: {on: Sign, call: SetActive, with: true}
      morphType: )" + kind);
    // Not being tappable is the sign that the first look is over. The wait of a second then lets
    // the change finish before the picture is judged.
    player.WaitUntil([&] { return !player.CanTap("First"); }, 2.1f);
    player.Wait(1);
    const auto picture = Find<SpriteRenderer>("First");
    EXPECT_TRUE(kind == "images" ? picture->sprite->Name() == "🍃" : picture->Alpha() == 0);

    player.WaitFor("First", 1.5f);
    player.Wait(0.6f);
    player.Tap("First");
    // This is longer than morphDuration, so a thing that went on morphing after its catch would
    // have had time to leave its first look.
    player.Wait(2.5f);
    EXPECT_TRUE(IsShown("Sign") && player.CanTap("First") && picture->Alpha() == 1);
    // Catching the thing in "objects" mode also puts away the object it turns into, while in
    // "images" mode Second is a bystander and stays.
    EXPECT_EQ(IsShown("Second"), kind == "images");
  }
}

TEST(Waver, ItGoesThereAndBackAndCalmsDownAfterAPush) {
  Player player = InRoom(R"(
  - use: kit/thing
    name: Leaf
    Waver: {playOnStart: false, rotate: true, angleOffset: 20, scaleX: true, scale: 2, positionY: true, positionOffset: 3, alpha: true})");
  const auto waver = Find<Waver>("Leaf");
  const Object& leaf = waver->Owner();
  // `after` counts from the previous check, not from Play. The angle is divided by angleOffset, so
  // 1 means 20 degrees to one side and -1 the same to the other. DeltaAngle keeps the sign, which
  // a plain angle of 340 would lose.
  const auto expectPose = [&](float after, Vec4 wanted) {
    player.Wait(after);
    const Vec4 pose(DeltaAngle(0, leaf.Angles().z) / 20, leaf.LocalScale().x, leaf.Position().y,
                    leaf.Get<SpriteRenderer>()->Alpha());
    EXPECT_TRUE(Near(pose, wanted, 0.05f)) << pose.x << " " << pose.y << " " << pose.z << " " << pose.w;
  };
  waver->Play();
  // One second leads to the far end of each motion. A second later scale, height and alpha are
  // back at rest, but the rotation has swung through to the opposite side.
  expectPose(1, {1, 2, 3, 0.5});
  expectPose(1, {-1, 1, 0, 1});
  EXPECT_EQ(leaf.LocalScale().y, 1);

  player.Wait(0.5f);
  // The push comes halfway through a swing and the other motions keep their beat. The angle peaks
  // at 60, then 40, then 20 degrees: the excess of 40 over the usual 20 is shed in two equal
  // parts, which gives 3, -2 and 1.
  waver->UpdateRotate(60, 1, 2);
  expectPose(0.5f, {3, 2, 3, 0.5});
  expectPose(1, {-2, 1, 0, 1});
  expectPose(1, {1, 2, 3, 0.5});
  waver->Stop();
  expectPose(0.5f, {1, 2, 3, 0.5});
}

TEST(Waver, PlayedAgainItAddsLoopsThatAStopLeavesRunning) {
  Player player = InRoom(R"(
  - {use: kit/thing, name: Buoy, Waver: {playOnStart: false, positionY: true, positionOffset: [0, 3]}})");
  const auto waver = Find<Waver>("Buoy");
  waver->Play();
  player.Wait(0.5f);
  // The second Play starts new loops beside the running ones, and Stop then ends the newer ones
  // alone.
  waver->Play();
  waver->Stop();
  const float stopped = waver->Owner().Position().y;
  player.Wait(0.3f);
  EXPECT_GT(waver->Owner().Position().y, stopped + 0.3f) << "the first loops go on";
  waver->Stop();
  const float stoppedAgain = waver->Owner().Position().y;
  // The first loops rise for one second and fall for the next. They are 0.8 seconds old at the
  // second Stop and 1.5 after this wait, so the height must have dropped.
  player.Wait(0.7f);
  EXPECT_LT(waver->Owner().Position().y, stoppedAgain - 0.5f) << "a second stop has nothing left to end";
}

TEST(Waver, OnlyTheSpriteFadesOnAndATextBesideItTakesTheSpritesColourOnce) {
  Player player = InRoom(R"(
  - use: kit/thing
    name: Sign
    SpriteRenderer: {color: "#ff8000"}
    WorldText: {text: Inn, color: "#3355ff"}
    Waver: {alpha: true}
  - {name: Note, WorldText: {text: Shut, color: "#3355ff"}, Waver: {alpha: true}})");
  const auto text = Find<WorldText>("Sign"), alone = Find<WorldText>("Note");
  const auto sprite = Find<SpriteRenderer>("Sign");
  // The fade has begun by now.
  const Color rest = sprite->color.WithAlpha(1), own = alone->color;
  const auto near = [](Color a, Color b) { return Near(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a), 0.05f); };
  player.Wait(1);
  EXPECT_TRUE(near(sprite->color, rest.WithAlpha(0.5f)));
  // The sprite is at half alpha at this moment while the text is at full. The text has also left
  // its own blue for the sprite's colour.
  EXPECT_TRUE(near(text->color, rest)) << "its fade there and its fade back ran together";
  player.Wait(1.5f);
  EXPECT_EQ(text->color, rest);
  EXPECT_LT(sprite->color.a, 0.9f) << "the sprite's fade loops";
  // Note has no sprite to take a colour from, so its text is left alone.
  EXPECT_EQ(alone->color, own);
}

TEST(Taps, ObjectsAreSwitchedOrPlayTheirClips) {
  // Animated has a ClipPlayer, so the disableObject clip is played on it in place of switching it
  // off. That clip brings x from 0 to 5 within 0.1 seconds, and Plain, without a player, is simply
  // hidden.
  Player player = InRoom(R"(
  - {name: Plain}
  - {name: Hidden, active: false}
  - {name: Animated, ClipPlayer: {}}
  - use: kit/thing
    name: Switch
    OnTapEvent:
      objToDisable: [Plain, Animated]
      objToEnable: [Hidden]
      disableObject: {tracks: [{set: LocalPosition.x, keys: {0: 0, 0.1: 5}}]})");
  TapSoon(player, "Switch");
  EXPECT_TRUE(!IsShown("Plain") && IsShown("Hidden"));
  EXPECT_EQ(FindObject("Animated")->Position().x, 5);
}

TEST(Taps, AVideoHidesTheSceneForItsDuration) {
  Player player = InRoom(R"(
  - {name: Scenery}
  - {name: Film, active: false}
  - use: kit/thing
    name: Projector
    ItemSpecialBehaviour: {playVideo: true, video: Film, videoDuration: 1, videoObjectsToDisable: [Scenery]}
    children: [{name: Aftermath, repeat: 3, active: false}])");
  TapSoon(player, "Projector");
  EXPECT_TRUE(IsShown("Film") && !IsShown("Scenery") && !IsShown("Aftermath0"));
  player.Wait(1);
  // When the film ends, Scenery returns. The second child has come on and the third has not.
  EXPECT_TRUE(!IsShown("Film") && IsShown("Scenery") && IsShown("Aftermath1") && !IsShown("Aftermath2"));
}

TEST(Taps, AVideoGoesOffAfterTheChildrenComeOn) {
  // Film is itself a child of Projector, so switching the children on would show it again. It has
  // to be switched off after them to end up hidden.
  Player player = InRoom(R"(
  - use: kit/thing
    name: Projector
    ItemSpecialBehaviour: {playVideo: true, video: ./Film, videoDuration: 1}
    children: [{name: Film, active: false}, {name: Aftermath, active: false}])");
  TapSoon(player, "Projector");
  EXPECT_TRUE(IsShown("Film"));
  player.Wait(1);
  EXPECT_TRUE(!IsShown("Film") && IsShown("Aftermath"));
}

TEST(SearchFinish, ItsAnimationPlaysOutAndIsRemoved) {
  Player player = InRoom(R"(
  - {name: Vase, ClipPlayer: {clip: clips/wobble}}
  - name: Search
    BoxCollider: {size: 1}
    HoBehaviourMobile: {playAnimation: true, finishAnimation: Vase}
    EventTrigger: {pointerDown: {call: HoBehaviourMobile.PlayFinish}})");
  // The reference is taken while the vase exists and turns false once the object is destroyed,
  // which the last check relies on.
  const Ref<Object> vase = FindObject("Vase");
  TapSoon(player, "Search");
  player.Step(3);
  ASSERT_TRUE(vase);
  EXPECT_NE(vase->LocalAngles().z, 0);
  player.Wait(0.6f);
  EXPECT_FALSE(vase);
}

TEST(TimeManager, ThreeFindsCountOnlyWithinThreeSeconds) {
  Player player = Player::In("workshop_HO");
  Begin(player);
  const auto timer = TimeManager::Instance();
  timer->StartTimer(2.5f);
  // With a 2.5 second countdown the finds fall at 0, 1 and 3.2 seconds, and the countdown is over
  // before the third. Bolt2 comes more than 3 seconds after Bolt0, so that trio fails. Bolt3 at
  // 3.5 is 2.5 seconds after Bolt1 and completes one.
  for (int i = 0; const float pause : {1.f, 2.2f, 0.3f}) {
    EXPECT_EQ(timer->countdownFinished, i == 2);
    player.Tap(fmt::format("Bolt{}", i++));
    player.Wait(pause);
  }
  EXPECT_FALSE(timer->finished);
  player.Tap("Bolt3");
  EXPECT_TRUE(timer->finished);
}

TEST(TimeManager, ACountdownStartedTwiceRunsTwiceAsFast) {
  Player player = Player::In("workshop_HO");
  Begin(player);
  const auto timer = TimeManager::Instance();
  timer->StartTimer(4);
  timer->StartTimer1();
  player.Wait(0.5f);
  // The new start sets the time to 4 again but leaves the first countdown running, so two of them
  // now use it up. It lasts 2 seconds from here: not over after 1.9, over after 2.1.
  timer->StartTimer(4);
  timer->StartTimer1();
  player.Wait(1.9f);
  EXPECT_FALSE(timer->countdownFinished);
  player.Wait(0.2f);
  EXPECT_TRUE(timer->countdownFinished);

  // The first combo countdown has run out too, so a find takes it and leaves the third idle.
  timer->StartTimer2();
  timer->CallForFreeTimer();
  EXPECT_FALSE(timer->finished);
  timer->CallForFreeTimer();
  EXPECT_TRUE(timer->finished);
}

TEST(Waver, APushWithNoSwingsToCalmDownIsOverAfterOne) {
  // Zero and a negative count of one must behave alike. The push peaks at 60 degrees, which is 3,
  // and the next swing is back to the usual 20.
  for (const int swings : {0, -1}) {
    SCOPED_TRACE(swings);
    Player player = InRoom(R"(
  - {use: kit/thing, name: Leaf, Waver: {playOnStart: false, rotate: true, angleOffset: 20}})");
    const auto waver = Find<Waver>("Leaf");
    const auto expectSide = [&](float after, float wanted) {
      player.Wait(after);
      EXPECT_NEAR(DeltaAngle(0, waver->Owner().Angles().z) / 20, wanted, 0.05f);
    };
    waver->Play();
    // Swings end on whole seconds, so half a second more completes the one under way.
    player.Wait(2.5f);
    waver->UpdateRotate(60, 1, swings);
    expectSide(0.5f, 3);
    expectSide(1, -1);
    expectSide(1, 1);
  }
}

TEST(Waver, ANegativeSwingCountCalmsDownOverAsManySwings) {
  Player player = InRoom(R"(
  - {use: kit/thing, name: Leaf, Waver: {playOnStart: false, rotate: true, angleOffset: 20}})");
  const auto waver = Find<Waver>("Leaf");
  waver->Play();
  player.Wait(2.5f);
  waver->UpdateRotate(60, 1, -3);
  // The excess of 40 degrees is shed in three parts of 13.3: 60, 46.7, 33.3, then 20. Divided by
  // 20 and with alternating sides that gives 3, -7/3, 5/3 and -1, and the swing stays at 1
  // afterwards.
  for (const auto& [after, side] : {std::pair{0.5f, 3.f}, {1.f, -7 / 3.f}, {1.f, 5 / 3.f}, {1.f, -1.f}, {1.f, 1.f}}) {
    player.Wait(after);
    EXPECT_NEAR(DeltaAngle(0, waver->Owner().Angles().z) / 20, side, 0.05f);
  }
}

}  // namespace
}  // namespace game
