/*
 * Plays the desktop tutorial with simulated taps and waits, then checks the words shown, the
 * marks, the locked buttons and the saved progress. Tutorial() builds a small room by joining
 * kRoom with YAML for the tutorial, after creating a Profile in the wanted state and a Manager;
 * what these two log stands as evidence of saves and of scenes brought in on top. The tests on the
 * samples load guide_porch and 01_window instead and go through PlayerProfile and SaveSystem.
 * Waits are part of what is tested: a step looks for its scene half a second after it begins, so
 * several checks fall just before or after that moment.
 */
#include "core/edition/desktop_game.h"
#include "core/edition/desktop_profile.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/tutorial/tutorial_canvas.h"
#include "desktop/ui/tutorial/tutorial_progress.h"
#include "engine/content/enum_names.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "interaction/inventory/bars.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/item.h"
#include "support/player.h"

namespace game {
namespace {

using namespace support;
using enum TutorialState;

/// The profile, which says what it saves.
class Profile : public Component, public DesktopProfile {
  // Kept across loads because a test may change scene and go on reading the same progress. Taking
  // the role comes before any use of TheProfile(), which asks DesktopProfile::Current().
  void OnCreate() override {
    Owner().KeepAcrossLoads();
    TakeRole();
  }
  bool HasSaveFile() const override { return true; }
  // Logs the state and step as they stand at the moment of the call. The tests match this text, as
  // in "saved FULL at 1", and also check that "saved" is absent, so a change of wording must be
  // made in both places.
  void SaveAsLastPlayed() override { LogInfo("saved {} at {}", NameOf(tutorial), tutorialStep); }
};

/// Says what it would load.
class Manager : public Component, public DesktopGame {
  void OnCreate() override {
    Owner().KeepAcrossLoads();
    TakeRole();
  }
  // Loads for real, while the additive load below just logs the name. A step can therefore name a
  // scene such as drawer_ZZ, for which its test supplies no file.
  void LoadScene(const std::string& name, const std::string&) override { Scenes::Load(name); }
  void LoadSceneAdditive(const std::string& name) override { LogInfo("on top: {}", name); }
  void UnloadScene(const std::string&) override {}
  // The engine:: prefix is needed: inside this class a plain Destroy would find this method and
  // call itself without end.
  void Destroy(Ref<Object> obj) override { engine::Destroy(obj); }
  void AddTriggerToActivate(const std::string&, const std::string&) override {}
  void AddTriggerToDestroy(const std::string&, const std::string&) override {}
  void AddObjectToDestroy(const std::string&, const std::string&) override {}
};

/// A lantern to look at, a zone, and two buttons. The full tutorial looks, goes through the gate, presses Open and
/// looks again; the special one only presses Open.
constexpr const char* kRoom = R"(
  - use: kit/camera
  - use: kit/items
  - use: launch/localization
  - {use: kit/thing, name: Lantern, with: {glyph: 🏮}, position: [-3, 1.5]}
  - name: Triggers
    children: [{use: kit/zone, name: Gate, position: [3, -1], ZoneTriggerControl: {zoneType: none}}]
  - name: Buttons
    Canvas: {camera: Main Camera}
    children:
      - {use: ui/button, name: $it, each: [Open, Other], with: {text: $it}, position: [-150, -250], step: [300, 0]}
  - use: desktop/tutorial)";
// Starts with a line break and four spaces because it is pasted straight after the last line of
// kRoom, where `with` becomes a key of the desktop/tutorial entry. Steps count from 0, so Lantern
// is 0, Gate 1, Open 2 and the second Lantern 3, which are the numbers in the expected logs.
constexpr const char* kSteps = R"(
    with:
      full:
        - {tutorialItemName: Lantern, description: Look, clickToContinue: true, inScene: test}
        - {tutorialItemName: Gate, description: Go, inScene: test}
        - {tutorialItemName: Open, description: Press, inScene: test}
        - {tutorialItemName: Lantern, description: Again, clickToContinue: true, inScene: test}
      special:
        - {tutorialItemName: Open, description: Only this, inScene: test})";

/// `tutorial` goes on with the keys of the tutorial's canvas, and may add further objects.
Player Tutorial(TutorialState state, int step = 0, const std::string& tutorial = kSteps,
                std::map<std::string, std::string> files = {}) {
  // Captures state and step by value, so the function stays valid after Tutorial() has returned,
  // whenever the player runs it.
  const auto prepare = [state, step] {
    const auto profile = Object::Create("Profile")->Add<Profile>();
    profile->tutorial = state;
    profile->tutorialStep = step;
    Object::Create("Manager")->Add<Manager>();
  };
  // The two texts are joined as they are, with nothing between them. A replacement for kSteps must
  // bring its own line break and the indentation of a key under the last list entry.
  return Player::InYaml(kRoom + tutorial,
                        {.edition = "desktop", .files = std::move(files), .bare = true, .prepare = prepare});
}

// Asks for the current profile at every call instead of keeping one, so that it also answers
// rightly after a restart. There must be a current profile.
DesktopProfile& TheProfile() { return *DesktopProfile::Current(); }
// Refers to the text inside the live widget: compare it at once, and call again after a tap or a
// step.
const std::string& Words() { return Find<Text>("TutorialCanvas/Steps/Box/Words")->text; }
// Reads just the flag that the tutorial locks and frees; whether the button can be seen is a
// matter for IsShown.
bool Works(std::string_view button) { return Find<Button>(button)->interactable; }
// A point away from the Lantern at (-3, 1.5) and the Gate at (3, -1), for clicks that should count
// as a click but hit neither.
Target Nowhere() { return Target::AtWorld({0, 2.5f, 0}); }

TEST(DesktopTutorial, ANewPlayerChoosesAndTheChoiceIsKept) {
  Player player = Tutorial(UNDECIDED);
  player.Wait(0.3f);
  player.Screenshot("tutorial_offer");
  EXPECT_TRUE(IsShown("Offer") && !IsShown("Steps"));
  EXPECT_TRUE(Works("Other")) << "nothing is locked before the choice";

  // Full is chosen when the offer opens, so this tap clears it and leaves no choice at all. The
  // tests on the samples rely on the same default when they tap Play at once.
  player.Tap("Offer/Sheet/Full/Toggle");
  player.Tap("Offer/Sheet/Play");
  EXPECT_TRUE(IsShown("Offer") && !Logged("saved")) << "without a choice, nothing happens";
  player.Tap("Offer/Sheet/Special/Toggle");
  player.Tap("Offer/Sheet/Full/Toggle");
  EXPECT_FALSE(Find<Toggle>("Offer/Sheet/Special/Toggle")->isOn) << "one choice clears the other";
  // Needed again, since the tap on Full has just cleared Special.
  player.Tap("Offer/Sheet/Special/Toggle");
  player.Tap("Offer/Sheet/Play");
  EXPECT_EQ(TheProfile().tutorial, SPECIAL);
  EXPECT_TRUE(Logged("saved SPECIAL at 0"));
  EXPECT_FALSE(IsShown("Offer"));
  EXPECT_EQ(Words(), "Only this");
  // The special list has a single step, whose target is Open, so Open is free and Other is locked.
  EXPECT_TRUE(Works("Open") && !Works("Other")) << "the first step's button takes a press at once";
}

TEST(DesktopTutorial, OnlyTheStepsObjectReactsAndTheLastStepFreesEverything) {
  Player player = Tutorial(FULL);
  player.Wait(0.6f);
  player.Screenshot("tutorial_step");
  EXPECT_TRUE(IsShown("TutorialCanvas/Steps/Circle") && IsShown("TutorialCanvas/Steps/Box"));
  EXPECT_EQ(Words(), "Look");
  // The Lantern is the target of this step, so both buttons of the room are locked, while the
  // tutorial's own Skip button stays usable.
  EXPECT_FALSE(Works("Open") || Works("Other"));
  EXPECT_TRUE(Works("TutorialCanvas/Steps/Skip"));

  // Any click ends a click-to-continue step.
  player.Tap(Nowhere());
  EXPECT_EQ(Words(), "Go");
  // The number saved is the step now begun, not the one just finished, so a player who leaves here
  // comes back to "Go".
  EXPECT_TRUE(Logged("saved FULL at 1"));
  player.Step();
  EXPECT_TRUE(IsShown("TutorialCanvas/Steps/Backing")) << "the backing takes the new words' size and shows again";
  // The Gate's step has no clickToContinue, so it takes a tap on the Gate itself to end it.
  player.Tap("Gate");
  player.Wait(0.5f);
  EXPECT_EQ(Words(), "Press");
  EXPECT_TRUE(Works("Open") && !Works("Other"));
  player.Tap("Gate");
  player.Wait(0.5f);
  EXPECT_EQ(Words(), "Press") << "the gate's turn has passed";

  // The press that ends this step ends the next as well, which waits for any click in this scene.
  player.Tap("Open");
  EXPECT_EQ(TheProfile().tutorial, DONTPLAY);
  // One press gives two saves: ending step 2 saves FULL at 3, and ending step 3 saves DONTPLAY.
  // The step number stays at 3 and does not move past the end of the list.
  EXPECT_TRUE(Logged("saved FULL at 3") && Logged("saved DONTPLAY at 3"));
  EXPECT_FALSE(IsShown("Steps"));
  EXPECT_TRUE(Works("Open") && Works("Other"));
}

TEST(DesktopTutorial, SkippingAsksFirstAndItsAnswersNeverLock) {
  Player player = Tutorial(FULL);
  player.Wait(0.6f);
  // The press on the skip button also ends this click-to-continue step, and the buttons are locked again after it.
  player.Tap("TutorialCanvas/Steps/Skip");
  player.Wait(0.4f);
  EXPECT_EQ(Words(), "Go");
  EXPECT_TRUE(IsShown("SkipPanel"));
  player.Screenshot("tutorial_skip");
  // The answers are pressed while a step has the other buttons locked; if they were locked too,
  // the player could neither confirm nor go back.
  EXPECT_TRUE(Works("SkipPanel/Sheet/Yes") && Works("SkipPanel/Sheet/No"));
  EXPECT_FALSE(Works("Other"));

  player.Tap("SkipPanel/Sheet/No");
  EXPECT_FALSE(IsShown("SkipPanel"));
  // Answering No closes the panel and leaves the tutorial running at the step it had reached.
  EXPECT_EQ(TheProfile().tutorial, FULL);
  player.Tap("TutorialCanvas/Steps/Skip");
  player.Tap("SkipPanel/Sheet/Yes");
  EXPECT_EQ(TheProfile().tutorial, DONTPLAY);
  // Step 1, because the first press on Skip ended step 0. The second press did not move on, as
  // "Go" does not continue on a click.
  EXPECT_TRUE(Logged("saved DONTPLAY at 1"));
  EXPECT_FALSE(IsShown("Steps") || IsShown("SkipPanel"));
  EXPECT_TRUE(Works("Other"));
  // IsActive reads the panel's own flag, which stays on, whereas IsShown was false above because
  // the steps that hold it are hidden.
  EXPECT_TRUE(TutorialProgress::Instance()->skipPanel->IsActive()) << "it goes with the steps, not by itself";
}

/// The step's target stands at `at`; a second circle may mark a second spot.
struct Layout {
  // In world units; the canvas has 100 units for each of these.
  Vec2 at;
  bool showArrow, showAdditionalButtons;
  /// The box beside the circle, in widths and heights of the words.
  Vec2 boxInTexts;
  // Adds a second target at (-2, -1) and moves the box up by 50 canvas units.
  bool secondCircle = false;
};

TEST(DesktopTutorial, TheBoxSitsBesideTheCircleOnTheSideOfTheMiddle) {
  // The box always lies toward the middle of the screen. Sideways it is 1 width of the words away,
  // or 1.1 with an arrow. Up or down it is 0 heights with neither arrow nor buttons, 0.25 with the
  // arrow alone, 0.5 with the buttons alone and 1 with both. So a target at upper left with an
  // arrow gives (1.1, -0.25).
  const Layout layouts[] = {{{-3, 1.5f}, true, false, {1.1f, -0.25f}},
                            {{3, -1.5f}, true, true, {-1.1f, 1}},
                            {{-3, -1.5f}, false, false, {1, 0}},
                            {{3, 1.5f}, false, true, {-1, -0.5f}},
                            {{-3, 1.5f}, true, false, {1.1f, -0.25f}, true},
                            // By the screen's foot the box reaches past it: the steps of such a place lay it out.
                            {{5.8f, -3.4f}, true, false, {-1.1f, 0.25f}}};
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(fmt::format("at {} {}, arrow {}, buttons {}", layout.at.x, layout.at.y, layout.showArrow,
                             layout.showAdditionalButtons));
    // Begins with a comma because it is put inside the braces of the step, after its description.
    const std::string second = layout.secondCircle
                                   ? ", additionalCircle: true, targetItem: There, offsetDescriptionWindow: true, "
                                     "offsetForDescriptionWindow: [0, 50, 0]"
                                   : "";
    // Doubled braces come out as single ones in the YAML; the single pairs take the values. The
    // Skip button is removed from Steps and made anew inside Box, inactive, so that if it is seen
    // later, the tutorial has switched it on.
    Player player =
        Tutorial(FULL, 0,
                 fmt::format(R"(
    children:
      - name: Steps
        TutorialProgress:
          showArrow: {}
          showAdditionalButtons: {}
          skipTutorialButton: ./Box/Skip
          fullTutorialSteps: [{{tutorialItemName: Here, description: A few words beside the circle{}}}]
      - {{name: Steps/Skip, remove: true}}
      - {{name: Steps/Box/Skip, use: ui/button, active: false, Widget: {{size: [200, 50]}}}}
  - {{name: Here, position: [{}, {}]}}
  - {{name: There, position: [-2, -1]}})",
                             layout.showArrow, layout.showAdditionalButtons, second, layout.at.x, layout.at.y));
    player.Wait(0.2f);
    const Ref<Object> steps = FindObject("TutorialCanvas/Steps");
    // Positions relative to Steps, so that circle, box and arrows can be compared in the same
    // canvas units.
    const auto local = [&](const char* part) { return steps->FindChild(part)->LocalPosition(); };
    const Vec3 circle = local("Circle");
    // For example, a target at x = -3 puts the circle at -300.
    EXPECT_NEAR(circle.x, layout.at.x * 100, 0.01f);

    const Vec2 words = Find<Text>("TutorialCanvas/Steps/Box/Words")->GetWidget().Size();
    // Taking the 50 units off again lets the fifth layout expect the same box as the first, which
    // differs from it just by the second circle.
    const Vec3 shift = layout.secondCircle ? Vec3(0, 50, 0) : Vec3(0);
    const Vec3 box = local("Box") - circle - shift;
    EXPECT_NEAR(box.x, layout.boxInTexts.x * words.x, 0.01f);
    EXPECT_NEAR(box.y, layout.boxInTexts.y * words.y, 0.01f);

    const bool onTheLeft = layout.at.x < 0;
    const float arrowWidth = Find<Widget>("TutorialCanvas/Steps/Arrow")->Size().x;
    // The arrow stands one of its own widths from the circle toward the middle, and is turned by
    // 180 degrees when the circle is on the left. Its place is checked even in the layouts that do
    // not show it.
    EXPECT_NEAR(local("Arrow").x, circle.x + (onTheLeft ? arrowWidth : -arrowWidth), 0.01f);
    EXPECT_EQ(steps->FindChild("Arrow")->LocalAngles().z, onTheLeft ? 180 : 0);
    if (layout.secondCircle) {
      EXPECT_TRUE(IsShown("TutorialCanvas/Steps/SecondArrow"));
      // The second target is at x = -2, left of the middle, so its arrow is on the right whatever
      // the side of the first.
      EXPECT_NEAR(local("SecondArrow").x, local("SecondCircle").x + arrowWidth, 0.01f);
    }
    EXPECT_EQ(IsShown("TutorialCanvas/Steps/Box/Skip"), layout.showAdditionalButtons);
    if (layout.showAdditionalButtons) {
      // The words keep to the side of the circle.
      EXPECT_EQ(FindObject("TutorialCanvas/Steps/Box/Words")->SiblingIndex(), layout.at.y > 0 ? 1 : 3);
    }
    // Compared in the world because the backing is a child of Steps and the words are a child of
    // Box, so their local positions have different origins.
    const Vec3 backing = FindObject("TutorialCanvas/Steps/Backing")->Position();
    EXPECT_NEAR(glm::distance(backing, FindObject("TutorialCanvas/Steps/Box/Words")->Position()), 0, 1e-4f);
  }
}

TEST(DesktopTutorial, AStepThatWaitsForAThingToGoEndsOnlyOnceItHasGone) {
  // Begins at step 1, so the first entry merely fills place 0 and is never shown.
  Player player = Tutorial(FULL, 1, R"(
    with:
      full:
        - {tutorialItemName: Lantern, clickToContinue: true, inScene: test}
        - {tutorialItemName: Gate, description: Go, addionalCondition: true, onDestroy: true, itemToCheck: Cake, sceneOfTargetedItem: te}
        - {tutorialItemName: Lantern, description: Done}
  - {name: Cake})");
  player.Wait(0.3f);
  // The tap is what the step asks of the player, yet Cake still exists, so the words must not
  // change.
  player.Tap("Gate");
  player.Wait(0.6f);
  EXPECT_EQ(Words(), "Go");
  // No second tap follows: once the tap has been made, the disappearance of Cake is enough to end
  // the step.
  Destroy(FindObject("Cake"));
  player.Wait(0.2f);
  EXPECT_EQ(Words(), "Done");
}

TEST(DesktopTutorial, AStepOnTopOfItsSceneBringsThatSceneInAndMenusHideTheMarks) {
  const std::map<std::string, std::string> scenes = {{"scenes/shelf_ZZ.yaml", "objects: [{name: Shelf}]"},
                                                     {"scenes/menu00.yaml", "objects: [{use: kit/camera}]"}};
  Player player = Tutorial(FULL, 0, R"(
    with:
      full:
        - {tutorialItemName: Lantern, description: Look, inScene: shelf_ZZ}
        - {tutorialItemName: Lantern, description: Last, inScene: shelf_ZZ})",
                           scenes);
  // Stops at 0.45 s, just short of the half second; the next wait reaches 0.55 s, by which time
  // the scene must have been asked for.
  player.Wait(0.45f);
  EXPECT_FALSE(Logged("on top:"));
  player.Wait(0.1f);
  EXPECT_EQ(TimesLogged("on top: shelf_ZZ"), 1);
  EXPECT_EQ(Find<Canvas>("TutorialCanvas")->order, 501);

  // The tutorial's canvas is still found after this load, so it outlives its room and has to hide
  // its marks itself and change its order.
  Scenes::Load("menu00");
  player.WaitForScene("menu00");
  EXPECT_FALSE(IsShown("TutorialCanvas/Steps/Circle") || IsShown("TutorialCanvas/Steps/Box"));
  EXPECT_EQ(Find<Canvas>("TutorialCanvas")->order, -90);
  // Twice the half second after which a step looks for its scene, so a request made from the menu
  // would have been logged by now.
  player.Wait(1);
  EXPECT_EQ(TimesLogged("on top: shelf_ZZ"), 1) << "not from a menu";
}

TEST(DesktopTutorial, AStepThatEndsBeforeItsSceneComesInBringsInTheSceneOfTheNextStep) {
  Player player = Tutorial(FULL, 0, R"(
    with:
      full:
        - {tutorialItemName: Open, description: Press, inScene: shelf_ZZ}
        - {tutorialItemName: Lantern, description: Look, inScene: drawer_ZZ}
        - {tutorialItemName: Lantern, description: Last, inScene: drawer_ZZ})");
  player.Wait(0.3f);
  player.Tap("Open");
  // Asserted, because the timing below means nothing unless the tap has ended the first step.
  ASSERT_EQ(Words(), "Look");
  // The first step's look for its scene, 0.5 s after it began, finds the second step current.
  player.Wait(0.25f);
  EXPECT_FALSE(Logged("on top: shelf_ZZ"));
  // About 0.55 s have passed, but the second step is just 0.25 s old and its own look is not yet
  // due. This request therefore comes from the look that the first step began.
  EXPECT_EQ(TimesLogged("on top: drawer_ZZ"), 1);
}

TEST(DesktopTutorial, TheSceneMayForceTheTutorialOnOrOff) {
  for (const bool off : {true, false}) {
    SCOPED_TRACE(off);
    // kSteps goes in as a value, so its braces need no doubling. The added key has four spaces to
    // line up with `with`, not to fall inside it.
    Player player = Tutorial(
        UNDECIDED, 0,
        fmt::format("{}\n    TutorialCanvas: {{dontPlayTutorial: {}, onlyFullTutorial: {}}}", kSteps, off, !off));
    player.Wait(0.3f);
    EXPECT_EQ(TheProfile().tutorial, off ? DONTPLAY : FULL);
    EXPECT_FALSE(IsShown("Offer"));
    EXPECT_EQ(IsShown("Steps"), !off);
    // The forced state changes the profile in memory without saving it.
    EXPECT_FALSE(Logged("saved")) << "until the profile is next saved";
    EXPECT_EQ(Works("Other"), off);
    // With the tutorial off, any name counts as an item of the tutorial, even one that no step
    // mentions.
    if (off) EXPECT_TRUE(Find<TutorialProgress>("TutorialCanvas/Steps")->IsTutorialItem("anything"));
  }
}

TEST(DesktopTutorial, TheSampleLeadsFromThePorchToTheGardenAndGoesOnWhereItWasLeft) {
  // Names the profile before the scene begins, so that progress is kept under "Ada" and can be
  // read back after the restart.
  const auto prepare = [] { MenuOptions::lastPlayedProfile = "Ada"; };
  Player player = Player::In(
      "guide_porch", {.edition = "desktop",
                      .files = {{"scenes/title00.yaml", "objects: [{use: desktop/managers}, {use: kit/camera}]"}},
                      .bare = true,
                      .prepare = prepare});
  SaveSystem::CreateDirectory("Ada");
  player.Tap("Offer/Sheet/Play");
  player.Wait(0.6f);
  player.Screenshot("tutorial_porch");
  EXPECT_TRUE(ContainsText(Words(), "Welcome"));
  player.Tap(Nowhere());
  player.Wait(0.5f);
  player.Tap("Key");
  player.Wait(1.8f);
  EXPECT_TRUE(ContainsText(Words(), "gate"));

  // What the title menu does when the profile is chosen again after a restart.
  player.Restart("title00");
  // Reads the progress back from what was saved. Step 2 is the gate, after the welcome and the
  // key.
  PlayerProfile::Instance()->LoadProfiles();
  EXPECT_EQ(TheProfile().tutorialStep, 2);
  Scenes::Load("guide_porch");
  player.WaitForScene("guide_porch");
  player.Wait(0.6f);
  EXPECT_TRUE(ContainsText(Words(), "gate"));
  // A tutorial already chosen goes on at its step without being offered again.
  EXPECT_FALSE(IsShown("Offer"));
  player.Tap("Gate");
  player.WaitForScene("guide_garden");
  player.Wait(0.8f);
  EXPECT_TRUE(ContainsText(Words(), "garden"));
  player.Tap(Nowhere());
  player.Wait(0.5f);
  player.Screenshot("tutorial_garden");
  EXPECT_FALSE(Works("Hud/SettingsButton"));
  player.Tap("MapButton");
  EXPECT_EQ(TheProfile().tutorial, DONTPLAY);
  EXPECT_TRUE(Works("Hud/SettingsButton"));
  // A second restart shows that the end of the tutorial was saved too, and not just held in
  // memory.
  player.Restart("title00");
  PlayerProfile::Instance()->LoadProfiles();
  EXPECT_EQ(TheProfile().tutorial, DONTPLAY);
}

/// The corners of a widget, lowest and highest, in the world.
Rect Extent(const std::string& path) {
  const std::array<Vec3, 4> corners = Find<Widget>(path)->WorldCorners();
  // Starts from a real corner; starting from an empty rectangle would stretch the result to
  // include the origin.
  Rect extent{Vec2(corners[0]), Vec2(corners[0])};
  for (const Vec3& corner : corners) extent = {glm::min(extent.min, Vec2(corner)), glm::max(extent.max, Vec2(corner))};
  return extent;
}

/// The step's words, their card and its ribbon lie whole on the screen.
void ExpectWordsOnScreen(Player& player, const std::string& step) {
  SCOPED_TRACE(step);
  // Taken before the checks, so there is a picture even when one of them fails.
  player.Screenshot(step);
  // A failed assertion leaves this helper alone; the test that called it goes on to its next tap.
  ASSERT_TRUE(IsShown("TutorialCanvas/Steps/Box"));
  // The Steps object serves as the measure of the screen.
  const Rect screen = Extent("TutorialCanvas/Steps");
  for (const char* part : {"Box", "Backing/Card", "Box/Title/Ribbon"}) {
    const Rect extent = Extent(fmt::format("TutorialCanvas/Steps/{}", part));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(extent.min, screen.min)) &&
                glm::all(glm::lessThanEqual(extent.max, screen.max)))
        << part;
  }
}

// Gives the slot of the first item with this name in the inventory bar, or null if the bar holds
// none.
Ref<TqSlot> SlotOf(const std::string& itemName) {
  for (const auto& slot : FilledSlotsOf(InventoryBar())) {
    if (slot->item->Name() == itemName) return slot->slotUi;
  }
  return nullptr;
}

TEST(DesktopTutorial, EveryStepOfTheSamplesShowsItsWordsWholeOnTheScreen) {
  // Three shapes of window: 16:9, the narrower 4:3 and the wider 2.2:1.
  for (const engine::Resolution window : {engine::Resolution{1280, 720}, {1024, 768}, {1584, 720}}) {
    const std::string size = fmt::format("{}x{}", window.width, window.height);
    SCOPED_TRACE(size);
    const auto shows = [&](Player& player, const std::string& step, float wait) {
      player.Wait(wait);
      ExpectWordsOnScreen(player, "tutorial_" + step + "_" + size);
    };
    {
      // The braces around this part end the guide's player before one is made for the story's
      // room.
      const auto prepare = [] { MenuOptions::lastPlayedProfile = "Ada"; };
      Player player =
          Player::In("guide_porch", {.edition = "desktop", .window = window, .bare = true, .prepare = prepare});
      SaveSystem::CreateDirectory("Ada");
      player.Tap("Offer/Sheet/Play");
      shows(player, "porch_lantern", 0.8f);
      player.Tap(Nowhere());
      shows(player, "porch_key", 0.8f);
      player.Tap("Key");
      shows(player, "porch_gate", 1.8f);
      player.Tap("Gate");
      player.WaitForScene("guide_garden");
      shows(player, "garden_frog", 1);
      player.Tap(Nowhere());
      shows(player, "garden_map", 0.8f);
    }
    // The story's room, whose guest has declined the tutorial: it is offered again.
    for (const bool special : {false, true}) {
      Player player = Player::In("01_window", {.edition = "desktop", .window = window});
      // The profile is changed first and the scene loaded again after it, so that the tutorial
      // starts with the undecided state and makes its offer.
      PlayerProfile::Instance()->tutorial = UNDECIDED;
      Scenes::Load("01_window");
      player.WaitForScene("01_window");
      player.WaitFor("Offer/Sheet/Play");
      if (special) player.Tap("Offer/Sheet/Special/Toggle");
      player.Tap("Offer/Sheet/Play");
      if (special) {
        shows(player, "room_special_hint", 1);
        player.Tap("HintButton");
        shows(player, "room_special_diary", 1);
        // The special tutorial is checked for two steps here; the taps below belong to the full
        // one.
        continue;
      }
      shows(player, "room_welcome", 1);
      player.Tap(Nowhere());
      shows(player, "room_look_down", 0.8f);
      player.Tap("LookDown");
      shows(player, "room_oil_can", 1.5f);
      player.Tap("Oilcan");
      shows(player, "room_look_up", 1.8f);
      player.Tap("LookUp");
      shows(player, "room_latch", 1.5f);
      // Looked up at this point because the slot is filled once the oil can has been picked up.
      // The thing in the room is called Oilcan, its item oil_can.
      player.Tap(SlotOf("oil_can"));
      player.Tap("Latch");
      shows(player, "room_bell", 1.5f);
      player.Tap("Bell");
      shows(player, "room_diary", 1.8f);
    }
  }
}

}  // namespace
}  // namespace game
