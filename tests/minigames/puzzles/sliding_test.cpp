/*
 * Plays two boards moved by swipes: seed trays, whose rows and columns wrap round, and a pond on
 * which a skater slides on until something stops it. Swipe makes every finished move, while tests
 * that look at a row under way press, move and release by themselves. Both scenes keep a second
 * board named Copy, which has to show the same places as the first. Slots in the tray are 1.5
 * apart, so 0.75 is the point at which a drag counts as a move.
 */
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

// The distance is in world units from the object's own position. The two steps before the release
// let the board catch up with the pointer, and the wait afterwards lets it settle.
void Swipe(Player& player, const std::string& name, Vec2 by) {
  player.Press(name);
  player.MoveTo(Target::AtWorld(FindObject(name)->Position() + WithZ(by, 0)));
  player.Step(2);
  player.Release();
  player.Wait(0.4f);
}

std::string Pots(const char* tray = "Tray") {
  std::string names;
  for (const Ref<Object>& slot : FindObject(tray)->Children()) {
    // A lost or doubled pot fails here. While a row is held past half a slot the tray has an extra
    // child, so this is for a tray at rest.
    EXPECT_EQ(slot->ChildCount(), 1) << slot->Name();
    names += slot->Child(0)->Name();
  }
  return names;
}

TEST(SeedTrays, AreWonByDragsThatWrapRound) {
  Player player = Player::In("seed_trays");
  Begin(player);
  const std::string start = Pots();
  player.Press("Tray/Slot3");
  player.MoveTo(Target::AtWorld({-0.9f, 0.2f, 0}));
  player.Screenshot("seed_trays");
  player.Release();
  player.Step(4);
  // The drag held for the picture was too short to count, so letting go brings the row back.
  EXPECT_EQ(Pots(), start);

  // Three units are two slots to the left, so pots wrap round; the 0.9 upwards is ignored once the
  // row is taken.
  Swipe(player, "Tray/Slot8", {-3, 0.9f});
  Swipe(player, "Tray/Slot1", {0, -1.5f});
  EXPECT_EQ(Pots("Copy"), Pots());
  EXPECT_FALSE(TheMinigame()->Finished());
  // At 1.2 the drag is short of a whole slot but past half of one, so it still moves the row by
  // one.
  Swipe(player, "Tray/Slot2", {-1.2f, 0});
  player.WaitUntil(MinigameWon);
}

TEST(SeedTrays, NoPotIsLostAroundHalfASlotAndARestartBringsAllBack) {
  Player player = Player::In("seed_trays");
  Begin(player);
  const std::string start = Pots();
  player.Tap("Reset");
  // Nothing has been moved yet, so this reset does not count as one.
  EXPECT_FALSE(TheMinigame()->isReset);
  // The drags lie at half a slot and a hundredth to either side of it, and the last is longer than
  // the whole row of 4.5. Which way a tie falls is left open; only the set of pots must stay the
  // same.
  for (const Vec2 by : {Vec2(-0.75f, 0), Vec2(0, 0.75f), Vec2(-0.76f, 0), Vec2(0, 0.74f), Vec2(5.5f, 0)}) {
    Swipe(player, "Tray/Slot4", by);
    EXPECT_TRUE(std::ranges::is_permutation(Pots(), start));
  }
  Swipe(player, "Tray/Slot0", {1.5f, 0});
  player.Tap("Reset");
  EXPECT_EQ(Pots(), start);
  EXPECT_EQ(Pots("Copy"), start);
}

TEST(SeedTrays, ARowCatchesUpAStepAfterItIsTakenAndShowsACopyOnlyPastHalfASlot) {
  Player player = Player::In("seed_trays");
  Begin(player);
  const Ref<Object> tray = FindObject("Tray");
  const int objects = tray->ChildCount();
  const Ref<Object> pot = FindObject("Tray/Slot3")->Child(0);
  const Vec3 home = pot->Position();
  player.Press("Tray/Slot3");
  player.Step(2);
  player.MoveTo(Target::AtWorld(home + Vec3(0.7f, 0, 0)), 1);
  // The pointer has moved but the row follows a step later, so the pot is still at home. The 0.7
  // stays under half a slot, and no copy appears.
  EXPECT_EQ(pot->Position(), home);
  player.Step();
  EXPECT_NEAR(pot->Position().x, home.x + 0.7f, 0.01f);
  EXPECT_EQ(tray->ChildCount(), objects);

  // Past half a slot the pot from the far end comes round, and stays in sight at that end too. Back under half a
  // slot, the first pot of the row shows there instead.
  const Ref<Object> leaving = FindObject("Tray/Slot5")->Child(0);
  player.MoveTo(Target::AtWorld(home + Vec3(0.8f, 0, 0)), 1);
  player.Step();
  ASSERT_EQ(tray->ChildCount(), objects + 1);
  const Ref<Object> copy = tray->Children().back();
  EXPECT_EQ(copy->Name(), leaving->Name());
  // The pot from the far end stood 3 to the right of home. Its copy stands there, moved by the
  // drag, at 3.8, while the pot itself has jumped to one slot before the row's start, at -0.7.
  EXPECT_NEAR(copy->Position().x, home.x + 0.8f + 2 * 1.5f, 0.01f);
  EXPECT_NEAR(leaving->Position().x, home.x + 0.8f - 1.5f, 0.01f);
  player.MoveTo(Target::AtWorld(home + Vec3(0.6f, 0, 0)), 1);
  player.Step();
  // Now the extra pot is one slot beyond the far end, at 0.6 + 4.5 = 5.1 from home. It lasts until
  // the row is let go and has settled.
  EXPECT_NEAR(tray->Children().back()->Position().x, home.x + 0.6f + 3 * 1.5f, 0.01f);
  player.Release();
  player.Wait(0.4f);
  EXPECT_EQ(tray->ChildCount(), objects);
}

TEST(SeedTrays, APressThatTakesToNoLineFramesItsPotAndSettlesItsColumn) {
  Player player = Player::In("seed_trays");
  Begin(player);
  const auto pot = [](int slot) { return FindObject(fmt::format("Tray/Slot{}", slot))->Child(0); };
  const Vec3 aside{0.2f, 0.1f, -0.1f};
  // Slot 1 shares the column of slot 4 and slot 5 shares its row, so moving all three aside shows
  // which line is settled on release.
  for (const int slot : {1, 4, 5}) pot(slot)->SetLocalPosition(aside);
  player.Press("Tray/Slot4");
  player.Step(2);
  EXPECT_TRUE(Near(FindObject("Bed/Highlight")->Position(), pot(4)->Position(), 0.001f));
  player.Release();
  player.Step(2);
  EXPECT_EQ(pot(4)->LocalPosition(), Vec3(0));
  EXPECT_EQ(pot(1)->LocalPosition(), Vec3(0));
  EXPECT_EQ(pot(5)->LocalPosition(), aside) << "not in the column";
}

TEST(SeedTrays, ThePotThatWrapsRoundKeepsItsSizeInScaledSlots) {
  Player player = Player::In("seed_trays");
  Begin(player);
  const Ref<Object> tray = FindObject("Tray");
  for (const Ref<Object>& slot : tray->Children()) slot->SetLocalScale(Vec3(0.5f));
  const Ref<Object> leaving = FindObject("Tray/Slot5")->Child(0);
  player.Press("Tray/Slot3");
  player.MoveTo(Target::AtWorld(FindObject("Tray/Slot3")->Position() + Vec3(1, 0, 0)));
  player.Step();
  const Ref<Object> copy = tray->Children().back();
  EXPECT_EQ(copy->Name(), leaving->Name());
  // The copy hangs on the tray and not in a slot, so it must carry the slot's scale of 0.5 in its
  // own to look as large as the pot it stands for.
  EXPECT_NEAR(copy->LocalScale().x, leaving->LocalScale().x * 0.5f, 0.001f);
}

TEST(SlidingBoards, ARestartPutsTheTokensThatCameHomeInTheMiddleOfTheirSlots) {
  struct Case {
    const char *scene, *token;
    Vec2 drag;
  };
  for (const auto& [scene, token, drag] :
       {Case{"seed_trays", "Tray/Slot0", {1.5f, 0}}, {"frozen_pond", "Ice/A1", {1.2f, 0}}}) {
    SCOPED_TRACE(scene);
    Player player = Player::In(scene);
    // The mirror is found by putting Copy in place of the board's name, so Tray/Slot0 becomes
    // Copy/Slot0.
    const Ref<Object> moved = FindObject(token)->Child(0),
                      mirror =
                          FindObject("Copy/" + std::string(token).substr(std::string(token).find('/') + 1))->Child(0);
    // Both tokens are put off centre before play starts, so the reset cannot pass by merely
    // restoring the positions it found.
    moved->SetLocalPosition({0.2f, 0.1f, 0});
    mirror->SetLocalPosition({0.2f, 0.1f, 0});
    Begin(player);
    Swipe(player, token, drag);
    // Without this check, a swipe that did nothing would let the test pass with the token never
    // having left.
    EXPECT_NE(moved->Parent()->Name(), FindObject(token)->Name());
    player.Tap("Reset");
    EXPECT_TRUE(moved->Parent() == FindObject(token) && moved->LocalPosition() == Vec3(0));
    EXPECT_EQ(mirror->LocalPosition(), Vec3(0));
  }
}

TEST(SlidingBoards, BadSettingsAreReportedAndIgnored) {
  Player player = Player::InYaml(R"(
  - name: Broken
    TqMatrixDrag: {matrixLength: 2, slotDistance: [1, 1], slots: [{slot: .}]}
    TqLastSlotMinigame: {tokens: [{token: .}]}
)",
                                 {.bare = true});
  player.Step(2);
  // Both components sit on the same object, so its path has to turn up twice in the log.
  EXPECT_EQ(TimesLogged("/Broken"), 2);
}

class FrozenPond : public testing::Test {
 protected:
  FrozenPond() { Begin(player); }

  /// Where the skater ends up. The board's own is the first of that name.
  std::string Skate(const char* who, Vec2 direction) {
    // The swipe waits for the skater to stop, and only then is its square read. Every call also
    // checks that the copy of the board shows the skater on that same square.
    Swipe(player, who, direction * 1.2f);
    const std::string square = FindObject(who)->Parent()->Name();
    EXPECT_TRUE(IsShown(fmt::format("Copy/{}/{}", square, who)));
    return square;
  }

  Player player = Player::In("frozen_pond");
};

TEST_F(FrozenPond, IsWonByUsingTheOthersAsStops) {
  player.Screenshot("frozen_pond");
  // Letters run to the right and numbers downwards. The order of the moves matters, since a skater
  // stops only where another one or an edge is already in its way.
  EXPECT_EQ(Skate("Penguin", {1, 0}), "C1");
  Skate("Penguin", {0, -1});
  Skate("Penguin", {1, 0});
  Skate("Seal", {0, -1});
  EXPECT_EQ(Skate("Seal", {-1, 0}), "C2");
  EXPECT_FALSE(TheMinigame()->Finished());
  Skate("Duck", {1, 0});
  player.WaitUntil(MinigameWon);
}

TEST_F(FrozenPond, ASwipeThatIsLetGoTooSoonIsDroppedWhenThePointerMovesOn) {
  // At 0.4 the swipe is too short to send the penguin off. Moving the pointer to the button
  // afterwards must not complete it, and the next full swipe has to work as usual.
  Swipe(player, "Penguin", {0.4f, 0});
  player.Tap("Reset");
  EXPECT_TRUE(IsShown("Ice/A1/Penguin"));
  EXPECT_EQ(Skate("Penguin", {1, 0}), "C1");
}

TEST_F(FrozenPond, ASwipeAtAnEdgeOrASkaterMovesNothingAndAResetPutsAllBack) {
  // The longer part of a slanted swipe decides its direction. Taken as down, this one would end on
  // A2, and the last one below, taken as up, would end on A1.
  EXPECT_EQ(Skate("Penguin", {-1, -0.3f}), "A1");
  EXPECT_EQ(Skate("Penguin", {0, -1}), "A2");
  // The same swipe again finds the way blocked, so the penguin stays on A2.
  EXPECT_EQ(Skate("Penguin", {0, -1}), "A2");
  EXPECT_EQ(Skate("Penguin", {1, 0.3f}), "A2");
  player.Tap("Reset");
  EXPECT_TRUE(IsShown("Ice/A1/Penguin") && IsShown("Copy/A1/Penguin") && TheMinigame()->isReset);
}

}  // namespace
}  // namespace game
