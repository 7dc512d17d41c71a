#include "interaction/hints/hint_list.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

class Garage : public testing::Test {
 protected:
  Garage() { Begin(player); }

  /// Each field is given as its row and its column: 23 is row 2, column 3.
  void Tap(std::initializer_list<int> fields) {
    for (const int field : fields) {
      player.Tap(fmt::format("Field{}", field / 10 * 6 + field % 10));
      player.Wait(2);
    }
  }

  static std::string PlaceOf(const char* thing) { return FindObject(thing)->Parent()->Name(); }
  static std::string Hint() { return HintList::GetList()->HintObjects.at(0).obj->Name(); }

  Player player = Player::In("tidy_garage");
};

TEST_F(Garage, IsWonByFollowingTheHints) {
  EXPECT_EQ(Hint(), "Middle");
  Tap({22, 23, 14, 24, 34});
  EXPECT_EQ(Hint(), "Upper");
  player.Screenshot("tidy_garage");
  Tap({1, 11, 20, 21, 22, 23, 24, 35, 25, 15});
  EXPECT_EQ(Hint(), "Lower");
  Tap({42, 32, 22, 2, 12, 21, 22, 23, 24, 15});
  EXPECT_FALSE(TheMinigame()->Finished());
  Tap({25});
  player.WaitUntil(MinigameWon);
}

TEST_F(Garage, RefusesWhatCannotBeDoneAndResets) {
  Tap({11, 23, 25});
  EXPECT_EQ(PlaceOf("Dolly"), "Field12") << "diagonal, far, and walled off";
  Tap({10, 11, 12});
  EXPECT_EQ(PlaceOf("Upper"), "Field8") << "stopped by a pillar";
  Tap({22, 12, 2});
  EXPECT_EQ(PlaceOf("Upper"), "Field2") << "stopped by the edge";
  Tap({22, 23, 14, 24, 34});
  player.Tap("Reset");
  EXPECT_EQ(PlaceOf("Dolly") + PlaceOf("Upper") + PlaceOf("Middle"), "Field12Field7Field15");
  EXPECT_EQ(Hint(), "Middle");
  EXPECT_TRUE(TheMinigame()->isReset);
}

}  // namespace
}  // namespace game
