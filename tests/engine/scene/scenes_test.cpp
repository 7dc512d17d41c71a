/*
 * Checks the order and timing of scene and asset loads against a few files given to the Stage as
 * text. A watcher object writes scene changes into the same list as the hooks of Probe, so one
 * comparison proves the order between both. Loads through the Stage are expected to have finished
 * on return, while those asked of Scenes directly need steps.
 */
#include "engine/content/loads.h"
#include "probe.h"

namespace engine {
namespace {

class SceneLoads : public testing::Test {
 protected:
  SceneLoads() {
    stage.Load("one");
    const Ref<Object> watcher = Object::Create("Watcher");
    // Without this the first single load would destroy the watcher, and its connections would fall
    // silent.
    watcher->KeepAcrossLoads();
    Scenes::ActiveChanged().Connect(watcher, [](const auto& from, const auto& to) { Note(from + " > " + to); });
    Scenes::SceneLoaded().Connect(watcher, [](const auto& name, LoadMode mode) {
      Note((mode == LoadMode::Single ? "loaded " : "added ") + name);
    });
    Scenes::SceneUnloaded().Connect(watcher, [](const auto& name) { Note("unloaded " + name); });
    Happened();
  }

  // Members are initialised before the constructor's body runs, so the files are there for its
  // first load. Scenes are asked for by bare name, even the one in a deeper folder.
  Stage stage{{{"scenes/one.yaml", "objects: [{name: One, Probe: {}}]"},
               {"scenes/deep/two.yaml", "objects: [{name: Two, Probe: {}}]"},
               {"scenes/three.yaml", "objects: []"},
               {"scenes/broken.yaml", "objects: [{name: X, Probe: {}, Nonsense: {}}]"},
               {"templates/card.yaml", "Probe: {}"},
               {"texts/hello.txt", "Hello"}}};
};

TEST_F(SceneLoads, ASingleLoadReplacesEverythingButWhatIsKept) {
  (*Probe::when)["Two.create"] = [](Probe&) { EXPECT_EQ(Scenes::ActiveName(), "two"); };
  stage.Load("two");
  // The old scene is gone before the new one creates anything, and starting waits until the load
  // has been announced.
  EXPECT_THAT(Happened(), ElementsAre("One.disable", "One.destroy", "unloaded one", "Two.create", "Two.enable",
                                      "one > two", "loaded two", "Two.start"));
  EXPECT_TRUE(FindObject("Watcher"));
}

TEST_F(SceneLoads, AnAddedSceneIsActiveOnlyWhenMadeSo) {
  stage.Load("three", LoadMode::Additive);
  EXPECT_EQ(Scenes::ActiveName(), "one");
  Scenes::SetActive(Scenes::Find("three"));
  // Made while "three" is active, the object belongs to that scene and goes when it is unloaded.
  const Ref<Object> made = Object::Create("Made");
  Scenes::Unload("three");
  // A second unload of the same scene still completes, but announces nothing more.
  const SceneRequest again = Scenes::Unload("three");
  stage.Step();
  EXPECT_THAT(Happened(), ElementsAre("added three", "one > three", "unloaded three", "three > one"));
  EXPECT_TRUE(again.IsDone() && !made);
}

TEST_F(SceneLoads, AHeldLoadStallsAndKeepsLaterRequestsWaiting) {
  const SceneRequest held = Scenes::LoadAsync("two");
  held.AllowActivation(false);
  Scenes::Load("three", LoadMode::Additive);
  stage.Step(10);
  // A held load stops at 0.9, and the additive load behind it may not overtake it.
  EXPECT_EQ(held.Progress(), 0.9f);
  EXPECT_THAT(Happened(), IsEmpty());
  held.AllowActivation(true);
  stage.Step();
  // Both are present, so "three" came after "two"; in the other order the single load would have
  // removed it.
  EXPECT_TRUE(held.IsDone() && Scenes::Find("two") && Scenes::Find("three"));
}

TEST_F(SceneLoads, ANewSingleLoadReplacesAHeldOne) {
  // This load is never allowed to finish, so it would block the queue for good if the next single
  // load did not replace it.
  Scenes::LoadAsync("two").AllowActivation(false);
  stage.Step(5);
  stage.Load("three");
  EXPECT_EQ(Scenes::ActiveName(), "three");
  EXPECT_FALSE(Scenes::IsBusy() || FindObject("Two"));
}

TEST_F(SceneLoads, ABrokenOrMissingSceneLeavesTheOldOne) {
  support::ExpectFaults(2);
  stage.Load("broken");
  stage.Load("../one");
  // Probe stands before the unknown component in the broken scene, yet no create hook is noted, so
  // the file is refused before its objects come to life.
  EXPECT_THAT(Happened(), IsEmpty());
  EXPECT_EQ(Scenes::ActiveName(), "one");
}

TEST_F(SceneLoads, AssetsArriveLaterInOrderAndOnlyToTheLiving) {
  // The order of answers has to be the same at either pace.
  for (const bool repeatable : {true, false}) {
    LoadPace::SetRepeatable(repeatable);
    const Ref<Object> asker = Object::Create("Asker"), gone = Object::Create("Gone");
    LoadTemplate("card", asker.Get(), [](Ref<Object> card) { Note(card->Name()); });
    LoadAsset<TextAsset>("nothing", asker.Get(), [](auto text) { Note(text ? "found" : "failed"); });
    LoadAsset<TextAsset>("hello", gone.Get(), [](auto) { Note("too late"); });
    const auto last = LoadAsset<TextAsset>("hello", asker.Get(), [](auto text) { Note(text->text); });
    // The request for this object is still pending, and its answer must be dropped with it.
    DestroyNow(gone);
    EXPECT_THAT(Happened(), IsEmpty());
    while (!last.IsDone()) stage.Step();
    // A failed load keeps its place in the order, between the two that succeed.
    EXPECT_THAT(Happened(), ElementsAre("card", "failed", "Hello"));
    EXPECT_EQ(last.Get(), FindAsset<TextAsset>("hello"));
  }
  // The returned pointer is a temporary, so the weak one expires at once unless something else
  // still holds the text after the requests have gone.
  const std::weak_ptr<TextAsset> unheld = FindAsset<TextAsset>("hello");
  EXPECT_TRUE(unheld.expired());
}

}  // namespace
}  // namespace engine
