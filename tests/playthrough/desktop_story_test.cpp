#include "playthrough/desktop_visitor.h"

namespace game {
namespace {

using namespace support;

TEST(DesktopStory, Explore) {
  Player player = Player::In("01_window", {.edition = "desktop", .frameSeconds = 1.f / 30});
  Visitor visitor(player);
  player.WaitForScene("01_window");
  visitor.HearIntro();
  visitor.Take("Lantern");
  visitor.LookDown();
  visitor.Take("Oilcan");
  visitor.LookUp();
  visitor.Use("oil_can", "Latch");
  visitor.Take("Bell");
  visitor.LookDown();
  visitor.Enter("Chest", "01_window_ZZ_chest");
  visitor.Take("Key");
  visitor.Take("Wand");
  visitor.Leave("Shut", "01_window");
  visitor.Enter("SewingBasket", "MG_01_oddments");
  visitor.Picture("oddments");
  visitor.TidyOddments();
  player.WaitForScene("01_window");
  player.Wait(1);
  visitor.Picture("back-home");
  visitor.LookDown();
  visitor.Use("cottage_key", "Door");
  visitor.Enter("DoorDownTrigger", "02_lane");
  visitor.Picture("lane");
  visitor.Enter("Miller", "DLG_02_miller");
  visitor.Picture("miller");
  visitor.Listen(6);
  player.WaitForScene("02_lane");
  visitor.Take("GrassWand");
  visitor.Enter("Wheel", "MG_02_wheel");
  visitor.Picture("wheel");
  visitor.MendWheel();
  player.WaitForScene("02_lane");
  player.Wait(1);
  visitor.Picture("lane-clear");
  visitor.Enter("ToMill", "03_mill");
  visitor.Picture("mill");
  visitor.Use("cottage_lantern", "LoftHatch");
  visitor.Enter("Loft", "HO_03_loft");
  visitor.Picture("loft");
  visitor.SearchLoft();
  player.WaitForScene("03_mill");
  player.Wait(1);
  visitor.Picture("mill-after-loft");
  visitor.Take("LoftGhost");
  visitor.Take("TreeWand");
  visitor.Enter("Sacks", "MG_03_sacks");
  visitor.Picture("sacks");
  visitor.ClearSacks();
  visitor.Take("Cog");
  visitor.Leave("Exit", "03_mill");
  visitor.Use("mill_cog", "Gearbox");
  visitor.Use("sewing_spool", "Sail");
  visitor.Use("mill_spanner", "Brake");
  visitor.Click("Lever");
  player.Wait(1.5f);
  visitor.Picture("mill-turning");
  visitor.Enter("Supper", "MG_03_supper");
  visitor.Picture("supper");
  visitor.LaySupper();
  visitor.Take("PuzzlePiece");
  visitor.Leave("Exit", "03_mill");
  visitor.Enter("ToLane", "02_lane");
  visitor.Picture("lane-open");
  visitor.Use("lark_bell", "Oak");
  visitor.Enter("Lark", "DLG_02_song");
  visitor.Listen(4);
  player.Wait(1);
  visitor.Picture("the-end");
}

}  // namespace
}  // namespace game

namespace game {
namespace {
using namespace support;
TEST(DesktopStory, Sacks) {
  Player player = Player::In("03_mill", {.edition = "desktop", .frameSeconds = 1.f / 30});
  Visitor visitor(player);
  player.WaitForScene("03_mill");
  player.Wait(1);
  visitor.Enter("Sacks", "MG_03_sacks");
  visitor.ClearSacks();
  visitor.Picture("sacks-cleared");
  engine::LogInfo("taking the cog");
  visitor.Take("Cog");
  engine::LogInfo("leaving");
  visitor.Leave("Exit", "03_mill");
  visitor.Picture("cog");
  EXPECT_TRUE(visitor.InBag("mill_cog"));
}
}  // namespace
}  // namespace game
