/*
 * Checks when a component's hooks run as scenes load, frames pass and objects are switched,
 * destroyed or taken down with the run, and how rosters, signals, refs and single instances hold
 * up while members come and go. Probes leave notes such as "A.enable", Probe::when adds an action
 * to a named hook, and Happened returns the notes so far and clears them. A call to Happened whose
 * result is dropped therefore starts a new list and belongs right before the step under test.
 * Resetting stage.run ends the run.
 */
#include "engine/scene/lifecycle.h"
#include "engine/scene/roster.h"
#include "probe.h"

namespace engine {
namespace {

class Hooks : public testing::Test {
 protected:
  Hooks() { Happened(); }

  Stage stage{{{"scenes/room.yaml", R"(
objects:
  - {name: A, Probe: {}, children: [{name: B, Probe: {}}, {name: Off, active: false, Probe: {}}]}
  - {name: C, Probe: {enabled: false}}
)"}}};
};

// The objects exist before the first create hook runs, so A can already find C. C's Probe,
// disabled, is created but neither enabled nor started; that of Off, inactive, does not even get
// its create hook until SetActive.
TEST_F(Hooks, RunInHierarchyOrderOnceTheWholeSceneExists) {
  (*Probe::when)["A.create"] = [](Probe&) { EXPECT_FALSE(FindObject("C")->Get<Probe>()->Enabled()); };
  stage.Load("room");
  EXPECT_THAT(Happened(),
              ElementsAre("A.create", "A.enable", "B.create", "B.enable", "C.create", "A.start", "B.start"));

  FindObject("Off", Inactive::Include)->SetActive(true);
  EXPECT_THAT(Happened(), ElementsAre("Off.create", "Off.enable"));
}

TEST_F(Hooks, OwnFlagHierarchyAndEnabledAreThreeThings) {
  stage.Load("room");
  const Ref<Probe> b = FindObject("B")->Get<Probe>();
  Happened();
  FindObject("A")->SetActive(false);
  EXPECT_THAT(Happened(), ElementsAre("A.disable", "B.disable"));
  EXPECT_TRUE(b->Owner().IsActive() && b->Enabled());
  EXPECT_FALSE(b->Owner().IsActiveInHierarchy() || b->IsActiveAndEnabled() || FindObject("B"));

  // B was off through A alone, so taking it out of A enables it again; it has started before and
  // does not start twice.
  b->Owner().SetParent(nullptr);
  stage.Step();
  EXPECT_THAT(Happened(), ElementsAre("B.enable"));
}

TEST_F(Hooks, AFrameRunsItsPhasesInOrder) {
  const Ref<Probe> probe = Probe::On("P");
  probe->notesFrames = true;
  probe->After(0, [] { Note("wait"); });
  (*Probe::when)["P.late"] = [](Probe& self) {
    // Destroy waits for the end of the frame, so the dying component can still start a routine,
    // which gets past EndOfFrame before the disable and destroy hooks run.
    Destroy(&self);
    // The lambda captures nothing because it is gone once this statement ends, while the coroutine
    // goes on.
    self.StartRoutine([]() -> Routine {
      co_await EndOfFrame();
      Note("end");
    }());
  };
  Happened();
  stage.run->Step(0.05f);
  EXPECT_THAT(Happened(), ElementsAre("P.start", "P.fixed", "P.fixed", "P.update", "wait", "P.late", "end", "P.disable",
                                      "P.destroy"));
}

TEST_F(Hooks, ACreateHookMayDeactivateOrDestroyItsObject) {
  (*Probe::when)["Shy.create"] = [](Probe& self) { self.Owner().SetActive(false); };
  (*Probe::when)["Gone.create"] = [](Probe& self) { Destroy(&self.Owner()); };
  (*Probe::when)["Now.create"] = [](Probe& self) { DestroyNow(&self.Owner()); };
  const Ref<Probe> shy = Probe::On("Shy");
  Probe::On("Gone");
  EXPECT_FALSE(Probe::On("Now"));
  stage.Step();
  // None of the three has been enabled by now, so none notes a disable. Now goes within its own
  // create hook, whereas Gone waits for the end of the frame.
  EXPECT_THAT(Happened(), ElementsAre("Shy.create", "Gone.create", "Now.create", "Now.destroy", "Gone.destroy"));

  shy->Owner().SetActive(true);
  EXPECT_THAT(Happened(), ElementsAre("Shy.enable"));
}

TEST_F(Hooks, DestructionIsDeferredImmediateOrTimed) {
  stage.Load("room");
  const Ref<Object> a = FindObject("A"), b = FindObject("B"), c = FindObject("C");
  Destroy(b);
  EXPECT_EQ(FindObject("B"), b);
  EXPECT_EQ(a->ChildCount(), 2);
  DestroyAfter(c, 0.5f);
  // Half a second ends between the 29th and the 31st step, so the checks on either side leave room
  // for rounding.
  stage.Step(29);
  EXPECT_FALSE(b);
  EXPECT_TRUE(c);
  stage.Step(2);
  EXPECT_FALSE(c);

  const Ref<Probe> first = a->Get<Probe>(), second = a->Add<Probe>();
  DestroyNow(first);
  EXPECT_EQ(a->Get<Probe>(), second);
}

TEST_F(Hooks, WhatAHookMovesIntoADyingTreeGoesWithIt) {
  stage.Load("room");
  const Ref<Object> c = FindObject("C");
  c->Get<Probe>()->SetEnabled(true);
  (*Probe::when)["B.disable"] = [c](Probe& self) { c->SetParent(&self.Owner()); };
  Happened();
  DestroyNow(FindObject("A"));
  // C joins when the disable hooks of A's tree are already running, so its own two hooks follow
  // after the whole of that tree.
  EXPECT_THAT(Happened(), ElementsAre("A.disable", "B.disable", "A.destroy", "B.destroy", "C.disable", "C.destroy"));
  EXPECT_FALSE(c);
}

TEST_F(Hooks, AtQuitEverythingIsDisabledThenDestroyedWhileStillReadable) {
  stage.Load("room");
  (*Probe::when)["C.destroy"] = [b = FindObject("B")](Probe&) { Note("sees " + b->Name()); };
  Happened();
  stage.run->SetPaused(true);
  stage.run.reset();
  // C's Probe is disabled and so has no disable to note, but it does hear of pause, quit and
  // destroy. It reads B's name after B's own destroy hook, so objects must stay readable until the
  // destroy hooks are through.
  EXPECT_THAT(Happened(), ElementsAre("A.pause", "B.pause", "C.pause", "A.quit", "B.quit", "C.quit", "A.disable",
                                      "B.disable", "A.destroy", "B.destroy", "C.destroy", "sees B"));
}

TEST_F(Hooks, WhatTheHooksBringInOrTakeAwayAtQuitIsTakenDownInTurn) {
  stage.Load("room");
  (*Probe::when)["A.quit"] = [](Probe&) { Probe::On("Late"); };
  (*Probe::when)["B.quit"] = [](Probe&) { DestroyNow(FindObject("C")->Get<Probe>()); };
  (*Probe::when)["A.destroy"] = [](Probe&) { Probe::On("After"); };
  Happened();
  stage.run.reset();
  // Late comes in during the quit hooks: it misses quit but is disabled and destroyed with the
  // rest. C's Probe goes before its turn and hears no quit. After comes in during the destroy
  // hooks, when the others are already disabled, so its disable and destroy follow at the end.
  EXPECT_THAT(Happened(), ElementsAre("A.quit", "Late.create", "Late.enable", "B.quit", "C.destroy", "A.disable",
                                      "B.disable", "Late.disable", "A.destroy", "After.create", "After.enable",
                                      "B.destroy", "Late.destroy", "After.disable", "After.destroy"));
}

// Three cases for FarewellsOf: no hook, hooks inherited from Probe, and a private override of one.
class Plain : public Component {};
class Heir : public Probe {};
class Mourner : public Component {
  void OnDestroy() override { Note("mourned"); }
};
// Taking down leaves out the walks for the quit and destroy hooks that no component has of its own; a hook counts as
// its own whether the class or a base overrides it, publicly or not.
static_assert(Component::FarewellsOf<Plain>() == 0);
static_assert(Component::FarewellsOf<Heir>() == Component::kOwnFarewells);
static_assert(Component::FarewellsOf<Mourner>() == Component::kOwnDestroyHook);

TEST_F(Hooks, AtQuitTheFewHooksOfTakingDownRunAmongComponentsWithout) {
  for (int i = 0; i < 3; ++i) Object::Create("Plain")->Add<Plain>();
  Object::Create("H")->Add<Heir>();
  Object::Create("M")->Add<Mourner>();
  Happened();
  stage.run.reset();
  EXPECT_THAT(Happened(), ElementsAre("H.quit", "H.disable", "H.destroy", "mourned"));
}

/// Notes when its memory goes, under the name that its object had.
class Keepsake : public Component {
 public:
  ~Keepsake() override { Note("freed " + label); }
  std::string label;
};

// Freeing goes from the leaves up: for R0 the order is R0/c/g, R0/c, R0/d, R0. Odd roots lack the
// d branch, so neighbouring trees differ in shape.
TEST(TakingDown, FreesEachTreeInTurnItsChildrenBeforeItselfAtAnySize) {
  for (const int roots : {2, 600}) {
    support::Stage stage;
    std::vector<std::string> expected;
    for (int i = 0; i < roots; ++i) {
      const std::string name = "R" + std::to_string(i);
      const Ref<Object> root = Object::Create(name);
      const Ref<Object> child = Object::Create(name + "/c", root);
      Object::Create(name + "/c/g", child)->Add<Keepsake>()->label = name + "/c/g";
      child->Add<Keepsake>()->label = name + "/c";
      if (i % 2 == 0) Object::Create(name + "/d", root)->Add<Keepsake>()->label = name + "/d";
      root->Add<Keepsake>()->label = name;
      expected.insert(expected.end(), {"freed " + name + "/c/g", "freed " + name + "/c"});
      if (i % 2 == 0) expected.push_back("freed " + name + "/d");
      expected.push_back("freed " + name);
    }
    Happened();
    stage.run.reset();
    EXPECT_EQ(Happened(), expected) << roots << " roots";
  }

  // Tops that lie within one another: one met within an earlier one is freed by itself before it.
  support::Stage stage;
  const Ref<Object> parent = Object::Create("P");
  for (const char* name : {"B", "C"}) Object::Create(name, parent)->Add<Keepsake>()->label = name;
  parent->Add<Keepsake>()->label = "P";
  Happened();
  // C is named by itself and also lies within P; it must be freed once, ahead of the others, and
  // not again with its parent.
  Lifecycle::DestroyNow({parent->Child(1), parent});
  stage.run.reset();
  EXPECT_THAT(Happened(), ElementsAre("freed C", "freed B", "freed P"));
}

TEST_F(Hooks, AFaultIsLoggedWithItsPlaceAndTheFrameGoesOn) {
  (*Probe::when)["B.start"] = [](Probe&) { FindObject("Nobody")->SetActive(true); };
  (*Probe::when)["A.start"] = [](Probe& self) { self.Owner().Child(7); };
  // Set before loading, because Load already runs the start hooks. Both fail: no object is called
  // Nobody, and A has two children, so index 7 is out of range.
  support::ExpectFaults(2);
  stage.Load("room");
  EXPECT_TRUE(support::Logged("the start hook of Probe on /A/B in \"room\""));
}

TEST(Refs, StayNoneWhenTheirSlotIsReusedAndStaticsStartCleanInANewRun) {
  static PerRun<int> visits{3};
  Ref<Object> old;
  {
    Stage stage;
    old = Object::Create("Old");
    ++*visits;
  }
  Stage stage;
  // Enough new objects to take the slot that Old left, where a ref that knew its slot alone would
  // find a stranger.
  for (int i = 0; i < 50; ++i) Object::Create("New");
  EXPECT_EQ(old, nullptr);
  EXPECT_EQ(*visits, 3);
}

TEST(Rosters, KeepTheOrderOfJoiningWhileMembersJoinLeaveAndAreDestroyed) {
  Stage stage;
  Roster<Probe> roster;
  constexpr size_t kMembers = 40;
  // A fixed array, since the roster is given the addresses of these places and they must not move.
  std::array<RosterPlace, kMembers> places;
  std::vector<Ref<Probe>> members, expected;
  for (size_t i = 0; i < kMembers; ++i) members.push_back(Probe::On(fmt::format("P{}", i)));
  const auto join = [&](size_t i) {
    roster.Add(members[i].Get(), &places[i]);
    expected.push_back(members[i]);
  };
  const auto leave = [&](size_t i) {
    roster.Remove(members[i].Get(), places[i]);
    std::erase(expected, members[i]);
  };
  const auto walk = [&](const std::function<void(size_t)>& during = {}) {
    std::vector<Ref<Probe>> seen;
    roster.ForEach([&](Probe& member) {
      seen.emplace_back(&member);
      if (during) during(static_cast<size_t>(std::ranges::find(members, seen.back()) - members.begin()));
    });
    return seen;
  };

  for (size_t i = 0; i < 30; ++i) join(i);
  // From the front, the end and the middle, until the gaps have been closed more than once.
  for (const size_t i : {0, 29, 15, 1, 2, 16, 17, 28, 3, 4, 5, 6, 7, 8, 18, 19, 20, 21, 22}) leave(i);
  EXPECT_THAT(walk(), testing::ElementsAreArray(expected));
  // Leaving twice, or leaving without having joined, changes nothing, and one who comes back goes
  // to the end.
  leave(0);
  leave(35);
  join(0);
  join(30);
  DestroyNow(members[10]);
  std::erase(expected, members[10]);
  EXPECT_THAT(walk(), testing::ElementsAreArray(expected));

  // One who leaves during a walk is not met again; one who joins waits for the next walk.
  ASSERT_EQ(expected.front(), members[9]);
  // Copied before the walk, since leave and join change `expected` while it goes on; 11 is struck
  // out and 31 is not in it yet.
  std::vector<Ref<Probe>> metFirst = expected;
  std::erase(metFirst, members[11]);
  const std::vector<Ref<Probe>> seen = walk([&](size_t i) {
    if (i != 9) return;
    leave(11);
    join(31);
  });
  EXPECT_THAT(seen, testing::ElementsAreArray(metFirst));
  EXPECT_THAT(walk(), testing::ElementsAreArray(expected));
  // KeepIf drops member 12 without a call of Remove, after which its old place must still serve
  // for joining again.
  roster.KeepIf([&](Probe& member) { return &member != members[12].Get(); });
  std::erase(expected, members[12]);
  join(12);
  EXPECT_THAT(walk(), testing::ElementsAreArray(expected));
}

TEST(Rosters, ALongWalkThatAsksAheadMeetsTheLivingAndStopsWhereAsked) {
  Stage stage;
  Roster<Probe> roster;
  constexpr size_t kMembers = Object::kFarReaching + 100;
  std::vector<Ref<Probe>> members, expected;
  for (size_t i = 0; i < kMembers; ++i) {
    members.push_back(Probe::On(fmt::format("P{}", i)));
    roster.Add(members.back().Get());
  }
  // Some are destroyed before the walk and some during it, well ahead of where it stands; none of them leaves.
  for (const size_t i : {size_t{0}, size_t{1}, size_t{300}, size_t{301}, size_t{302}, kMembers - 1}) {
    DestroyNow(members[i]);
  }
  for (size_t i = 0; i < kMembers; ++i) {
    // The walk destroys 20 when it meets 10, 70 when it meets 60 and so on, ten places ahead of
    // itself, so the indices of the form 50n + 20 are missing from those met.
    if (members[i] && i % 50 != 20) expected.push_back(members[i]);
  }
  std::vector<Ref<Probe>> seen;
  size_t askedFor = 0;
  const bool cameToTheEnd = roster.ForEachUntil(
      [&](Probe& member) {
        seen.emplace_back(&member);
        const auto at = static_cast<size_t>(std::ranges::find(members, seen.back()) - members.begin());
        if (at % 50 == 10 && at + 10 < kMembers) DestroyNow(members[at + 10]);
        return true;
      },
      true, [&](const Probe&) { ++askedFor; });
  EXPECT_TRUE(cameToTheEnd);
  EXPECT_THAT(seen, testing::ElementsAreArray(expected));
  EXPECT_GT(askedFor, 0u);

  // Answering false ends the walk there.
  seen.clear();
  EXPECT_FALSE(roster.ForEachUntil(
      [&](Probe& member) {
        seen.emplace_back(&member);
        return seen.size() < 3;
      },
      true, [](const Probe&) {}));
  EXPECT_THAT(seen, testing::ElementsAre(expected[0], expected[1], expected[2]));
}

TEST(Signals, ListenersComeAndGoDuringADispatchAndAreDroppedWithTheirOwner) {
  Stage stage;
  Signal<int> signal;
  const Ref<Probe> a = Probe::On("A"), b = Probe::On("B"), c = Probe::On("C");
  auto record = std::make_shared<int>();
  // After removing itself this listener still reads its captures, so the signal must keep it until
  // it returns. B is dropped before its turn; C, connected during the dispatch, waits for the next
  // one.
  signal.Connect(a, [&](int) {
    Note("a");
    signal.Disconnect(a);
    signal.Disconnect(b);
    signal.Connect(c, [](int) { Note("c"); });
  });
  signal.Connect(b, [](int) { Note("b"); });
  signal.Connect(record, [](int) { Note("record"); });
  Happened();
  signal.Emit(1);
  EXPECT_THAT(Happened(), ElementsAre("a", "record"));

  record.reset();
  signal.Emit(2);
  EXPECT_THAT(Happened(), ElementsAre("c"));
  DestroyNow(c);
  EXPECT_FALSE(signal.HasListeners());
}

class Manager : public Probe, public Single<Manager> {
 public:
  static inline SecondCopy policy;

 private:
  void OnCreate() override { ClaimInstance(policy); }
};

TEST(SingleInstance, TreatsASecondCopyByItsPolicy) {
  struct Case {
    SecondCopy policy;
    bool objectStays, componentStays, takesOver;
  };
  for (const Case& c : {Case{SecondCopy::DestroyObject, false, false, false},
                        {SecondCopy::DestroyComponent, true, false, false},
                        {SecondCopy::Stay, true, true, false},
                        {SecondCopy::Replace, true, true, true}}) {
    Stage stage;
    Manager::policy = c.policy;
    const Ref<Manager> first = Object::Create("First")->Add<Manager>();
    stage.Step();
    Happened();
    const Ref<Object> object = Object::Create("Second");
    const Ref<Manager> second = object->Add<Manager>();
    stage.Step();
    // A refused copy leaves no note at all, so it has neither been enabled nor run a noted destroy
    // hook.
    EXPECT_EQ(Happened().empty(), !c.componentStays);
    EXPECT_EQ(static_cast<bool>(object), c.objectStays);
    EXPECT_EQ(static_cast<bool>(second), c.componentStays);
    EXPECT_EQ(Manager::Instance(), c.takesOver ? second : first);

    // Takes away the one that is not the instance. Under the first two policies `second` is none
    // already; under Replace, the first one's going must not clear the claim of its successor.
    DestroyNow(c.takesOver ? first : second);
    EXPECT_TRUE(Manager::Instance());
  }
}

}  // namespace
}  // namespace engine
