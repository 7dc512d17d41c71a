/*
 * Checks when routines started on a component resume, in which order, and what ends them. A
 * routine leaves its trace through Note or by counting up the ticks of a Worker, while the test
 * steps the Stage by whole frames and then compares. Reading the notes empties their shared list,
 * so each check covers what came since the previous one.
 */
#include "probe.h"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine keeps its own copies while it waits;
// references to a caller's temporaries would dangle.
Routine NoteAfter(Pause pause, std::string event) {
  co_await std::move(pause);
  Note(event);
}

class Worker : public Component {
 public:
  Routine Tick() {
    // The count goes up after the wait, so starting the routine leaves it at 0 and each later
    // frame adds one.
    for (;; ++ticks) co_await NextFrame();
  }

  int ticks = 0;
};

class Routines : public testing::Test {
 protected:
  // Drops what earlier tests left in the list, which outlives the fixture.
  Routines() { Happened(); }

  Stage stage;
  Ref<Worker> host = Object::Create("Host")->Add<Worker>();
};

TEST_F(Routines, RunAtOnceAndLeaveNoHandleWhenTheyNeverWait) {
  const auto outer = []() -> Routine {
    co_await []() -> Routine { co_return Note("inner"); }();
    Note("outer");
  };
  // The routine has already ended when StartRoutine returns, so the handle it gives is empty.
  EXPECT_FALSE(host->StartRoutine(outer()));
  EXPECT_THAT(Happened(), ElementsAre("inner", "outer"));
}

TEST_F(Routines, EveryWaitTakesAFrameAndThoseDueTogetherKeepTheirOrder) {
  // The four start inside a callback of the first step, and none may resume in that same step,
  // even where the wait is already over, as with a true condition or zero seconds.
  host->After(0, [&] {
    host->StartRoutine(NoteAfter(Until([] { return true; }), "until"));
    host->StartRoutine(NoteAfter(Seconds(0), "zero"));
    // Calling the operator by name turns a handle into a Pause that can be passed on. An empty
    // handle has nothing to wait for, yet still costs a frame.
    host->StartRoutine(NoteAfter(operator co_await(RoutineHandle()), "ended"));
    host->StartRoutine(NoteAfter(NextFrame(), "frame"));
  });
  stage.Step();
  EXPECT_THAT(Happened(), IsEmpty());
  stage.Step();
  EXPECT_THAT(Happened(), ElementsAre("until", "zero", "ended", "frame"));
}

TEST_F(Routines, EndOfFrameAskedAtTheEndOfAFrameWaitsForTheNext) {
  host->StartRoutine([]() -> Routine {
    // This resumes at the end of the first frame and at once asks for an end of frame again, which
    // must not be met by the one still under way.
    co_await NoteAfter(EndOfFrame(), "first");
    co_await NoteAfter(EndOfFrame(), "second");
  }());
  stage.Step();
  EXPECT_THAT(Happened(), ElementsAre("first"));
  stage.Step();
  EXPECT_THAT(Happened(), ElementsAre("second"));
}

TEST_F(Routines, OnlyRealTimeRunsWhileTheScaleIsZero) {
  Time::SetScale(0);
  host->StartRoutine(NoteAfter(Seconds(0.5f), "scaled"));
  host->StartRoutine(NoteAfter(FixedStep(), "fixed"));
  host->StartRoutine(NoteAfter(RealSeconds(0.5f), "real"));
  // At 60 steps a second, 0.5 s of real time takes 30 steps, so 29 are just too few.
  stage.Step(29);
  EXPECT_THAT(Happened(), IsEmpty());
  stage.Step();
  EXPECT_THAT(Happened(), ElementsAre("real"));
  Time::SetScale(2);
  // At scale 2 a step counts as 1/30 s, so 15 steps make up the 0.5 s that the scaled wait still
  // needs in full.
  stage.Step(15);
  EXPECT_THAT(Happened(), ElementsAre("fixed", "scaled"));
}

TEST_F(Routines, OneThatFollowsAnotherGoesOnInTheFrameInWhichThatEnds) {
  host->StartRoutine(NoteAfter(operator co_await(host->StartRoutine(NoteAfter(EndOfFrame(), "led"))), "too early"));
  stage.Step(2);
  // Drops the notes of the first pair, so the check below sees just the leader and its follower.
  Happened();
  const RoutineHandle leader = host->StartRoutine([]() -> Routine {
    co_await NextFrame();
    co_await NoteAfter(NextFrame(), "leader");
  }());
  host->StartRoutine(NoteAfter(operator co_await(leader), "follower"));
  // The leader waits one frame itself and one in its inner routine, so it ends in the second step.
  // The follower has to note in that step too, without a third.
  stage.Step(2);
  EXPECT_THAT(Happened(), ElementsAre("leader", "follower"));
}

TEST_F(Routines, EndWithTheirHostOrOwnerButNotWhenOnlyDisabled) {
  const Ref<Worker> owner = Object::Create("Owner")->Add<Worker>();
  // The guest runs on the host but belongs to the owner's Tick, so the end of either component can
  // end it.
  const RoutineHandle own = host->StartRoutine(host->Tick()), guest = host->StartRoutine(owner->Tick());
  host->SetEnabled(false);
  owner->Owner().SetActive(false);
  stage.Step(3);
  EXPECT_EQ(host->ticks, 3);
  EXPECT_EQ(owner->ticks, 3);
  EXPECT_FALSE(owner->StartRoutine(owner->Tick()));

  DestroyNow(owner);
  stage.Step();
  EXPECT_FALSE(guest);
  // Unlike disabling the component, deactivating its object ends the routine, and activating it
  // again does not bring it back.
  host->Owner().SetActive(false);
  host->Owner().SetActive(true);
  EXPECT_FALSE(own);
  own.Stop();
}

TEST_F(Routines, TheRunningStepFinishesWhateverStopsIt) {
  const auto routine = [](std::function<void()> stop) -> Routine {
    // This wait lets the test assign the handle before the stop action reads it.
    co_await NextFrame();
    stop();
    Note("finished the step");
    co_await NoteAfter(NextFrame(), "went on");
  };
  RoutineHandle handle;
  // Destroying the host comes last, because the other two ways still need it to start their
  // routines.
  const std::vector<std::function<void()>> ways{[&] { handle.Stop(); }, [&] { host->StopAllRoutines(); },
                                                [&] { DestroyNow(&host->Owner()); }};
  for (const auto& stop : ways) {
    handle = host->StartRoutine(routine(stop));
    stage.Step(3);
    EXPECT_THAT(Happened(), ElementsAre("finished the step"));
  }
}

TEST_F(Routines, AFaultInAnInnerRoutineEndsTheWholeAndNoOther) {
  host->StartRoutine([]() -> Routine {
    // A blend value near 0.017 stays under the limit and one near 0.033 passes it, so the null
    // reference is used partway through the blend.
    co_await Over(1, [](float t) { t > 0.02f ? Ref<Object>()->SetActive(true) : void(); });
    Note("went on");
  }());
  host->StartRoutine(host->Tick());
  support::ExpectFaults(1);
  stage.Step(100);
  EXPECT_THAT(Happened(), IsEmpty());
  EXPECT_EQ(host->ticks, 100);
}

TEST_F(Routines, ABlendStepsAsItsPaceSays) {
  struct Case {
    float seconds;
    Pace pace;
    std::vector<float> steps;
  };
  // With frames of 0.25 s, a blend of 0.5 s moves by 0.5 a frame. An inclusive one gives one more
  // value after reaching 1, held at 1 unless overshoot lets it run on to 1.5. Starting from zero
  // gives 0 and 0.5 and ends before 1. A blend of no length gives 1 alone, or nothing with
  // skipInstant.
  const std::vector<Case> cases{{0.5f, {}, {0.5f, 1}},
                                {0.5f, {.inclusive = true}, {0.5f, 1, 1}},
                                {0.5f, {.inclusive = true, .overshoot = true}, {0.5f, 1, 1.5f}},
                                {0.5f, {.endOfFrame = true, .fromZero = true}, {0, 0.5f}},
                                {0, {}, {1}},
                                {0, {.skipInstant = true}, {}}};
  for (const Case& c : cases) {
    stage.run->Step(0.25f);
    std::vector<float> steps;
    const RoutineHandle blend = host->StartRoutine(Over(c.seconds, [&](float t) { steps.push_back(t); }, c.pace));
    while (blend) stage.run->Step(0.25f);
    EXPECT_EQ(steps, c.steps);
  }
  // Worked out in floats as a + (b - a) * t, this would give 0, since 0.1 is lost beside 1e8; the
  // end value has to be met exactly.
  EXPECT_EQ(Lerp(Vec3(1e8f), Vec3(0.1f), 1), Vec3(0.1f));
}

}  // namespace
}  // namespace engine
