/*
 * Drives one character through a prepared scene and checks her position, rotation, animator state
 * and saved record. The fixture starts the player in that scene and finds Vessa, two markers and
 * her controller; the tests then call the controller and let time pass by steps or waits. Movement
 * runs over several frames, so results are checked after waiting, often for a line in the log.
 * That line is the third argument of WalkToMarker followed by her name, such as `FalseVessa`.
 */
#include "core/map/character_movement_controller.h"
#include "core/profile/profile_texts.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/animation/animator.h"
#include "engine/animation/walker.h"
#include "engine/render/camera.h"
#include "support/player.h"

namespace game {
namespace {

using support::Logged;
using support::Player;

class CharacterMovement : public testing::Test {
 protected:
  std::string State() const { return mover->animator->CurrentState()->name; }
  bool IsAt(const Ref<Object>& marker) const { return Near(vessa->Position(), marker->Position(), 1e-3f); }

  /// Which way her figure is drawn on the screen: 1 is right, -1 left.
  float Heading() const {
    // Projects the figure's position and a point one unit along its own x axis, then compares the
    // two on the screen. This measures what the camera shows, whatever the body's angle is.
    const Ref<Object> figure = vessa->FindChild("Figure");
    const Vec2 across =
        Camera::Main()->WorldToScreen(figure->ToWorld({1, 0, 0})) - Camera::Main()->WorldToScreen(figure->Position());
    return Normalized(across).x;
  }

  // Must stay the first member: members are initialized in order of declaration, and the lookups
  // below need the scene that this one opens.
  Player player = Player::In("characters", {.bare = true});
  Ref<Object> vessa = FindObject("Vessa"), west = FindObject("West"), east = FindObject("East");
  Ref<CharacterMovementController> mover = vessa->Get<CharacterMovementController>();
};

TEST_F(CharacterMovement, WalksRoundTheFountainAndStands) {
  mover->WalkToMarker(east, false, false, 1, false);
  player.WaitUntil([&] { return vessa->Position().x > 0; });
  // Halfway along she has to be well off the straight line, which shows that the path bends round
  // the obstacle.
  EXPECT_LT(vessa->Position().z, -1.1f);
  EXPECT_EQ(State(), "Walk");
  EXPECT_FALSE(Logged("FalseVessa"));
  player.Screenshot("characters_walking");

  player.WaitUntil([] { return Logged("FalseVessa"); });
  EXPECT_TRUE(IsAt(east));
  EXPECT_EQ(State(), "Movement");
  EXPECT_NEAR(Heading(), 1, 1e-3f);
}

TEST_F(CharacterMovement, AWalkOnTheSpotStillTakesAMoment) {
  mover->WalkToMarker(west, false, true, 1, false);
  // She has no way to go, yet the arrival is reported between the fifth and the eighth step, not
  // at once.
  player.Step(4);
  EXPECT_FALSE(Logged("TrueVessa"));
  player.Step(4);
  EXPECT_TRUE(Logged("TrueVessa"));
  EXPECT_EQ(mover->animator->GetFloat("speed"), 0);
}

TEST_F(CharacterMovement, RunsThenTurnsToTheMarkerAndDropsToWalkingPace) {
  mover->WalkToMarker(east, true, false, 1, true);
  player.Wait(0.5f);
  EXPECT_EQ(State(), "Run");
  EXPECT_NEAR(glm::length(mover->navAgent->Velocity()), mover->runSpeed, 0.01f);

  // The turn starts after the arrival, so she already stands on the marker when this state
  // appears.
  player.WaitUntil([&] { return State() == "Turn"; });
  EXPECT_TRUE(IsAt(east));
  player.Wait(1);
  EXPECT_EQ(vessa->WorldRotation(), east->WorldRotation());
  EXPECT_NEAR(Heading(), -1, 1e-3f);
  // The run raised the agent's speed; without this reset the next walk would go at running pace.
  EXPECT_EQ(mover->navAgent->speed, mover->movementSpeed);
  player.Screenshot("characters_turned");
}

TEST_F(CharacterMovement, OnlyALargeTurnAsItReadsHasAGesture) {
  struct Case {
    float from, to;
    bool dontResetMovement, gesture;
  };
  // The angles are subtracted as they read, without wrapping. From 90 to 115 is 25 and too small,
  // 90 to 125 is 35 and enough. From 350 to 10 is a real turn of 20 but reads as 340, so it has a
  // gesture. The last case is large, but its flag suppresses the gesture.
  for (const Case turn : {Case{90, 90, false, false},
                          {90, 115, false, false},
                          {90, 125, false, true},
                          {350, 10, false, true},
                          {90, 270, true, false}}) {
    vessa->SetAngles({0, turn.from, 0});
    west->SetAngles({0, turn.to, 0});
    mover->FaceMarker(west, false, 1, turn.dontResetMovement);
    player.Step(5);
    EXPECT_EQ(State() == "Turn", turn.gesture) << turn.from << " to " << turn.to;
    // Lets the turn and its gesture end, so that the next case starts from rest.
    player.Wait(1.5f);
  }
}

TEST_F(CharacterMovement, ATurnThatGetsNowhereIsGivenUpAfterTwoSeconds) {
  // With speed 0 the turn can't progress. After 2.2 seconds it has been dropped, so restoring the
  // speed does nothing; after 1.8 it is still running and finishes. The case without a turn must
  // come first, because the other leaves her facing the marker.
  for (const auto& [patience, turns] : {std::pair{2.2f, false}, {1.8f, true}}) {
    mover->rotationSpeed = 0;
    mover->StartFaceMarker(east, false, 1, false);
    player.Wait(patience);
    mover->rotationSpeed = 100;
    player.Step(3);
    EXPECT_EQ(vessa->WorldRotation() == east->WorldRotation(), turns) << patience;
  }
}

TEST_F(CharacterMovement, ATeleportEndsTheWalkInSilenceAndSheCanWalkAgain) {
  const Ref<Object> street = Object::Create("Street");
  // The parent is moved off the origin so that a mix-up of local and world positions would show in
  // IsAt.
  street->SetPosition({1, 0, 1});
  vessa->SetParent(street);
  mover->WalkToMarker(east, false, false, 1, true);
  player.Wait(0.5f);
  const Rotation onTheWay = vessa->WorldRotation();

  mover->Teleport(west, false, false, 1);
  player.Wait(1);
  EXPECT_TRUE(IsAt(west));
  // This form of the call moves her but keeps her rotation; the short form below takes the
  // marker's rotation as well.
  EXPECT_EQ(vessa->WorldRotation(), onTheWay);
  EXPECT_EQ(State(), "Movement");
  EXPECT_FALSE(Logged("FalseVessa"));

  mover->Teleport(east);
  EXPECT_EQ(vessa->WorldRotation(), east->WorldRotation());
  mover->WalkToMarker(west, false, false, 1, false);
  player.Step(3);
  EXPECT_NEAR(glm::length(mover->navAgent->Velocity()), mover->movementSpeed, 0.01f);
}

TEST_F(CharacterMovement, GesturesPlayOnce) {
  for (const std::string gesture : {"Talk", "Wave", "Cheer", "Think", "Work"}) {
    player.Tap(Lowercase(gesture));
    player.Wait(0.3f);
    EXPECT_EQ(State(), gesture);
    player.Screenshot("characters_" + gesture);
    player.WaitUntil([&] { return State() == "Movement"; }, 2);
  }
}

TEST_F(CharacterMovement, IsSavedOnceWithPoseAndStates) {
  mover->SaveCharacter();  // Without a profile nothing happens.
  XmlLoader::SetProfile(XmlSaver::CreateEmptyProfile("empty"));
  // A reference into the current profile, so it has to be taken after SetProfile and shows later
  // saves without a new lookup.
  const auto& saved = XmlLoader::profile->Characters.CharactersList;
  mover->Teleport(east);
  mover->animator->Play("Wave");
  mover->SaveCharacter();

  ASSERT_EQ(saved.size(), 1);
  EXPECT_EQ(saved[0].Name, "Vessa");
  EXPECT_TRUE(saved[0].Active);
  const records::SavedPose pose = records::ParsePose(saved[0].Position).value();
  EXPECT_TRUE(Near(pose.position, east->Position()));
  EXPECT_EQ(Rotation(pose.rotation), east->WorldRotation());
  EXPECT_THAT(saved[0].AnimationStates, testing::ElementsAre(mover->animator->CurrentState()->hash));

  vessa->SetActive(false);
  mover->animator->controller = nullptr;
  // The second save updates the record of the same name instead of adding one. With no controller
  // there are no states to read, and the list holds one fixed number rather than being empty.
  mover->SaveCharacter();
  ASSERT_EQ(saved.size(), 1);
  EXPECT_FALSE(saved[0].Active);
  EXPECT_THAT(saved[0].AnimationStates, testing::ElementsAre(1389));
}

}  // namespace
}  // namespace game
