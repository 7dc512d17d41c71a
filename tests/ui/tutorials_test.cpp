/*
 * Runs tutorials over a small room and checks that they lock what is not yet due, unlock the room
 * at the end and are remembered as finished. TutorialManager plays the tutorials listed by name in
 * tutorialsList, while TutorialProgressMobile goes through the steps written in the room itself.
 * The Tutorials fixture adds its own entries to that list, and ExpectUnlocked is the shared check
 * that a run has ended and left nothing locked.
 */
#include "core/profile/game_resources.h"
#include "engine/services/local/local_analytics.h"
#include "engine/widgets/control.h"
#include "support/menus.h"
#include "support/minigames.h"
#include "ui/tutorials/tutorial_manager.h"
#include "ui/tutorials/tutorial_progress_mobile.h"

namespace game {
namespace {

using namespace support;

// Jar stands at x -3 and Key, one step of 5 further, at x 2, which leaves the origin between them
// for taps meant for neither.
constexpr auto kRoom = R"(
  - {use: kit/minigame, with: {place: parlour}, Minigame: {showDescription: false}, HintList: {HintObjects: [{obj: Jar}]}}
  - name: $name
    each: [{name: Jar, glyph: 🍯}, {name: Key, glyph: 🔑}]
    position: [-3, 0]
    step: [5, 0]
    SpriteRenderer: {sprite: emoji/$glyph}
    BoxCollider: {}
    EventTrigger: {pointerDown: {on: Minigame, call: Minigame.TriggerNextTutorialSequence}}
  - {name: Corner, Canvas: {}, children: [{use: ui/button, name: Bystander, position: [0, 280]}]}
  - use: tutorials/steps
    TutorialProgressMobile:
      tutorialSteps:
        - {tutorialItemName: PauseButton, description: This pauses the game.}
        - {tutorialItemName: Jar, description: The key opens the jar., additionalCircle: true, targetItem: Key, addionalCondition: true, onDestroy: true, itemToCheck: Key}
        - {tutorialItemName: Jar, clickToContinue: true, inScene: test}
)";

// The room has no object called Nothing, and the tour must still go on from Jar to Key without a
// tap for that sequence.
constexpr auto kTour = R"(
Canvas: {order: 200}
TutorialController:
  sequences:
    - {tutorialDialogueObject: ./Hello, colliderToEnableName: Jar, dontShowCursor: false}
    - {colliderToEnableName: Nothing}
    - {colliderToEnableName: Key}
    - {isSkipTutorial: true}
children: [{use: tutorials/say, name: Hello, with: {key: tutorial.village}}]
)";

class Tutorials : public testing::Test {
 protected:
  // Tour is the one that can load: Nowhere has no address, and Lost has one with no template
  // behind it.
  Tutorials() {
    manager->tutorialsList.push_back({.tutorialName = "Tour", .tutorialObjectAddress = {"tour"}});
    manager->tutorialsList.push_back({.tutorialName = "Nowhere"});
    manager->tutorialsList.push_back({.tutorialName = "Lost", .tutorialObjectAddress = {"lost"}});
  }

  void ExpectUnlocked() {
    player.WaitUntil([] { return !*TutorialManager::isActive; });
    EXPECT_TRUE(player.CanTap("Jar") && player.CanTap("Key") && Find<Button>("PauseButton")->interactable);
    EXPECT_TRUE(CameraController::cameraPermission->canMove);
  }

  // The player must stay declared before the manager: members are initialised in this order, and
  // the manager is looked up once the player has built the scene.
  Player player = Player::InYaml(kRoom, {.files = {{"templates/tour.yaml", kTour}}});
  Ref<TutorialManager> manager = TutorialManager::Instance();
};

TEST_F(Tutorials, UnlockOneThingAtATimeAndAreShownOnce) {
  manager->SpawnTutorial("Tour");
  player.WaitFor("Hello");
  player.Screenshot("tutorial-dialogue");
  TapSoon(player, "Hello");
  player.Screenshot("tutorial-hand");
  // Escape must not open the pause menu during the tour, and Key stays locked while it is Jar's
  // turn.
  player.PressKey(Key::escape);
  EXPECT_FALSE(player.CanTap("Key") || IsShown("Pause"));
  EXPECT_EQ(manager->defaultTutorialHandObject->Position(), FindObject("Jar")->Position());
  TapSoon(player, "Jar");
  EXPECT_FALSE(player.CanTap("Jar"));
  TapSoon(player, "Key");
  TapSoon(player, "SkipButton");
  EXPECT_FALSE(IsShown("ConfirmSkip"));
  ExpectUnlocked();
  EXPECT_THAT(LocalAnalytics::Events(), testing::IsSupersetOf({"tutorial_begin_Tour", "tutorial_complete_Tour"}));
  EXPECT_TRUE(manager->CheckFinished("Tour"));
}

TEST_F(Tutorials, TheHintIsOnTheHouse) {
  GameResources::Instance()->SetHint(0);
  Minigame::StartTutorial("Hints");
  TapSoon(player, "TryAHint");
  // The tutorial gives the hint that the press then spends.
  player.WaitUntil([] { return GameResources::Instance()->Hint() == 1; }, 1);
  TapSoon(player, "HintButton");
  player.WaitUntil([] { return IsShown("HintButton/Trail"); }, 1);
  ExpectUnlocked();
  // The wait gives a late NoHints panel or a second charge time to show.
  player.Wait(4);
  EXPECT_EQ(GameResources::Instance()->Hint(), 0);
  EXPECT_FALSE(IsShown("NoHints"));
  player.Restart("test");
  EXPECT_TRUE(TutorialManager::Instance()->CheckFinished("Hints"));
}

TEST(FirstSearchTutorial, WaitsForTheRuleToBePutAway) {
  Player player = Player::InYaml(R"(
  - {use: kit/minigame, HintList: {HintObjects: [{obj: Jar}]}}
  - {name: Jar, SpriteRenderer: {sprite: emoji/🍯}, BoxCollider: {}}
)");
  GameResources::Instance()->SetLevel(3);
  player.WaitUntil([] { return IsShown("Description"); });
  Minigame::StartTutorial("FirstSearch");
  // A second passes in which the lesson could come up too early; it must hold back until the tap
  // puts the rule away.
  player.Wait(1);
  EXPECT_TRUE(IsShown("Description"));
  EXPECT_FALSE(IsShown("TryAHint")) << "the lesson lies over the rule";
  player.Tap(Target::AtWorld({}));
  player.WaitFor("TryAHint");
  EXPECT_FALSE(IsShown("Description"));
  player.Screenshot("hint-lesson-after-rule");
  TapSoon(player, "TryAHint");
  TapSoon(player, "HintButton");
  player.WaitUntil([] { return !*TutorialManager::isActive; });
  EXPECT_TRUE(TutorialManager::Instance()->CheckFinished("FirstSearch"));
}

TEST_F(Tutorials, NeverLeaveTheSceneLocked) {
  for (const char* broken : {"Nowhere", "Lost"}) {
    manager->SpawnTutorial(broken);
    ExpectUnlocked();
  }
  EXPECT_EQ(TimesLogged("Tutorial Load Failed"), 2);

  manager->SpawnTutorial("Tour");
  player.WaitFor("Hello");
  // Tour is still at its dialogue here, so its locks too must be gone when the second tutorial
  // ends.
  manager->SpawnTutorial("TheStars");
  TapSoon(player, "Stars");
  ExpectUnlocked();
}

TEST_F(Tutorials, OneForALaterLevelIsNotDueYet) {
  manager->tutorialsList.push_back({.tutorialName = "Later", .limitedLevel = true, .levelNumber = 3});
  // Below its level a tutorial is reported as finished, and so is a name that is not in the list.
  // Reaching level 3 turns the answer for Later to false, as it has not been shown.
  EXPECT_TRUE(manager->CheckFinished("Later") && manager->CheckFinished("Unknown"));
  GameResources::Instance()->SetLevel(3);
  EXPECT_FALSE(manager->CheckFinished("Later"));
}

TEST_F(Tutorials, StepsEndByTheirButtonTheirConditionOrAnyTap) {
  const Ref<TutorialProgressMobile> steps = TutorialProgressMobile::Instance();
  TheMinigame()->StartRoutine(TheMinigame()->ShowTutorial());
  player.Wait(0.2f);
  EXPECT_FALSE(Find<Button>("Bystander")->interactable);
  player.Drag("PauseButton", "Jar");
  player.Tap(Target::AtWorld({}));
  player.Screenshot("tutorial-steps");
  EXPECT_TRUE(IsShown("SecondCircle"));

  // The second step waits for Key to be destroyed, as its onDestroy and itemToCheck say; the third
  // then ends at a tap anywhere.
  Destroy(FindObject("Key"));
  player.Wait(0.3f);
  EXPECT_TRUE(IsShown("Window/Prompt"));
  player.Tap(Target::AtWorld({}));
  EXPECT_FALSE(steps->isPlaying || IsShown("Mask"));
  EXPECT_TRUE(Find<Button>("Bystander")->interactable);
}

}  // namespace
}  // namespace game
