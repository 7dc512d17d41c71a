/*
 * Plays the quilt scene, where two taps exchange a pair of patches, and a small hand-written board
 * that tests how a shape is read from a name. Patch finds a patch in the main set or in its
 * mirrored copy, and Swap taps two and waits for the exchange, so positions are read at rest.
 */
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

Ref<Object> Patch(const std::string& name, const char* set = "Patches") {
  return FindObject(fmt::format("{}/patch_{}", set, name));
}

void Swap(Player& player, const char* first, const char* second) {
  for (const char* name : {first, second}) player.Tap(Patch(name));
  player.Wait(0.4f);
}

TEST(PatchworkQuilt, IsWonBySwapsThatTheMirrorRepeatsAndStaysWon) {
  Player player = Player::In("patchwork_quilt");
  Begin(player);
  player.Tap(Patch("red_00"));
  player.Screenshot("patchwork_quilt");
  player.Tap(Patch("red_00"));
  player.Wait(0.4f);
  EXPECT_TRUE(IsShown("Column0/Lamp0") && !IsShown("Row0/Lamp1"));

  // In each pair the two share a colour or the two digits after it, as an exchange requires; none
  // but the last may finish the quilt.
  for (const auto& [first, second] : {std::pair("gold_01", "green_01"),
                                      {"green_02", "green_01"},
                                      {"green_01", "blue_01"},
                                      {"red_00", "red_02"},
                                      {"blue_00", "gold_00"},
                                      {"green_00", "gold_00"},
                                      {"red_02", "red_01"}}) {
    EXPECT_FALSE(TheMinigame()->Finished());
    Swap(player, first, second);
    EXPECT_TRUE(Near(Patch(first)->LocalPosition(), Patch(first, "Copy")->LocalPosition(), 0.001f));
  }
  EXPECT_TRUE(IsShown("Row0/Lamp1"));
  Swap(player, "red_00", "red_01");
  EXPECT_TRUE(TheMinigame()->Finished() && !TheMinigame()->pause) << "a swap after the win has started it again";
  player.WaitUntil(MinigameWon);
}

TEST(PatchworkQuilt, PatchesThatAreUnlikeOrApartOnlyEndTheSelection) {
  Player player = Player::In("patchwork_quilt");
  Begin(player);
  const Vec3 home = Patch("red_02")->Position();
  // green_00 differs from red_02 in colour and digits, while red_01 is alike in colour and refused
  // for where it lies.
  for (const char* other : {"green_00", "red_01"}) {
    Swap(player, "red_02", other);
    EXPECT_EQ(Patch("red_02")->Position(), home);
    EXPECT_FALSE(IsShown("Highlight"));
  }
}

TEST(SwapGrid, AShapeIsReadFromTheTwoCharactersAfterTheSecondUnderscore) {
  Player player = Player::InYaml(R"(
  - use: kit/minigame
    with: {class: TqSwapMinigame}
    TqSwapMinigame:
      showDescription: false
      onStartEvents: [{call: TqSwapMinigame.StartSwapMinigame}]
      n: 2
      m: 1
      containerObject: /Patches
      rowOrderColor: [red, red]
      finalPositionRow: [-1]
      animationDuration: 0.1
  - name: Patches
    children:
      - {name: patch_red_0_a, BoxCollider: {}, children: [{name: Highlight, active: false}]}
      - {name: patch_red_xx, position: [2, 0], BoxCollider: {}, children: [{name: Highlight, active: false}]}
)");
  player.Step(2);
  // The characters read are "0_" and "xx". Neither is a number, so both give -1, the shape that
  // finalPositionRow asks for, and exchanging the two red patches leaves the column solved.
  for (const char* name : {"Patches/patch_red_0_a", "Patches/patch_red_xx"}) player.Tap(name);
  EXPECT_TRUE(TheMinigame()->Finished()) << "\"0_\" is no number, so both patches have the shape -1";
}

}  // namespace
}  // namespace game
