/*
 * Drives the town's building slots and the renovation scene through simulated touches, then checks
 * what the player would see, what is saved and what is logged. A long press on a slot opens the
 * chooser, whose choices change the Cottage and the Garden together until they are confirmed or
 * declined. In the renovation scene, picks made object by object lead to a win that shows on the
 * map. Two smaller scenes written as YAML run the upgrade system without the town. BuildSystem,
 * CutscenePlayer and TqObjectsUpgradeSystem are reached as shared objects, so a scene must be up
 * before a test touches them.
 */
#include "core/camera/camera_controller.h"
#include "engine/widgets/image.h"
#include "meta/building/build_system.h"
#include "meta/building/building_slot_info.h"
#include "meta/building/tq_objects_upgrade_system.h"
#include "story/cutscenes/cutscene_sequence.h"
#include "support/town.h"

namespace game {
namespace {

using support::IsShown;
using support::Logged;
using support::Target;

class Building : public support::Town {
 protected:
  Building() { Enter(); }

  // Joins the two picture names, Cottage first, so one comparison covers the building and its
  // part. The four steps beforehand let a changed picture reach the renderers.
  std::string Standing() {
    player.Step(4);
    return support::Find<SpriteRenderer>("Cottage")->sprite->Name() +
           support::Find<SpriteRenderer>("Garden")->sprite->Name();
  }

  // Presses the middle of the slot, strays by the given pixels and holds for the given seconds. A
  // true result leaves the chooser open, so a caller must confirm or decline before it holds
  // again.
  bool Hold(const char* slot, float seconds, float stray = 0) {
    player.Press(slot);
    player.MoveTo(Target::AtPixel(Target(slot).Middle() + Vec2(0, stray)), 2);
    player.Wait(seconds);
    if (IsShown("Holding")) player.Screenshot("building_hold");
    player.Release();
    player.Wait(0.6f);
    EXPECT_FALSE(IsShown("Holding"));
    return IsShown("Chooser");
  }

  // Makes one complete pick; pass "Decline" to go back on it at the end. The wait lets the panel
  // settle for the picture.
  void Renovate(const std::string& piece, int choice, const std::string& answer = "Confirm") {
    player.Tap(piece);
    player.Tap(fmt::format("Upgrades/Choice{}", choice));
    player.Wait(0.4f);
    player.Screenshot("renovation_panel");
    player.Tap("Upgrades/" + answer);
  }

  // The description covers the start of the scene and has to be tapped away before the objects can
  // be used.
  void EnterRenovation() {
    GameManagerMobile::Instance()->LoadScene("renovation", false, false);
    player.WaitFor("Description");
    player.Tap("Description");
    player.WaitFor("Seat");
  }
};

// The refused holds come first because the accepted one leaves the panel open. A stray of 40
// pixels is tolerated and one of 70 is not; the Garden refuses even a steady hold in a fresh town.
TEST_F(Building, OnlyALongSteadyHoldOnAnEditableSlotOpensThePanel) {
  EXPECT_FALSE(Hold("Cottage", 0.7f));
  EXPECT_FALSE(Hold("Cottage", 1.2f, 70));
  EXPECT_FALSE(Hold("Garden", 1.2f));
  EXPECT_TRUE(Hold("Cottage", 1.2f, 40));
  // The open panel blocks the play button, and Confirm stays out of reach until a choice is
  // tapped.
  EXPECT_FALSE(player.CanTap("OpenPlay") || player.CanTap("Chooser/Confirm"));
}

TEST_F(Building, APreviewIsUndoneAndAConfirmedChoiceIsKeptWithItsParts) {
  const std::string ruin = Standing();
  ASSERT_TRUE(Hold("Cottage", 1.2f));
  player.Tap("Chooser/Choice1");
  EXPECT_EQ(Standing(), "🏡🌹");
  EXPECT_TRUE(support::Find<SpriteRenderer>("Cottage/Highlight")->sprite);
  EXPECT_FALSE(support::Find<SpriteRenderer>("Garden/Highlight")->sprite) << "a part shows no highlight of its own";
  player.Screenshot("building_panel");
  player.Tap("Chooser/Decline");
  EXPECT_EQ(Standing(), ruin);
  EXPECT_TRUE(player.CanTap("OpenPlay"));

  ASSERT_TRUE(Hold("Cottage", 1.2f));
  player.Tap("Chooser/Choice2");
  player.Tap("Chooser/Confirm");
  Relaunch();
  Enter();
  EXPECT_EQ(Standing(), "🛖🌾");
  // The Garden, which refuses a hold in a fresh town, has become editable through the Cottage's
  // confirmed choice.
  EXPECT_TRUE(Hold("Garden", 1.2f));
}

TEST_F(Building, AHoldThatAMenuInterruptsGoesOnOnceItCloses) {
  player.Press("Cottage");
  player.Wait(0.5f);
  GameManagerMobile::menues->push_back(GameManagerMobile::Menu::moreGames);
  player.Wait(0.5f);
  EXPECT_FALSE(IsShown("Holding"));
  GameManagerMobile::menues->clear();
  player.Wait(0.6f);
  EXPECT_TRUE(IsShown("Holding"));
  // The two waits since the menu closed make 1.2 seconds, as long as the hold that opens the panel
  // elsewhere.
  player.Wait(0.6f);
  player.Release();
  EXPECT_TRUE(IsShown("Chooser"));
}

TEST_F(Building, ThePanelFramesTheBuildingThatStandsByItsPicturesName) {
  // Reads which of the three choices has its frame switched on; the ruin matches none of them.
  const auto frames = [] {
    const auto shown = [](int choice) {
      return support::Find<Image>(fmt::format("Chooser/Choice{}/Frame", choice))->Enabled();
    };
    return std::array{shown(0), shown(1), shown(2)};
  };
  ASSERT_TRUE(Hold("Cottage", 1.2f));
  EXPECT_EQ(frames(), (std::array{false, false, false}));
  player.Tap("Chooser/Decline");

  // Given as a picture of its own, not at the variant's address.
  support::Find<BuildingSlotInfo>("Cottage")->currentBuilding = {.sprite = FindAsset<Sprite>("emoji/🏡"),
                                                                 .atlasedSpriteName = "🏡"};
  ASSERT_TRUE(Hold("Cottage", 1.2f));
  EXPECT_EQ(frames(), (std::array{false, true, false}));
}

TEST_F(Building, ASlotSwitchedOnAgainTakesItsRecordUnlessItShowsItAlready) {
  // The arguments are the choice and then the building's id: choice 0 for the Garden, which has id
  // 2.
  BuildSystem::FinishedBuilding(0, 2, true);
  BuildingSlotInfo& garden = *support::Find<BuildingSlotInfo>("Garden");
  player.Step(4);
  // Clears isEditable first, so that a true result can only come from the record being applied
  // again on activation. If the slot already holds the picture its renderer shows, the record is
  // left alone and the flag stays false.
  const auto switchOnAgain = [&](const std::shared_ptr<Sprite>& standing) {
    garden.isEditable = false;
    garden.currentBuilding.sprite = standing;
    garden.Owner().SetActive(false);
    garden.Owner().SetActive(true);
    return garden.isEditable;
  };
  EXPECT_FALSE(switchOnAgain(garden.Get<SpriteRenderer>()->sprite));
  EXPECT_TRUE(switchOnAgain(nullptr));
}

TEST_F(Building, AVariantWithoutAPictureLeavesTheOneThatStandsAndSaysSo) {
  const auto cottage = support::Find<SpriteRenderer>("Cottage");
  const std::shared_ptr<Sprite> ruin = cottage->sprite;
  // Choice indices start at 0 and these fields at 1, so this empties the picture of choice 1. The
  // Garden still takes its own part of that choice.
  support::Find<BuildingSlotInfo>("Cottage")->choiceBuilding2.buildingSprite = {};
  BuildSystem::FinishedBuilding(1, 1, true);
  player.Step(4);
  EXPECT_EQ(cottage->sprite, ruin);
  EXPECT_EQ(support::Find<SpriteRenderer>("Garden")->sprite->Name(), "🌹");
  EXPECT_TRUE(Logged("Cottage: There is no valid asset reference!"));
}

// Both steps are in place before Play. In a cutscene the player cannot decline, and each step
// waits for its own confirmation: choice 0 gives the Cottage 🏠, then choice 1 gives the Garden 🌹.
TEST_F(Building, ACutsceneCanAskForTwoChoicesInARow) {
  const auto cutscene = CutscenePlayer::Instance()->cutsceneToPlay = std::make_shared<Cutscene>();
  for (const int id : {1, 2}) {
    const auto step = cutscene->sequences.emplace_back(std::make_shared<CutsceneSequence>());
    step->sequenceType = Cutscene::SequenceType::Building;
    step->buildingSettings.buildingID = id;
  }
  CutscenePlayer::Instance()->Play();
  for (const char* choice : {"Chooser/Choice0", "Chooser/Choice1"}) {
    player.WaitFor(choice);
    EXPECT_FALSE(player.CanTap("Chooser/Decline"));
    player.Tap(choice);
    player.Tap("Chooser/Confirm");
  }
  AwaitMap();
  EXPECT_EQ(Standing(), "🏠🌹");
}

TEST_F(Building, ARenovationIsWonWhenAllIsRightAndShowsOnTheMap) {
  EnterRenovation();
  player.Screenshot("renovation");
  Renovate("Seat", 1, "Decline");
  // Declining has to bring back the original piece and also undo the scaling of the selected
  // object.
  EXPECT_TRUE(IsShown("Seat/Piece/Before") && !IsShown("Seat/Piece/Variant1"));
  EXPECT_EQ(FindObject("Seat")->LocalScale(), Vec3(1));
  Renovate("Seat", 1);
  Renovate("Plant", 0);
  Renovate("Music", 0);

  player.Tap("Wheel");
  EXPECT_FALSE(player.CanTap("Plant"));
  // The spin takes 1.5 seconds, half a second of winding up and one of turning, so 1.7 sees it
  // finished. Until then the objects cannot be selected.
  player.Wait(1.7f);
  EXPECT_TRUE(IsShown("Field0/Right") && IsShown("Field1/Right") && IsShown("Field2/Wrong"));
  player.Screenshot("renovation_wheel");
  EXPECT_FALSE(Logged("Upgrade Won"));

  // Plant was the one wrong pick; exchanging its choice 0 for 2 completes the set and wins at
  // once, without another spin.
  Renovate("Plant", 2);
  EXPECT_FALSE(player.CanTap("Plant"));
  player.WaitFor("Won/Sheet/Claim");
  player.Tap("Won/Sheet/Claim");
  AwaitMap();
  EXPECT_EQ(Standing(), "🏡🌹");
}

TEST_F(Building, InAFreeRenovationEveryObjectNeedsAPick) {
  EnterRenovation();
  // With this flag, which picks are made no longer matters. The picks here are Seat 0, Plant 0 and
  // Music 1, each different from the winning Seat 1, Plant 2 and Music 0 of the test above.
  TqObjectsUpgradeSystem::Instance()->allIsCorrect = true;
  Renovate("Plant", 0);
  Renovate("Music", 1);
  player.Tap("Seat");
  player.Tap("Upgrades/Confirm");
  EXPECT_FALSE(Logged("Upgrade Won"));
  TqObjectsUpgradeSystem::Instance()->SaveBuildingChoices();
  // Confirming without a pick leaves -1 as the saved choice, which does not count towards the win.
  EXPECT_THAT(Saved().BuildingSys.BuildingDataList, testing::Contains(testing::FieldsAre(2, -1, true)));
  Renovate("Seat", 0);
  EXPECT_TRUE(Logged("Upgrade Won"));

  BuildSystem::FinishedBuilding(0, 77, true);
  EXPECT_TRUE(Logged("Buidling with id 77 doesnt exist"));
}

// Each wall is its own button and carries the glow while selected. The selected wall cannot be
// tapped again, so the loop confirms the first before it goes on to the second.
TEST(Renovation, ACustomButtonSelectsItsObjectAndConfirmEventsCanWaitForAll) {
  auto player = support::Player::InYaml(R"(
  - use: kit/camera
  - {name: Panel, active: false}
  - {name: Praise, repeat: 2, active: false}
  - {name: Wall, repeat: 2, step: [3, 0], BoxCollider: {}, children: [{name: Paint, repeat: 2, active: false}]}
  - name: Work
    TqObjectsUpgradeSystem:
      upgradesPanel: /Panel
      waitForAllConfirms: true
      upgradeObjects:
        - repeat: 2
          item:
            {customSelectButton: /Wall$i, scaleParent: /Wall$i, variantObjects: [/Wall$i/Paint*], customHighlightedGraphic: fx/glow,
             confirmEvents: [{eventTotrigger: {on: /Praise$i, call: SetActive, with: true}}]})",
                                        {.bare = true});
  for (const std::string wall : {"Wall0", "Wall1"}) {
    player.Tap(wall);
    EXPECT_EQ(FindObject("Glow_Object")->Parent()->Name(), wall);
    player.Step(10);
    EXPECT_EQ(FindObject(wall)->LocalScale().z, 0) << "the pulse is flat";
    EXPECT_FALSE(player.CanTap(wall));
    TqObjectsUpgradeSystem::Instance()->ChangeObject(1);
    TqObjectsUpgradeSystem::Instance()->ConfirmChanges();
    player.Step(2);
  }
  // With waitForAllConfirms, the first confirmation fires nothing, and the one that completes the
  // set fires only its own object's event.
  EXPECT_TRUE(!IsShown("Praise0") && IsShown("Praise1"));
  EXPECT_EQ(FindObject("Wall1")->LocalScale(), Vec3(1));

  // The panel's buttons, wired from elsewhere, still act on the object last selected.
  TqObjectsUpgradeSystem::Instance()->ChangeObject(0);
  player.Step(2);
  EXPECT_TRUE(IsShown("Wall1/Paint0") && !IsShown("Wall1/Paint1"));
}

// A chair that shows its first style, which is right, and a lamp that shows nothing; a wheel with a field at the
// arrow's rest and one a quarter turn on.
constexpr const char* kParlour = R"(
  - use: kit/camera
  - {name: Panel, active: false}
  - name: Chair
    children:
      - {name: Plain, SpriteRenderer: {sprite: emoji/🪑}}
      - {name: Soft, active: false, SpriteRenderer: {sprite: emoji/🛋️}}
  - name: Lamp
    children: [{name: Off, active: false, SpriteRenderer: {sprite: emoji/💡}}]
  - name: Work
    TqObjectsUpgradeSystem:
      upgradesPanel: /Panel
      upgradeObjects:
        - {scaleParent: /Chair, variantObjects: [/Chair/Plain, /Chair/Soft]}
        - {scaleParent: /Lamp, variantObjects: [/Lamp/Off]}
  - name: Wheel
    SpriteRenderer: {sprite: story/wheel, size: [1.7, 1.7]}
    CircleCollider: {}
    EventTrigger: {pointerClick: {call: TqCorrectUpgradesCounter.Spin, with: false}}
    TqCorrectUpgradesCounter:
      upgradeSystem: /Work
      wheelArrow: ./Arrow
      clickSound: effects/click
      wheelFieldsList:
        - {arrowAngle: 0, correctLight: ./Field0/Right, wrongLight: ./Field0/Wrong}
        - {arrowAngle: -90, correctLight: ./Field1/Right, wrongLight: ./Field1/Wrong}
    children:
      - {name: Arrow}
      - {name: Field, repeat: 2, children: [{name: Right, active: false}, {name: Wrong, active: false}]})";

// The Chair shows a style whose picture the glow copies. The Lamp shows none, so selecting it
// leaves both the glow's picture and its parent as the Chair left them.
TEST(Renovation, AnObjectThatShowsNothingKeepsTheGlowThatWasLastShown) {
  auto player = support::Player::InYaml(kParlour, {.bare = true});
  TqObjectsUpgradeSystem& work = *TqObjectsUpgradeSystem::Instance();
  work.SelectObject(0);
  player.Step(2);
  const auto glow = support::Find<SpriteRenderer>("Glow_Object");
  EXPECT_EQ(glow->sprite->Name(), "🪑");
  work.DeclineChanges();
  work.SelectObject(1);
  player.Step(2);
  EXPECT_TRUE(glow->Owner().IsActive());
  ASSERT_TRUE(glow->sprite);
  EXPECT_EQ(glow->sprite->Name(), "🪑");
  EXPECT_EQ(glow->Owner().Parent()->Name(), "Plain");
}

// The Chair is right and the Lamp is wrong, so Field0 ends right and Field1 wrong. At 0.9 seconds
// the arrow has turned for 0.4 and is past -90; at 1.7 it is back at rest. The second round also
// proves that a new spin puts out the lights of the one before.
TEST(Renovation, TheWheelLightsAFieldOnceTheArrowStandsAtItsAngle) {
  auto player = support::Player::InYaml(kParlour, {.bare = true});
  for (int spin = 0; spin < 2; ++spin) {
    SCOPED_TRACE(spin);
    player.Tap("Wheel");
    // The arrow winds up for half a second, then turns through negative angles for a second.
    player.Wait(0.9f);
    EXPECT_TRUE(IsShown("Wheel/Field1/Wrong")) << "the quarter turn is passed";
    EXPECT_FALSE(IsShown("Wheel/Field0/Right")) << "the field at rest is passed only as the arrow comes back to it";
    player.Wait(0.8f);
    EXPECT_TRUE(IsShown("Wheel/Field0/Right") && !IsShown("Wheel/Field0/Wrong"));
  }
}

}  // namespace
}  // namespace game
