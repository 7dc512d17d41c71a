/*
 * Drives small minigame scenes as a player would, by taps, key presses and waited time, and checks
 * what is shown and what the wallet and the minigame hold. Most scenes come from one YAML template
 * into which a test splices just the settings it needs. A tap on Goal ends the game through
 * Minigame.SetFinished, while some tests call the minigame directly to reach a single step of its
 * ending. The waits are chosen to fall between the delays of the finish events, so changing a
 * delay means changing the waits that depend on it.
 */
#include "core/camera/camera_controller.h"
#include "core/profile/game_resources.h"
#include "engine/content/assets.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/widgets/control.h"
#include "interaction/items/item.h"
#include "interaction/items/item_behaviour.h"
#include "minigames/framework/minigame_ui.h"
#include "support/menus.h"
#include "support/minigames.h"
#include "ui/tutorials/tutorial_controller.h"

namespace game {
namespace {

using namespace support;

/// A lamp to switch, a help picture, and a goal that finishes the game at a tap.
Player InMinigame(const std::string& fields) {
  // The fields land inside the braces of the Minigame map, right after a comma, so they must be
  // YAML entries separated by commas. The repeat gives the lamps the names Lamp0 and Lamp1.
  return Player::InYaml(R"(
  - use: kit/minigame
    Minigame: {helpObjects: [{helpObject: Diagram, helpObjectName: picture}], )" +
                        fields + R"(}
  - {name: Lamp, repeat: 2, active: false}
  - {name: Diagram, active: false}
  - {name: Goal, BoxCollider: {}, EventTrigger: {pointerDown: {on: Minigame, call: Minigame.SetFinished, with: true}}}
)");
}

// The first entry has the longer delay, which tells the two modes apart. Side by side, Lamp1
// lights after 1 s and Lamp0 after 2 s; in order, Lamp0 lights after 2 s and Lamp1 after 2 + 1 = 3
// s.
constexpr auto kTwoLamps = R"(showDescription: false, onFinishEvents: [
  {eventDelay: 2, eventTotrigger: {on: Lamp0, call: SetActive, with: true}},
  {eventDelay: 1, eventTotrigger: {on: Lamp1, call: SetActive, with: true}}])";

TEST(Minigames, TheDescriptionStaysUntilATapThatIsNotMeantForThePauseMenu) {
  Player player = InMinigame("");
  EXPECT_FALSE(player.CanTap("Goal"));
  player.PressKey(Key::escape);
  TapSoon(player, "Menu/Continue");
  // The tap on Continue closed the menu, but it does not count as the tap that dismisses the
  // description, so the game is still held.
  EXPECT_TRUE(TheMinigame()->pause);
  Begin(player);
  player.Tap("Goal");
  player.WaitUntil(MinigameWon);
}

// The room's lesson waits for the description to go; leaving the room first takes the display away under that wait.
// A lesson begun on the way out would leave the buttons that outlast the room deaf to taps.
TEST(Minigames, LeavingWhileTheDescriptionIsUpGivesNoLesson) {
  Player player = Player::In("01_01_cottageDoor");
  ASSERT_TRUE(IsShown("Description"));
  player.PressKey(Key::escape);
  TapSoon(player, "BackToMap");
  Arrive(player, "02-mob");
  for (const Ref<Button>& button : FindAll<Button>()) EXPECT_TRUE(button->interactable) << button->Owner().Name();
}

TEST(Minigames, FinishEventsRunSideBySideOrInOrder) {
  for (const bool parallel : {true, false}) {
    Player player = InMinigame(fmt::format("{}, runInParallel: {}", kTwoLamps, parallel));
    player.Tap("Goal");
    player.Wait(1.1f);
    EXPECT_EQ(IsShown("Lamp1"), parallel);
    player.Wait(1);
    EXPECT_TRUE(IsShown("Lamp0"));
    EXPECT_EQ(IsShown("Lamp1"), parallel);
    player.Wait(1);
    EXPECT_TRUE(IsShown("Lamp1"));

    // Switched off by hand, Lamp0 would light again if the events ran a second time; 3 s is longer
    // than its delay of 2 s in either mode.
    FindObject("Lamp0")->SetActive(false);
    TheMinigame()->DelayedFinish(0);
    player.Wait(3);
    EXPECT_FALSE(IsShown("Lamp0")) << "finished twice";
  }
}

TEST(Minigames, ASkipCostsOneAndShowsItsPanelAtOnce) {
  Player player = InMinigame(fmt::format("{}, runInParallel: false", kTwoLamps));
  GameResources::Instance()->SetSkip(2);
  TapSoon(player, "SkipButton");
  EXPECT_FALSE(player.CanTap("Goal"));
  TapSoon(player, "ConfirmSkip/Sheet/Yes");
  EXPECT_EQ(GameResources::Instance()->Skip(), 1);
  EXPECT_TRUE(MinigameWon() && TheMinigame()->isSkipped);
  // In order, Lamp1 would light 3 s after the finish, so a dark Lamp1 beside the panel shows that
  // a skip does not wait for the events.
  EXPECT_TRUE(IsShown("Won") && !IsShown("SkipButton") && !IsShown("Lamp1"));
}

TEST(Minigames, AWinBeforeTheFinishWaitsForFinishEventsInOrder) {
  Player player = InMinigame(fmt::format("{}, runInParallel: false", kTwoLamps));
  // Goal is not tapped here, so the win itself has to bring about the finish. Lamp1 is the last in
  // order and must be lit by the time the panel shows.
  TheMinigame()->InitLevelWon();
  player.WaitUntil([] { return IsShown("Won"); });
  EXPECT_TRUE(IsShown("Lamp1") && TheMinigame()->Finished());
}

TEST(Minigames, TheFinishShutsOffZonesAndNothingElseUnderTriggers) {
  Player player = Player::InYaml(R"(
  - {use: kit/minigame, Minigame: {showDescription: false, onFinishEvents: [], compositePanel: [Panel]}}
  - {name: Panel}
  - {name: Triggers, children: [{use: kit/zone, name: Zone}, {name: Stone, position: [2, 0], BoxCollider: {}}]}
)");
  ASSERT_TRUE(player.CanTap("Zone"));
  TheMinigame()->EndGame();
  // Stone shares its parent with the zone and stays tappable, so the parent's children are not
  // shut off as a whole. Panel goes because compositePanel lists it.
  EXPECT_TRUE(player.CanTap("Stone") && !player.CanTap("Zone") && !IsShown("Panel"));
  EXPECT_FALSE(TheMinigame()->Finished());
}

TEST(Minigames, AHelpCostsAHintOnlyOnceAndNeverOneThatIsNotThere) {
  Player player = InMinigame("showDescription: false, showHelpButton: true, startHelpObjectName: picture");
  const Ref<GameResources> wallet = GameResources::Instance();
  wallet->SetHint(2);
  // The first showing takes the balance from 2 to 1, and the second leaves it at 1 because the
  // help is marked as used.
  for (int showing = 0; showing < 2; ++showing) {
    player.Tap("HelpButton");
    EXPECT_TRUE(IsShown("Diagram"));
    EXPECT_EQ(wallet->Hint(), 1);
    TheMinigame()->HideHelp();
  }

  wallet->SetHint(0);
  // With the mark cleared the help costs a hint again, and the empty wallet brings up the NoHints
  // sheet in place of the picture.
  TheMinigame()->helpObjects[0].helpUsed = false;
  player.Tap("HelpButton");
  EXPECT_FALSE(IsShown("Diagram"));
  TapSoon(player, "NoHints/Sheet/Close");
  // While a tutorial plays, the same tap shows the help for nothing, and the balance stays at 0
  // instead of going below it.
  Object::Create("Tutorial")->Add<TutorialController>()->isPlaying = true;
  player.Tap("HelpButton");
  EXPECT_TRUE(IsShown("Diagram"));
  EXPECT_EQ(wallet->Hint(), 0);

  // The picture is still up from the tap before; a name that matches no help object takes it away,
  // and the help button too.
  TheMinigame()->ActivateHelp("unknown");
  EXPECT_FALSE(IsShown("Diagram") || IsShown("HelpButton"));
}

TEST(Minigames, PauseWhenTheAppDoesUnlessWon) {
  Player player = InMinigame("showDescription: false");
  player.Minimise(true);
  player.Minimise(false);
  // Coming back to the app does not resume the game; the pause holds until Continue is tapped.
  EXPECT_TRUE(TheMinigame()->uiPause);
  TapSoon(player, "Menu/Continue");
  player.Tap("Goal");
  player.WaitUntil(MinigameWon);
  player.Minimise(true);
  EXPECT_FALSE(IsShown("Pause"));
}

TEST(Minigames, ACountdownShowsMinutesAndSeconds) {
  Player player = InMinigame("showDescription: false");
  // The label is first written when some time has already gone, and fractions of a second are
  // dropped: 75 s less one short frame is a little over 74 s, which reads 01:14.
  GameManagerMobile::Instance()->standaloneDifficulties[0].hintRechargeTime = 75;
  TheMinigame()->StartHintRecharge();
  EXPECT_EQ(MinigameUI::Instance()->hintAmount->text, "01:14");
  EXPECT_FALSE(*Minigame::hintReady);
  GameManagerMobile::Instance()->standaloneDifficulties[0].hintRechargeTime = 1;
  TheMinigame()->StartHintRecharge();
  player.Wait(1.1f);
  EXPECT_TRUE(*Minigame::hintReady);
  EXPECT_FALSE(IsShown("Hint/Badge"));
}

TEST(Minigames, APlacedItemDropsOnlyTheGoneCopiesFoundBeforeIt) {
  Player player = InMinigame("showDescription: false, canPlaceItemOnTarget: true");
  Object::Create("Shelf");
  // The item is copied so that the changes below stay out of the shared asset.
  const auto violin = std::make_shared<Item>(*FindAsset<Item>("hidden/attic/violin"));
  violin->usingType = Item::UsingType::placeable;
  violin->targetItemName = "Shelf";
  const Ref<Object> copy = Object::Create("Copy"), earlier = Object::Create("Earlier"), later = Object::Create("Later");
  copy->Add<ItemBehaviour>()->item = violin;
  copy->SetActive(false);
  // The scan goes from the front: it drops earlier, which is gone, places copy and stops there.
  // That leaves copy and later, hence the size of 2.
  TheMinigame()->collectedItems = {earlier, copy, later};
  DestroyNow(earlier);
  DestroyNow(later);

  TheMinigame()->TargetFound(violin);
  EXPECT_TRUE(copy->Parent() == FindObject("Shelf") && copy->IsActive());
  EXPECT_EQ(TheMinigame()->collectedItems.size(), 2) << "the gone copy after it stays until a later scan";
}

// A frame can outlast the time left when the game runs fast; the label then reads 00:00, never a negative second.
TEST(Minigames, ACountdownThatOneFrameOvershootsShowsNoNegativeTime) {
  Player player = InMinigame("showDescription: false");
  GameManagerMobile::Instance()->standaloneDifficulties[0].hintRechargeTime = 1;
  Time::SetScale(200);
  // A frame has to pass at the new scale before the countdown starts. At 200 times the speed, a
  // frame of 1/60 s takes about 3.3 s, more than the 1 s there is.
  player.Step();
  TheMinigame()->StartHintRecharge();
  EXPECT_EQ(MinigameUI::Instance()->hintAmount->text, "00:00");
  // The scale is a static setting, so it is put back for whatever runs next.
  Time::SetScale(1);
}

TEST(DelayedEventEntries, OutliveTheirOwnerOnlyOnTheMinigame) {
  Player player = InMinigame(kTwoLamps);
  const std::vector<DelayedEvents> entries = TheMinigame()->onFinishEvents;
  const Ref<DelayedEvent> owner = Object::Create("Owner")->Add<DelayedEvent>();
  // Lamp0's entry runs on the owner and is lost with it. Lamp1's runs on the minigame, so it still
  // fires after its 1 s.
  RunEventsOn(*owner, std::vector{entries[0]});
  RunEventsOr(*owner, {entries[1]});
  DestroyNow(&owner->Owner());
  Minigame::SetCurrentMinigame(nullptr);
  // With no current minigame a bare Invoke has nothing to run on, so Lamp0 stays dark.
  entries[0].Invoke();
  player.Wait(3);
  EXPECT_FALSE(IsShown("Lamp0"));
  EXPECT_TRUE(IsShown("Lamp1"));
}

}  // namespace
}  // namespace game
