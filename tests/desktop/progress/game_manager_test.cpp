/*
 * Checks what the desktop edition remembers between scenes and runs: the registry of orders for
 * objects, items and triggers, the menu options and the player's profile. A Player runs small
 * scenes written as YAML, and the tests compare the managers' memory with what SaveSystem reads
 * from disk or what a Restart brings back. Registry and profile files belong to the current
 * profile, so ChooseProfile comes before anything that should be saved. The managers outlive scene
 * changes, and several tests depend on that.
 */
#include "desktop/progress/game_manager.h"

#include "desktop/doubles.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "support/menus.h"

namespace game {

namespace {

using namespace support;
namespace fs = std::filesystem;

// Extended by plain concatenation in OnDesktop, so added objects must start on a new line with the
// same indentation.
constexpr std::string_view kRoom = R"(
  - use: desktop/managers
  - use: kit/camera
  - use: kit/items
)";

// The list must begin with a line break, as the raw strings here do, or its first entry would
// share the line with the key.
std::string Scene(std::string_view objects) { return fmt::format("objects:{}", objects); }

/// The desktop edition in a room written here, with further scenes by name.
Player OnDesktop(std::string_view objects, const std::map<std::string, std::string>& scenes = {}) {
  Setup setup{.edition = "desktop", .bare = true};
  for (const auto& [name, text] : scenes) setup.files[fmt::format("scenes/{}.yaml", name)] = text;
  return Player::InYaml(std::string(kRoom) + std::string(objects), std::move(setup));
}

/// Makes `name` the current profile, as the title menu does, and saves the options.
void ChooseProfile(const std::string& name) {
  // The name is set before the options are saved, because they carry it to the next run. Changing
  // it also swaps the registry for that of the new profile.
  MenuOptions::lastPlayedProfile = name;
  SaveSystem::CreateDirectory(name);
  MenuOptions::Instance()->SaveMenuOptions();
}

// Looked up at each call, so that after a Restart it gives the current instance and not one from
// the run before.
Ref<GameManager> Manager() { return GameManager::Instance(); }

TEST(GameManager, EachNameKeepsTheOrderGivenLastAndTheFileFollows) {
  using Order = void (GameManager::*)(const std::string&, const std::string&);
  // Holds a pointer to the method, so that one table can mix the different kinds of order.
  struct Step {
    Order order;
    std::string name, scene;
  };
  struct Case {
    std::vector<Step> steps;
    GameManagerData expected;
  };
  using G = GameManager;
  // A new order for an object or trigger removes the opposing one, whatever its scene: Vase ends
  // only in the destroy list, with "cellar". Items are not symmetric: unlocking cancels an earlier
  // destroy, but destroying keeps an earlier unlock, so Key is then in both lists. Repeating an
  // order replaces the scene.
  const Case cases[] = {
      {{{&G::AddObjectToEnable, "Vase", "hall"}, {&G::AddObjectToDestroy, "Vase", "cellar"}},
       {.objectsToDestroy = {{"Vase", "cellar"}}}},
      {{{&G::AddObjectToDisable, "Lamp", "hall"}, {&G::AddObjectToEnable, "Lamp", "hall"}},
       {.objectsToEnable = {{"Lamp", "hall"}}}},
      {{{&G::AddItemToDestroy, "Key", "hall"}, {&G::AddItemToUnlock, "Key", "hall"}},
       {.itemsToUnlock = {{"Key", "hall"}}}},
      {{{&G::AddItemToUnlock, "Key", "hall"}, {&G::AddItemToDestroy, "Key", "yard"}},
       {.itemsToDestroy = {{"Key", "yard"}}, .itemsToUnlock = {{"Key", "hall"}}}},
      {{{&G::AddTriggerToActivate, "Gate", "hall"}, {&G::AddTriggerToActivate, "Gate", "yard"}},
       {.triggersToActivate = {{"Gate", "yard"}}}},
      {{{&G::AddTriggerToActivate, "Gate", "hall"}, {&G::AddTriggerToDestroy, "Gate", "hall"}},
       {.triggersToDestroy = {{"Gate", "hall"}}}},
  };
  Player player = OnDesktop("");
  ChooseProfile("Ada");
  Object::Create("Trackers")->Add<TrackerDouble>();
  for (const Case& test : cases) {
    // Clears memory only. The file still holds the previous case until the first order of this one
    // rewrites it.
    Manager()->data = {};
    ClearLog();
    for (const Step& step : test.steps) (*Manager().*step.order)(step.name, step.scene);
    EXPECT_EQ(Manager()->GetData(), test.expected) << test.steps.front().name;
    EXPECT_EQ(SaveSystem::LoadGameManagerProgress(), test.expected) << test.steps.front().name;
    // Each order tells the trackers once, and each case has two steps. A case of another length
    // would need another count.
    EXPECT_EQ(TimesLogged("took the registry"), 2);
  }

  const fs::path file = player.data.path / "Profiles" / "Ada" / "gmData.gm";
  fs::remove(file);
  // Removing an unknown name changes nothing in the registry but still writes the file, which was
  // deleted just above to show it.
  Manager()->RemoveObjectToEnable("Nothing");
  EXPECT_TRUE(fs::exists(file));
  // Gate is what the last case left behind, so removing it must leave both the registry and its
  // file empty.
  Manager()->RemoveTriggerToDestroy("Gate");
  EXPECT_EQ(SaveSystem::LoadGameManagerProgress(), GameManagerData{});
}

TEST(GameManager, OrdersGivenBeforeARestartAreStillThereForTheNext) {
  Player player = OnDesktop(R"(
  - {use: kit/thing, name: Lever, ItemSpecialBehaviour: {activateTriggersList: [{name: Gate, sceneName: yard}]}})");
  ChooseProfile("Ada");
  // The lever's tap gives the order, and nothing here saves it: the registry has to write itself
  // to survive the restart.
  player.Tap("Lever");
  player.Restart("test");
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "Ada");
  EXPECT_EQ(Manager()->data.triggersToActivate.at("Gate"), "yard");

  // Adds to a registry that was loaded from disk. Had the load not happened first, this save would
  // replace the file and lose Gate.
  Manager()->AddObjectToDestroy("Vase", "hall");
  player.Restart("test");
  EXPECT_EQ(Manager()->data.triggersToActivate.size(), 1u);
  EXPECT_EQ(Manager()->data.objectsToDestroy.size(), 1u);

  ChooseProfile("Bea");
  // A profile without orders starts empty instead of inheriting Ada's, and Ada's come back from
  // her file when she is chosen again.
  EXPECT_EQ(Manager()->data, GameManagerData{});
  ChooseProfile("Ada");
  EXPECT_EQ(Manager()->data.objectsToDestroy.at("Vase"), "hall");
}

TEST(GameManager, ScenesChangeBehindItAndItOutlivesThem) {
  // The yard's copy of the managers says that the story is finished, and goes.
  const std::string yard = Scene(R"(
  - use: desktop/managers
  - {name: DesktopManagers/GameManager, GameManager: {finishedGame: true}}
  - use: kit/camera
  - use: kit/items
  - name: Triggers
    children:
      - {use: kit/zone, name: Shed, ZoneTriggerControl: {zoneType: zoomZone, additiveLoad: true, ID: "Shed01_yard*01_yard_ZZ"}}
      - {use: kit/zone, name: Home, position: [3, 0], ZoneTriggerControl: {zoneType: direction, ID: "Home01_yard*00_00_Main_Menu"}})");
  const std::string closeUp = Scene(R"(
  - name: Canvas
    Canvas: {}
    Fence: {}
    children: [{use: ui/button, name: Leave, with: {text: Back}, Button: {onClick: [{on: /Canvas, call: Fence.OnExit}]}}])");
  // A zone's ID reads as its name, the scene it stands in, a star and the scene it opens:
  // "Gatetest*01_yard" is Gate in "test", leading to 01_yard.
  Player player = OnDesktop(R"(
  - name: Triggers
    children: [{use: kit/zone, name: Gate, ZoneTriggerControl: {zoneType: direction, ID: "Gatetest*01_yard"}}])",
                            {{"01_yard", yard}, {"01_yard_ZZ", closeUp}});
  const Ref<GameManager> manager = Manager();
  // A tracker placed in a scene would go with it; this one stays to hear the unload further down.
  LastingTracker();

  player.Tap("Gate");
  player.Wait(0.25f);
  EXPECT_EQ(DesktopGame::activeHoInfo->at(false), "Gate");
  EXPECT_EQ(Scenes::ActiveName(), "test") << "the interface is still fading out";
  player.WaitForScene("01_yard");
  // Gives the yard's own copy of the managers a frame to disappear. The first manager stays and
  // must not take over the copy's finishedGame.
  player.Step();
  EXPECT_EQ(Manager(), manager);
  EXPECT_EQ(FindAll<GameManager>().size(), 1u);
  EXPECT_FALSE(manager->finishedGame) << "only the scene that holds the manager says so";

  player.Tap("Shed");
  player.WaitForScene("01_yard_ZZ");
  // Shed loads additively, so the yard stays loaded under the close-up and is active again once
  // that is left.
  EXPECT_TRUE(Scenes::Find("01_yard"));
  player.Tap("Leave");
  player.WaitForScene("01_yard");
  EXPECT_FALSE(Scenes::Find("01_yard_ZZ"));
  // The count covers the run so far: leaving "test" for the yard raised no such event, only
  // closing the close-up did.
  EXPECT_EQ(TimesLogged("heard an unload"), 1);

  player.Tap("Home");
  player.WaitForScene("00_00_Main_Menu");
  EXPECT_TRUE(DesktopGame::activeHoInfo->empty());

  // The second name is opened on top of the first, while the menu that was active is dropped.
  manager->LoadScene("01_yard", "01_yard_ZZ");
  player.WaitForScene("01_yard_ZZ");
  EXPECT_TRUE(Scenes::Find("01_yard"));
  EXPECT_FALSE(Scenes::Find("00_00_Main_Menu"));
}

TEST(GameManager, TitlesAndDialoguesHideTheInterface) {
  // Letter case matters: DLG hides the interface, dlg does not. A 00 hides it in second place too,
  // as in 02_00_pause. Shown and hidden alternate, so an interface that failed to switch would be
  // caught at the next scene.
  const std::pair<const char*, bool> scenes[] = {
      {"01_yard", true}, {"03_DLG_talk", false}, {"cellar_dlg", true}, {"02_00_pause", false}, {"04_loft_HO", true}};
  std::map<std::string, std::string> files;
  for (const auto& [name, _] : scenes) files[name] = Scene("\n  - {name: Here}");
  Player player = OnDesktop("\n  - use: desktop/interface", files);
  for (const auto& [name, shown] : scenes) {
    Manager()->LoadSceneAdditive(name);
    player.WaitForScene(name);
    player.Step();
    EXPECT_EQ(IsShown("SettingsButton"), shown) << name;
  }
}

TEST(MenuOptions, AFirstRunTakesTheDefaultsAndASavedOneItsOwn) {
  Player player = OnDesktop("");
  const Ref<MenuOptions> options = MenuOptions::Instance();
  EXPECT_EQ(*GameManager::Profile, options);
  EXPECT_TRUE(options->isFullscreen);
  EXPECT_EQ(std::tuple(options->music, options->sound, options->voices), std::tuple(0.1f, 0.3f, 0.1f));
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "");
  EXPECT_EQ(player.host.window.requestedSize, (Resolution{1920, 1080}));
  EXPECT_TRUE(player.host.window.fullScreen);
  EXPECT_TRUE(fs::is_directory(player.data.path / "Options") && fs::is_directory(player.data.path / "Profiles"));

  // These values reach the disk because ChooseProfile saves the options too. The window follows
  // them at the next start.
  options->isFullscreen = false;
  options->music = 0.5f;
  options->isCustomCursor = true;
  ChooseProfile("Ada");
  player.Restart("test");
  const Ref<MenuOptions> again = MenuOptions::Instance();
  EXPECT_FALSE(again->isFullscreen || player.host.window.fullScreen);
  // Of the display's sizes, the third largest is 16:9.
  EXPECT_EQ(player.host.window.requestedSize, (Resolution{1280, 720}));
  EXPECT_EQ(again->music, 0.5f);
  EXPECT_TRUE(again->isCustomCursor);
  EXPECT_EQ(*MenuOptions::lastPlayedProfile, "Ada");
}

TEST(MenuOptions, AWindowTakesTheThirdLargestSizeOnlyWhenItIsCloseTo16By9) {
  // The distance is width / 16 against height / 9. For 1440x900 that is 90 and 100, for 1280x1024
  // 80 and 113.8, for 1360x768 85 and 85.3.
  const std::pair<Resolution, Resolution> cases[] = {
      {{1600, 900}, {1600, 900}},   // exactly 16:9
      {{1440, 900}, {1920, 1080}},  // off by 10, which is too far
      {{1280, 1024}, {1920, 1080}},
      {{1360, 768}, {1360, 768}},  // off by 0.3
  };
  for (const auto& [third, chosen] : cases) {
    // Sizes are listed from small to large, so the third largest is the third from the end, here
    // the first.
    EXPECT_EQ(MenuOptions::WindowedResolution({third, {1920, 1080}, {2560, 1440}}), chosen) << third.width;
  }
}

TEST(PlayerProfile, OnlyScenesThatCanBePlayedAloneAreRemembered) {
  // The marks ZZ, MG and DLG, and a leading 00, rule a scene out. ZZ and MG count in all capitals
  // or all small letters, but the mixed Mg does not, so 02_Mg_pipes is remembered.
  const std::pair<const char*, bool> scenes[] = {
      {"01_yard", true},      {"01_yard_ZZ", false},   {"01_zz_box", false}, {"02_MG_pipes", false},
      {"02_mg_pipes", false}, {"03_DLG_intro", false}, {"00_extras", false}, {"02_Mg_pipes", true},
  };
  std::map<std::string, std::string> files;
  for (const auto& [name, _] : scenes) files[name] = Scene("\n  - {name: Here}");
  Player player = OnDesktop("", files);
  ChooseProfile("Ada");
  const Ref<PlayerProfile> profile = PlayerProfile::Instance();
  // The starting scene is remembered as well. A scene that is ruled out leaves the last name
  // standing, in memory and in the file: 01_yard lasts through six further loads.
  std::string last = "test";
  for (const auto& [name, remembered] : scenes) {
    Manager()->LoadSceneAdditive(name);
    player.WaitForScene(name);
    if (remembered) last = name;
    EXPECT_EQ(profile->lastScenePlayed, last) << name;
    EXPECT_EQ(SaveSystem::LoadPlayerProfile()->lastScenePlayed, last) << name;
  }
  EXPECT_EQ(SaveSystem::LoadPlayerProfile()->profileName, "Ada") << "a frame after the profile was chosen";
}

TEST(PlayerProfile, AProfileWithoutItsFileLeavesTheValuesAsTheyWere) {
  Player player = OnDesktop("");
  ChooseProfile("Ada");
  const Ref<PlayerProfile> profile = PlayerProfile::Instance();
  profile->difficulty = "expert";
  profile->collectibles = {{"Wands", 2}};
  profile->SaveAsLastPlayed();
  // Changes memory only, so reading "expert" after the load proves that the value came from the
  // file.
  profile->difficulty = "casual";
  profile->LoadProfiles();
  EXPECT_EQ(profile->difficulty, "expert");
  EXPECT_EQ(profile->collectibles.at("Wands"), 2);
  EXPECT_TRUE(profile->HasSaveFile());

  // Bea has a folder but no profile file yet. Loading then keeps what is in memory, here Ada's
  // difficulty, instead of resetting it.
  ChooseProfile("Bea");
  profile->LoadProfiles();
  EXPECT_EQ(profile->difficulty, "expert");
  EXPECT_FALSE(profile->HasSaveFile());
  player.Step();
  EXPECT_EQ(profile->profileName, "Bea");
  // A profile without a name is not written; otherwise a file consisting of the bare extension
  // would appear.
  profile->SaveProfile("");
  EXPECT_FALSE(fs::exists(player.data.path / "Profiles" / ".svq"));
}

}  // namespace
}  // namespace game
