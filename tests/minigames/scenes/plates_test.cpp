/*
 * Tests a puzzle where blocks are chosen in pairs, right pairs leave and wrong ones are let go.
 * Choose taps blocks and waits for the verdict, and Selected reads how many are still chosen from
 * the controller. Where a test needs the time between the second tap and the verdict, it taps
 * directly instead. The last two tests run without the full scene and send the load signal
 * themselves.
 */
#include "core/edition/trackers.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "minigames/scenes/plates/minigame_block_controller.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

int Selected() { return Minigame_BlockController::Instance()->NumberOfSelected(); }

// Waits up to 2 seconds for each block to appear, then long enough for a pair to be judged. With a
// single block there is no verdict and it stays chosen.
void Choose(Player& player, std::initializer_list<const char*> blocks) {
  for (const char* block : blocks) {
    player.WaitFor(block, 2);
    player.Tap(block);
  }
  player.Wait(1.3f);
}

TEST(PicnicPlates, OnlyRightPairsGoAndTheLastWins) {
  Player player = Player::In("picnic_plates");
  Begin(player);
  Choose(player, {"Bee", "Milk"});
  EXPECT_EQ(Selected(), 0);
  // The second tap on the same block takes the choice back, so this is no pair.
  Choose(player, {"Cow", "Cow"});
  EXPECT_EQ(Selected(), 0);

  Choose(player, {"Honey"});
  // With Honey chosen, the first hint must lead to its partner.
  EXPECT_EQ(HintList::GetList()->HintObjects.front().targetName, "Bee");
  player.Screenshot("picnic_plates");
  Choose(player, {"Bee"});
  EXPECT_FALSE(HintList::GetList()->InList(FindObject("Honey")) || player.CanTap("Bee"));
  // The pair has flown off upwards, not just stopped taking taps.
  EXPECT_GT(FindObject("Bee")->Position().y, 2);

  // A block picked while a pair is judged would be let go with the verdict.
  for (const auto& [one, other] : {std::pair{"Milk", "Cow"}, {"Hen", "Egg"}, {"Wheat", "Bread"}, {"Wine", "Grapes"}})
    Choose(player, {one, other});
  // The tally answers a tap while one pair is still left, which must not end the game.
  player.Tap("Tally");
  EXPECT_EQ(Find<SpriteRenderer>("Tally")->sprite->Name(), "1");
  EXPECT_FALSE(TheMinigame()->Finished());
  Choose(player, {"Maize", "Popcorn"});
  EXPECT_TRUE(IsShown("Confetti"));
  player.WaitUntil(MinigameWon);
}

TEST(PicnicPlates, ABlockChosenWhileARightPairIsJudgedIsClearedByTheVerdict) {
  Player player = Player::In("picnic_plates");
  Begin(player);
  for (const char* block : {"Bee", "Honey", "Cow"}) {
    player.WaitFor(block, 2);
    player.Tap(block);
  }
  // The right pair no longer counts while it is being judged, so the one left is Cow.
  EXPECT_EQ(Selected(), 1);
  player.Wait(1.3f);
  EXPECT_EQ(Selected(), 0);
}

TEST(PicnicPlates, APlateTakesASelectionBackOrElseRattles) {
  Player player = Player::In("picnic_plates");
  Begin(player);
  Choose(player, {"Bee"});
  // In the first round the plate takes Bee back and stays still. In the second nothing is chosen,
  // so the same tap makes it rattle.
  for (const char* state : {"Still", "Rattling"}) {
    player.Tap(Target::AtWorld(FindObject("Plate5")->Position() + Vec3(0.65f, 0, 0)));
    player.Wait(0.6f);
    EXPECT_EQ(Find<Animator>("Plate5")->CurrentState()->name, state);
    player.Wait(1);
    EXPECT_EQ(Selected(), 0);
  }
}

TEST(PicnicPlates, DeselectAllClearsOneBlockButLeavesTwoToTheirVerdict) {
  Player player = Player::In("picnic_plates");
  Begin(player);
  Choose(player, {"Bee"});
  Minigame_BlockController::Instance()->DeselectAll();
  player.Step(2);
  EXPECT_EQ(Selected(), 0);

  Choose(player, {"Cow"});
  // Tapped directly, because the wait in Choose would let the verdict fall before DeselectAll is
  // called.
  player.Tap("Egg");
  Minigame_BlockController::Instance()->DeselectAll();
  player.Step(2);
  // Both blocks are still chosen, so the pair is left for its verdict.
  EXPECT_EQ(Selected(), 2);
}

TEST(PicnicPlates, WithoutARightPairClipABlockWhosePlayerIsOnStaysInSight) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: Blocks
    Minigame_BlockController: {blocksHolder: .}
    children:
      - {use: kit/thing, name: Playing, ClipPlayer: {}, Minigame_Block: {pair: Resting}}
      - {use: kit/thing, name: Resting, position: [1.5, 0], ClipPlayer: {enabled: false}, Minigame_Block: {pair: Playing}})",
                                 {.bare = true});
  ObjectTracker::onLoadFinish->Emit();
  Choose(player, {"Playing", "Resting"});
  // Its ClipPlayer is enabled, so the block stays visible. Resting has its player off and is faded
  // out, and neither can be chosen again.
  EXPECT_EQ(Find<SpriteRenderer>("Playing")->Alpha(), 1);
  EXPECT_EQ(Find<SpriteRenderer>("Resting")->Alpha(), 0);
  EXPECT_FALSE(player.CanTap("Playing"));
}

// Stands in for the game's tracker by taking the role on creation, and writes each disabled object
// to the log, where the test can look for it.
class PairTracker : public Component, public ObjectTracker {
  void OnCreate() override { TakeRole(); }
  void ChangeObjectState(const std::string& name, bool, Change change) override {
    if (change == Change::disable) LogInfo("disabled {}", name);
  }
  void CheckGameManagerData() override {}
};

TEST(PicnicPlates, ATrackerRecordsAndRestoresPairsWithoutAnyMobileManager) {
  // The list gives each block its partner: Block0 gets Block1 and Block1 gets Block0, and likewise
  // Block2 and Block3.
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - name: Blocks
    Minigame_BlockController:
      blocksHolder: .
      completeEvents: [{triggerOnce: true, eventDelay: 1, completeEvent: {on: Sign, call: SetActive, with: true}}]
    children: [{use: kit/thing, name: Block, each: [1, 0, 3, 2], step: [1.5, 0], Minigame_Block: {pair: Block$it}}]
  - {use: kit/thing, name: Digit, position: [-2, 0], MiniGame_NumberChecker: {spriteNumbers: [digits/0, digits/1]}}
  - {name: Sign, active: false})",
                                 {.bare = true});
  Object::Create("Tracker")->Add<PairTracker>();
  // Hides one pair before the load signal, as a restored save would, so that a single pair is left
  // to play.
  for (const char* saved : {"Block2", "Block3"}) FindObject(saved)->SetActive(false);
  ObjectTracker::onLoadFinish->Emit();

  Choose(player, {"Block0", "Block1"});
  EXPECT_TRUE(Logged("disabled Block0") && Logged("disabled Block1"));
  EXPECT_EQ(Find<SpriteRenderer>("Block0")->Alpha(), 0);
  player.Tap("Digit");
  // The event is due 1 second after the last pair, and Choose has already used up most of that
  // time.
  player.WaitUntil([] { return IsShown("Sign"); }, 0.5f);
  FindObject("Sign")->SetActive(false);
  // Longer than the event's delay, so a second run of it would have shown the sign again.
  player.Wait(1.5f);
  EXPECT_FALSE(IsShown("Sign"));
}

}  // namespace
}  // namespace game
