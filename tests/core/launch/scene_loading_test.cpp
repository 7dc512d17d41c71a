/*
 * Exercises the game manager's scene loads with three tiny scenes, and the map events that a load
 * of the town sets off. Events wait in a list that is stored with the profile; the town runs them
 * in order, and they leave the stored list only when its set-up is complete. That lets a restart
 * in between run them again. Other tests change the profile at rest or in the middle of a load and
 * check that the events and the scene follow it.
 */
#include "core/launch/game_manager_mobile.h"
#include "core/map/scene_controller.h"
#include "core/map/tq_map_object.h"
#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/storage/records.h"
#include "support/player.h"

namespace game {
namespace {

using support::Logged;
using support::Player;
using testing::ElementsAre;
using Menu = GameManagerMobile::Menu;

class SceneLoading : public testing::Test {
 protected:
  SceneLoading() { manager->mainScene = "town"; }

  // Returns at once when no load is running, so the request has to come first.
  void AwaitLoad() {
    player.WaitUntil([] { return !GameManagerMobile::IsLoadingScene(); });
  }

  // Adds to the list behind what is there, so the "empty" entry of a new profile stays in front.
  void WinEvents(std::initializer_list<std::string> names) {
    GameManagerMobile::mapEventsToTrigger->insert(GameManagerMobile::mapEventsToTrigger->end(), names);
    GameManagerMobile::SaveMapEvents();
    player.Step(2);
  }

  // No scene here has a cutscene for these events, so the failed lookup in the log is the sign
  // that they ran. Fair must be the last event won, or the wait ends too early.
  void EnterTownUntilItsEventsRun() {
    manager->LoadScene("town", true, true);
    player.WaitUntil([] { return Logged("CutsceneEvent Fair doesn't exist!"); });
  }

  // Passes the copy through XML as a server's answer and then picks it, so loading and choosing
  // are both covered.
  static void ChooseCloudCopy(std::vector<std::string> mapEvents, int coins) {
    const auto copy = XmlSaver::CreateEmptyProfile("empty");
    copy->Map.mapEventsToTrigger = std::move(mapEvents);
    copy->Coins.Amount = coins;
    XmlLoader::LoadServer(ToXml(*copy, records::kProfileElement));
    XmlLoader::Instance()->SelectCloudSave();
  }

  // Reads the file and not the list in memory, because the two differ while events are being run.
  static std::vector<std::string> StoredEvents() {
    return LoadRecord<Profile>(XmlSaver::LocalFile())->Map.mapEventsToTrigger;
  }

  Player player = Player::In(
      "hall", {.files = {{"scenes/hall.yaml", "objects: [{name: Stairs}]"},
                         {"scenes/closet.yaml", "objects: [{name: Closet, SceneController: {}}]"},
                         {"scenes/town.yaml",
                          "objects: [{name: Town, SceneController: {isKeyholt: true, isMainScene: true}}]"}}});
  // Declared after the player, since the manager exists only once the player has started the game.
  // Both are ready before the constructor's body uses them.
  Ref<GameManagerMobile> manager = GameManagerMobile::Instance();
};

TEST_F(SceneLoading, GoingStraightToASceneIsQuickAndLeavesTheGameAsUsual) {
  EXPECT_LT(Time::RealNow(), 1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(manager->loadingScreen);
  EXPECT_FALSE(manager->isLoading);
  EXPECT_EQ(GameResources::Instance()->Hint(), 5);
}

TEST_F(SceneLoading, ARequestClosesTheMenusAndASecondOneIsDropped) {
  GameManagerMobile::PushMenu(Menu::tasks);
  manager->LoadScene("closet", true, true);
  EXPECT_TRUE(GameManagerMobile::menues->empty());

  // Pushed after the first request, so it shows whether the second one was dropped: an accepted
  // request would have emptied the list.
  GameManagerMobile::PushMenu(Menu::quit);
  manager->LoadScene("town", true, true);
  EXPECT_THAT(*GameManagerMobile::menues, ElementsAre(Menu::quit));
  AwaitLoad();
  player.Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), "closet");
}

TEST_F(SceneLoading, ASceneThatCannotLoadLeavesTheOldOnePlayable) {
  // Has to be announced before the load that fails.
  support::ExpectFaults(1);
  manager->LoadScene("nowhere", true, true);
  AwaitLoad();
  EXPECT_EQ(Scenes::ActiveName(), "hall");
}

TEST_F(SceneLoading, ASceneOnTopIsActiveUntilItIsLeft) {
  int unloads = 0;
  GameManagerMobile::SceneUnloaded->Connect(manager, [&] { ++unloads; });
  manager->LoadSceneAdditive("closet");
  // A scene laid on top does not count as a load, and the hall's objects stay in view beneath it.
  EXPECT_FALSE(manager->isLoading);
  player.WaitForScene("closet");
  EXPECT_TRUE(support::IsShown("Stairs"));

  SceneController::OnExit();
  player.Step(3);
  EXPECT_EQ(Scenes::ActiveName(), "hall");
  EXPECT_EQ(unloads, 1);
}

TEST_F(SceneLoading, MapEventsRunInOrderAndStayStoredUntilTheirOutcomeIs) {
  WinEvents({"Bridge", "Fair"});
  EnterTownUntilItsEventsRun();
  std::vector<std::string> lookups = support::LoggedLines();
  std::erase_if(lookups, [](const std::string& line) { return !ContainsText(line, "CutsceneEvent"); });
  EXPECT_THAT(lookups, ElementsAre(testing::HasSubstr("Bridge"), testing::HasSubstr("Fair")));

  // The town has run its events but not finished its set-up, so a restart now must find both of
  // them still stored.
  player.Wait(1);
  player.Restart("hall");
  EXPECT_THAT(*GameManagerMobile::mapEventsToTrigger, ElementsAre("empty", "Bridge", "Fair"));

  // The restart made a new manager, so the fixture's reference and the main scene have to be set
  // again.
  manager = GameManagerMobile::Instance();
  manager->mainScene = "town";
  manager->LoadScene("town", true, true);
  AwaitLoad();
  player.Step();
  EXPECT_TRUE(manager->CheckIsMainSceneActive());
  EXPECT_TRUE(GameManagerMobile::mapEventsToTrigger->empty());
  EXPECT_THAT(StoredEvents(), ElementsAre("empty"));
}

TEST_F(SceneLoading, TheMapWaitsForItsObjectsToBeSavedHoweverLongThatTakes) {
  WinEvents({"Fair"});
  EnterTownUntilItsEventsRun();
  // As the cutscene player does, between the map's own saves and the end of its set-up.
  player.Wait(2.05f);
  const auto registry = SceneController::Instance();
  const Ref<TqMapObject> sign = Object::Create("Sign")->Add<TqMapObject>();
  // An object on this list holds up the end of the map's set-up.
  registry->savingObjectsList.push_back(sign);

  // Longer than the 20 seconds after which a missing task picture is given up: saving has no such
  // limit, and the event stays stored throughout.
  player.Wait(30);
  EXPECT_TRUE(manager->isLoading);
  EXPECT_THAT(StoredEvents(), ElementsAre("empty", "Fair"));

  registry->savingObjectsList.clear();
  AwaitLoad();
  player.Step(2);
  EXPECT_THAT(StoredEvents(), ElementsAre("empty"));
}

TEST_F(SceneLoading, AnotherProfileBringsItsOwnMapEventsAndReloadsTheScene) {
  WinEvents({"Fair"});
  XmlLoader::Instance()->CreateLocalSave();
  EXPECT_THAT(*GameManagerMobile::mapEventsToTrigger, ElementsAre("empty"));

  // The same scene is loaded again, so its name proves nothing; this reference turning null does.
  const Ref<Object> stairs = FindObject("Stairs");
  ChooseCloudCopy({"Harvest"}, 42);
  EXPECT_THAT(*GameManagerMobile::mapEventsToTrigger, ElementsAre("Harvest"));
  AwaitLoad();
  EXPECT_FALSE(stairs);
  EXPECT_EQ(Scenes::ActiveName(), "hall");
  EXPECT_EQ(GameResources::Instance()->Coins(), 42);
}

TEST_F(SceneLoading, ACloudCopyChosenDuringALoadGetsAMapOfItsOwn) {
  WinEvents({"Fair"});
  EnterTownUntilItsEventsRun();
  const auto oldTown = SceneController::Instance();
  // Leaves the game without a profile in the middle of the load, as it is while a choice of copies
  // is open.
  XmlLoader::SetProfile(nullptr);
  player.Wait(3);
  ChooseCloudCopy({"Harvest"}, 42);
  player.Step(3);
  // The old town's set-up must not clear or overwrite the events that came with the new profile.
  EXPECT_THAT(StoredEvents(), ElementsAre("Harvest"));

  AwaitLoad();
  // The town itself was replaced, and the new one looked up Harvest in place of Fair.
  EXPECT_FALSE(oldTown);
  EXPECT_TRUE(Logged("CutsceneEvent Harvest doesn't exist!"));
}

TEST_F(SceneLoading, QuittingWritesWhatWasNotSavedYet) {
  // Nothing here asks for a save, so the 31 coins can only come from the one made on quitting.
  GameResources::Instance()->SetCoins(31);
  player.Restart("hall");
  EXPECT_EQ(GameResources::Instance()->Coins(), 31);
}

TEST_F(SceneLoading, ADestroyedObjectCanStillBeCountedInItsFrame) {
  const Ref<Object> stairs = FindObject("Stairs");
  manager->Destroy(stairs);
  // Destruction takes effect at the end of the frame, so code running later in the same frame can
  // still use the object.
  EXPECT_TRUE(stairs);
  player.Step();
  EXPECT_FALSE(stairs);
}

}  // namespace
}  // namespace game
