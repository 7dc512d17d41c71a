/*
 * Plays scenes with the whole desktop interface and checks what it shows, hides and keeps. A
 * scene's name picks the layout, and SetUI switches its parts, empties the bars when hiding and
 * gives the hint button back when showing again. The rest covers what hangs on the interface: the
 * map, the fades, the zones that bring back item pictures, the keepsake counters and the fit on
 * several screens. One UIManager outlives a change of scene, so the last test counts what remains
 * after a second scene has brought its own copy.
 */
#include "desktop/ui/hud/ui_manager.h"

#include "desktop/ui/map/map_control.h"

#include "desktop/ui/interface_room.h"
#include "engine/content/assets.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "interaction/room.h"
#include "minigames/framework/minigame_ui.h"

namespace game {
namespace {

using namespace support;

constexpr std::string_view kKey =
    "  - {use: kit/thing, name: Key, position: [-2, 0], ItemBehaviour: {item: items/door_key}}\n";

// The extra objects follow the key in the same list, so they need the same indent of two spaces.
Player InScene(const std::string& name, const std::string& more = "") {
  return InInterfaceRoom(name, std::string(kKey) + more);
}

Ref<UIManager> Hud() { return UIManager::Instance(); }

/// The parts of the interface that a layout switches, as they are now.
std::vector<std::string> Shown() {
  // The result follows the order of this list, and the tests compare whole vectors, so the
  // expected lists must keep that order too.
  static const char* const parts[] = {
      "PairsButton",        "SkipButton", "MapButton", "SettingsButton", "DiaryButton", "StrategyButton",
      "CollectiblesButton", "Fluid",      "Bar/Frame", "Bar/FrameHO",    "CapLeft",     "CapRight",
      "Viewport/Content",   "Bar/Wanted"};
  std::vector<std::string> shown;
  for (const char* part : parts) {
    if (IsShown(part)) shown.emplace_back(part);
  }
  return shown;
}

// Both are needed: a button may accept presses while its picture is off, and the layout without an
// interface has to fail this.
bool HintWorks() { return Find<Button>("HintButton")->interactable && Find<Image>("HintButton")->Enabled(); }

TEST(Interface, EachSceneGetsTheLayoutThatItsNameAsksFor) {
  const std::vector<std::string> normal = {"MapButton",          "SettingsButton",  "DiaryButton", "StrategyButton",
                                           "CollectiblesButton", "Fluid",           "Bar/Frame",   "CapLeft",
                                           "CapRight",           "Viewport/Content"};
  // The frame of the bar stays as it was: here, as the template has it.
  const std::vector<std::string> search = {"PairsButton", "SettingsButton", "CollectiblesButton",
                                           "Fluid",       "Bar/Frame",      "Bar/FrameHO",
                                           "CapLeft",     "CapRight",       "Bar/Wanted"};
  // The ending of the name decides, and its case counts: _DLG shows nothing, _HO and _MG give the
  // search layout, while shed_ho gets the normal one like any other name.
  const struct {
    const char* scene;
    std::vector<std::string> shown;
  } cases[] = {
      {"cottage", normal}, {"porch_DLG", {}}, {"loft_HO", search}, {"cellar_MG", search}, {"shed_ho", normal},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.scene);
    Player player = InScene(each.scene);
    EXPECT_EQ(Shown(), each.shown);
    EXPECT_EQ(HintWorks(), !each.shown.empty());
  }
}

TEST(Interface, HidingEmptiesBothBarsAndShowingMakesTheHintUsableAgain) {
  Player player = InScene("cottage");
  WaitForFadeIn(player);
  Take(player, "Key");
  EXPECT_THAT(Inventory(), testing::ElementsAre("door_key"));
  EXPECT_FALSE(IsShown("Key"));
  player.Screenshot("interface_normal");

  const auto button = Find<Button>("HintButton");
  button->SetInteractable(false);  // as while it refills
  // Put into the search list of a scene with the normal layout, so that there is something for the
  // next show to clear.
  FindAsset<Item>("hidden/attic/violin")->AddItemInInventoryHO(false, false);
  Hud()->SetUI(true);
  player.Step();
  EXPECT_FALSE(button->interactable) << "a second show leaves the button alone";
  EXPECT_EQ(Hud()->InventoryHO->ChildCount(), 0) << "the usual bar clears the search list";

  // The reference is kept to see the slot itself destroyed: it turns false once its object is
  // gone, which an empty bar alone would not prove.
  const Ref<Object> slot = Hud()->Inventory->Child(0);
  Hud()->SetUI(false);
  EXPECT_FALSE(button->interactable);
  player.Step();
  EXPECT_FALSE(slot);
  EXPECT_EQ(Hud()->Inventory->ChildCount(), 0);
  Hud()->SetUI(true);
  player.Step();
  EXPECT_TRUE(button->interactable);
  // The interface makes no slots; the bar's tracker fills it again from what it wrote as it was hidden.
  EXPECT_THAT(Inventory(), testing::ElementsAre("door_key"));
}

TEST(Interface, TheSearchListHoldsTenThingsWithinItsFrame) {
  Player player = InScene("loft_HO");
  WaitForFadeIn(player);
  for (const char* name :
       {"violin", "anchor", "boot", "umbrella", "crown", "trumpet", "kite", "telescope", "scissors", "teddy"})
    FindAsset<Item>(fmt::format("hidden/attic/{}", name))->AddItemInInventoryHO(false, false);
  player.Step();
  player.Screenshot("interface_search");
  const auto frame = Find<Widget>("Bar/FrameHO")->WorldCorners();
  const Ref<Object> list = Hud()->InventoryHO;
  ASSERT_EQ(list->ChildCount(), 10);
  // Corner 0 is the lower left and corner 2 the upper right, so the left edge of the first thing
  // and the right edge of the tenth are held against the two sides of the frame.
  EXPECT_GT(list->Child(0)->Get<Widget>()->WorldCorners()[0].x, frame[0].x);
  EXPECT_LT(list->Child(9)->Get<Widget>()->WorldCorners()[2].x, frame[2].x);
}

TEST(Interface, TheMapComesWithTheInterfaceAndItsButtonOpensIt) {
  Player player = InScene("cottage");
  WaitForFadeIn(player);
  EXPECT_EQ(*UIManager::Map, MapControl::Instance());
  player.Tap("MapButton");
  player.Wait(0.5f);
  player.Screenshot("interface_map");
  EXPECT_FALSE(IsShown("SettingsButton")) << "the map hides the interface";
  player.Tap("CloseMapButton");
  player.Wait(0.5f);
  EXPECT_TRUE(IsShown("SettingsButton") && IsShown("MapButton"));
}

TEST(Interface, AMissingPartStopsTheSwitchWithAWarning) {
  Player player = InScene("cottage");
  Destroy(Hud()->MapButton);
  player.Step();
  // The parts are switched one after another. The settings button comes after the missing map
  // button, so it is never reached and stays visible.
  Hud()->SetUI(false);
  EXPECT_TRUE(Logged("the Object it needs is missing or destroyed"));
  EXPECT_FALSE(IsShown("PairsButton") || IsShown("SkipButton"));
  EXPECT_TRUE(IsShown("SettingsButton")) << "what comes after the missing part stays";
}

TEST(Interface, FadesRunOnScaledTimeAndTheCombinedOneComesBack) {
  Player player = InScene("cottage");
  WaitForFadeIn(player);
  const auto fade = Find<Image>("Fade");
  Hud()->FadeOut(false);
  player.Wait(0.1f);
  // Half way after 0.1 seconds means a fade of about 0.2 seconds; the further 0.2 therefore ends
  // it at full, where it stays until FadeIn is called.
  EXPECT_NEAR(fade->Alpha(), 0.5f, 0.1f);
  player.Wait(0.2f);
  EXPECT_TRUE(IsShown("Fade"));
  EXPECT_EQ(fade->Alpha(), 1);
  Hud()->FadeIn();
  player.Wait(0.3f);
  EXPECT_FALSE(IsShown("Fade"));

  Time::SetScale(0);
  player.Step();
  Hud()->FadeOut(false);
  player.Step();
  // The value is taken after the pause is in force, so that the half second of waiting that
  // follows can be compared with it exactly.
  const float paused = fade->Alpha();
  player.Wait(0.5f);
  EXPECT_EQ(fade->Alpha(), paused) << "a paused game does not fade";
  Time::SetScale(1);
  player.Wait(0.3f);

  // Without a duration the fade is full at the next step. The argument true makes it clear again
  // without a call to FadeIn: still there after 0.15 seconds, gone by 0.5.
  Hud()->fadeOutDuration = 0;
  Hud()->FadeOut(true);
  player.Step();
  EXPECT_EQ(fade->Alpha(), 1) << "at once";
  player.Wait(0.15f);
  EXPECT_TRUE(IsShown("Fade"));
  player.Wait(0.35f);
  EXPECT_FALSE(IsShown("Fade"));
}

TEST(Interface, AZoneShowsTheHiddenPicturesUnlessASceneWasJustLaidOver) {
  Player player = InScene("cottage", R"(
  - {name: Triggers, children: [{use: kit/zone, name: Drawer, position: [2, 0]}]}
)");
  WaitForFadeIn(player);
  Take(player, "Key");
  const auto picture = SlotOf("door_key")->GetImage();
  EXPECT_EQ(Hud()->Get<Canvas>()->Order(), 100);

  // With the additive mode still noted, the tap on the zone leaves the picture off. The same tap
  // in single mode turns it on, and the message is logged for that one alone, hence the count of
  // 1.
  Hud()->loadingMode = LoadMode::Additive;
  picture->SetEnabled(false);
  player.Tap("Drawer");
  player.Wait(0.5f);
  EXPECT_FALSE(picture->Enabled());

  Hud()->loadingMode = LoadMode::Single;
  player.Tap("Drawer");
  player.Wait(0.5f);
  EXPECT_TRUE(picture->Enabled());
  EXPECT_EQ(TimesLogged("aktiviraam image"), 1);
}

TEST(Interface, FitsTheUsualShapesOfScreen) {
  const auto reachable = [](Player& player, std::initializer_list<const char*> targets, const std::string& where) {
    for (const char* target : targets) EXPECT_TRUE(player.CanTap(target)) << target << " at " << where;
  };
  // These are 16:9, 4:3 and a wide 2.2:1, so parts anchored to the edges are tried both closer
  // together and further apart than usual.
  for (const engine::Resolution window : {engine::Resolution{1280, 720}, {1024, 768}, {1584, 720}}) {
    const std::string size = fmt::format("{}x{}", window.width, window.height);
    Player player = Player::In("study", {.edition = "desktop", .window = window, .bare = true});
    WaitForFadeIn(player);
    player.Screenshot("interface_" + size);
    reachable(
        player,
        {"SettingsButton", "MapButton", "DiaryButton", "StrategyButton", "CollectiblesButton", "HintButton", "Key"},
        size);

    player.Tap("SettingsButton");
    player.Tap("OpenOptions");
    player.Wait(0.3f);
    player.Screenshot("options_" + size);
    reachable(player, {"Music/Slider", "Voices/Slider", "FullScreen/Toggle", "Options/Buttons/Save", "Options/Close"},
              size);
    // The options were opened from the settings panel, so there are two to close before the
    // buttons of the interface are used again.
    player.Tap("Options/Close");
    player.Tap("Panel/Close");

    player.Tap("StrategyButton");
    player.Wait(0.3f);
    player.Tap("Book/Next");
    player.Screenshot("guide_" + size);
    reachable(player, {"Book/Previous", "Book/Next", "Book/Contents", "Book/Close"}, size);
  }
}

TEST(Interface, TheVaseShowsTheKeepsakesForAWhileAndAFindCountsOnIt) {
  Player player = Player::In("study", {.edition = "desktop", .bare = true});
  WaitForFadeIn(player);
  const auto shown = [] {
    std::vector<std::string> counters;
    for (const char* kind : {"Puzzle", "Wands", "Ghosts"})
      if (IsShown(fmt::format("Keepsakes/{}", kind))) counters.push_back(TextOf(fmt::format("Keepsakes/{}", kind)));
    return counters;
  };
  EXPECT_THAT(shown(), testing::IsEmpty());

  player.Tap("CollectiblesButton");
  player.Step();
  player.Screenshot("interface_keepsakes");
  EXPECT_THAT(shown(), testing::ElementsAre("Pieces 0/12", "Wands 0/6", "Ghosts 0/6"));
  const auto top = [](const char* kind) { return Find<Widget>(fmt::format("Keepsakes/{}", kind))->WorldCorners(); };
  EXPECT_GT(top("Puzzle")[0].y, top("Wands")[2].y) << "the counters stand one under another";
  player.Wait(3);
  // The second tap comes about 3 seconds in, and the counters are still there 3 seconds later but
  // gone after another 1.1. Their time thus lies between 3 and roughly 4.1 seconds, counted from
  // the latest tap.
  player.Tap("CollectiblesButton");
  player.Wait(3);
  EXPECT_EQ(shown().size(), 3u) << "a second tap gives them their time afresh";
  player.Wait(1.1f);
  EXPECT_THAT(shown(), testing::IsEmpty());

  player.Tap("Ghost");
  player.Wait(0.5f);
  // A find shows the counter of its own kind and not the other two, unlike a tap on the vase.
  EXPECT_THAT(shown(), testing::ElementsAre("Ghosts 1/6"));
  EXPECT_FALSE(FindObject("Ghost", Inactive::Include)) << "it has gone to the counter";
}

TEST(Interface, OneInterfaceLastsTheGameAndALaterCopyGivesWayWhole) {
  // Each scene holds the managers with an interface of their own, as a scene does that may be played first.
  Player player = InInterfaceRoom("hall", "", {"yard"});
  const Ref<UIManager> first = Hud();
  DesktopGame::Current()->LoadScene("yard", "");
  player.WaitForScene("yard");
  EXPECT_EQ(Hud(), first);
  // Inactive objects are counted too, so a copy that was merely switched off would be noticed.
  for (const size_t count :
       {FindAll<UIManager>(Inactive::Include).size(), FindAll<MinigameUI>(Inactive::Include).size(),
        FindAll<HandControl>(Inactive::Include).size()})
    EXPECT_EQ(count, 1u);
  player.Step();
  const auto named = [](const Ref<Object>& object) { return object->Name() == "Hud"; };
  // The components may be gone while an object of the copy is left behind, so the objects named
  // Hud are counted as well, one step later.
  EXPECT_EQ(std::ranges::count_if(FindAllObjects(Inactive::Include), named), 1) << "nothing of the copy stays";
}

}  // namespace
}  // namespace game
