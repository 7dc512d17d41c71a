/*
 * Covers puzzles that are played by tapping two things: cards that swap, partners that vanish, and
 * tiles that leave a table in pairs. TapBoth makes one such move, and its wait decides whether the
 * next tap falls into the running animation or after it. The Mahjong and FittingGame tests share
 * the table built by AtTable. Where they reach out to the desktop edition, DesktopDouble takes its
 * place and records the calls, so it must be installed before the game asks for help or leaves.
 */
#include "core/edition/desktop_front_end.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/control.h"
#include "minigames/puzzles/pairs/fitting_game.h"
#include "minigames/puzzles/pairs/minigame_mahjong.h"
#include "support/desktop_game_double.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

void TapBoth(Player& player, const Target& one, const Target& other, float thenWait = 0.05f) {
  player.Tap(one);
  player.Tap(other);
  player.Wait(thenWait);
}

TEST(MoonPhases, SwappingThemIntoOrderWins) {
  Player player = Player::In("moon_phases");
  Begin(player);
  player.Screenshot("moon_phases");
  const Vec2 leftmost = Target("Card3").Middle();
  TapBoth(player, "Card3", "Card0");
  // If this tap counted, Card4 would stay chosen and the next tap on Card2 would swap the two.
  player.Tap(Target::AtPixel(Target("Card4").Middle()));  // too early to count
  player.Wait(0.7f);
  EXPECT_EQ(Target("Card0").Middle(), leftmost);
  // A second tap on the same card lets go of it, so the next pair starts with nothing chosen.
  TapBoth(player, "Card2", "Card2");
  TapBoth(player, "Card1", "Card3", 0.7f);
  EXPECT_FALSE(TheMinigame()->Finished());
  TapBoth(player, "Card2", "Card4");
  player.WaitUntil(MinigameWon);
}

TEST(PetFood, OnlyPartnersVanish) {
  Player player = Player::In("pet_food");
  Begin(player);
  player.Screenshot("pet_food");
  const std::vector<std::pair<const char*, const char*>> strangers{
      {"Rabbit", "Bone"}, {"Cat", "Mouse"}, {"Fish", "Fish"}};
  // A failed pair must leave nothing chosen, or every later pair would be shifted by one tap. Fish
  // with itself is no pair either, so all twelve things, six pairs, stay on the table.
  for (const auto& [one, other] : strangers) TapBoth(player, one, other);
  EXPECT_EQ(FindObject("Table")->ChildCount(), 12);

  const std::vector<std::pair<const char*, const char*>> partners{{"Rabbit", "Carrot"}, {"Cheese", "Mouse"},
                                                                  {"Dog", "Bone"},      {"Fish", "Cat"},
                                                                  {"Monkey", "Banana"}, {"Bee", "Flower"}};
  for (const auto& [one, other] : partners) TapBoth(player, one, other);
  player.WaitUntil(MinigameWon);
}

/// Stands in for the desktop edition's manager, interface and help.
class DesktopDouble : public Component, public QuietDesktopGame, public DesktopHud, public HelpPages {
 public:
  static Ref<DesktopDouble> Install() { return Object::Create("Desktop")->Add<DesktopDouble>(); }

  // Both lists keep the calls in order, so a test can check how often something was asked for as
  // well as what.
  std::vector<std::string> unloaded;
  std::vector<int> pages;

 private:
  // One object fills three roles, and each has to be taken by its own qualified call before the
  // game can find it there.
  void OnCreate() override {
    DesktopGame::TakeRole();
    DesktopHud::TakeRole();
    HelpPages::TakeRole();
  }
  void UnloadScene(const std::string& sceneName) override { unloaded.push_back(sceneName); }
  void OpenHelpWithSpecificPage(int pageNumber) override { pages.push_back(pageNumber); }
  void ActivateInventoryImages() override {}
};

/// One fox lies partly under a hen.
Player AtTable(const std::string& game) {
  // The given game is spliced in as one more entry of the Mahjong object, so it has to be a single
  // line of YAML. Hen1 lies half a unit beside Fox1 and at a lower z, which covers it; Fox2 and
  // Hen2 lie apart on either side.
  return Player::InYaml(R"(
  - use: kit/camera
  - name: Mahjong
    ItemVisibility: {}
    children: [{name: Exit}, {name: Help}, {name: Title}]
    )" + game + R"(
  - name: Items
    children:
      - name: $tile
        each:
          - {tile: Fox1, glyph: 🦊, at: [0, 0, 0]}
          - {tile: Hen1, glyph: 🐔, at: [0.5, 0, -1]}
          - {tile: Fox2, glyph: 🦊, at: [-3, 0, 0]}
          - {tile: Hen2, glyph: 🐔, at: [3, 0, 0]}
        position: $at
        SpriteRenderer: {sprite: emoji/$glyph}
        BoxCollider: {}
        MahjongItem: {})",
                        {.bare = true});
}

TEST(Mahjong, FreeTilesOfOnePictureGoInPairs) {
  Player player = AtTable("MinigameMahjong: {colorSelected: '#ff0000'}");
  const auto tint = [](const char* tile) { return Find<SpriteRenderer>(tile)->color; };
  player.Step(2);
  TapBoth(player, "Fox2", "Fox1", 0.3f);
  EXPECT_EQ(tint("Fox2"), Color(1, 0, 0, 1));
  EXPECT_EQ(tint("Fox1"), Color::kWhite) << "it is covered";
  // Hen2 is compared with the chosen Fox2 and does not match, so both are let go. Hen1 is tapped
  // while that comparison still runs and is ignored; otherwise it would now be red.
  TapBoth(player, "Hen2", "Hen1", 0.3f);
  EXPECT_EQ(tint("Fox2"), Color::kWhite);
  EXPECT_EQ(tint("Hen1"), Color::kWhite) << "it was tapped during the test";

  // Taking away the hens also uncovers Fox1, which is why the foxes can be paired next although
  // the same two taps failed at the start.
  TapBoth(player, "Hen1", "Hen2", 0.3f);
  EXPECT_EQ(FindObject("Items")->ChildCount(), 2);
  EXPECT_FALSE(Find<MinigameMahjong>("Mahjong")->finished);
  TapBoth(player, "Fox1", "Fox2", 0.3f);
  EXPECT_EQ(FindObject("Items")->ChildCount(), 0);
  EXPECT_TRUE(Find<MinigameMahjong>("Mahjong")->finished);
}

TEST(Mahjong, ItsHeaderLeadsToTheDesktop) {
  Player player = AtTable("MinigameMahjong: {ExitWithoutFinish: true, ShowGameTitle: true, helpPage: 9}");
  EXPECT_TRUE(IsShown("Exit") && !IsShown("Help") && IsShown("Title"));
  const auto desktop = DesktopDouble::Install();
  desktop->PairsButton = Object::Create("Pairs");
  const auto button = desktop->PairsButton->Add<Button>();
  // Switched off first, so that finding it enabled at the end proves that leaving the game
  // switched it on.
  button->SetEnabled(false);

  // This is called without an instance and opens page 4, although the table sets helpPage to 9.
  // FittingGame, by contrast, opens the page it was given.
  MinigameMahjong::Help();
  Find<MinigameMahjong>("Mahjong")->OnExitClicked();
  EXPECT_THAT(desktop->pages, ElementsAre(4));
  EXPECT_THAT(desktop->unloaded, ElementsAre(Scene::Active().Name()));
  EXPECT_TRUE(button->Enabled());
}

TEST(FittingGame, ItLeavesWhenNoPieceIsLeft) {
  Player player = AtTable("FittingGame: {helpPage: 9}");
  const auto desktop = DesktopDouble::Install();
  const auto fitting = Find<FittingGame>("Mahjong");
  fitting->Help();
  EXPECT_THAT(desktop->pages, ElementsAre(9));
  for (const Ref<Object>& piece : FindObject("Items")->Children()) {
    // Checked before each removal, so it also holds with one piece left: three checks out of four
    // must not leave the scene.
    EXPECT_TRUE(desktop->unloaded.empty());
    DestroyNow(piece);
    fitting->CheckIfFinished(nullptr);
  }
  EXPECT_THAT(desktop->unloaded, ElementsAre(Scene::Active().Name()));
}

}  // namespace
}  // namespace game
