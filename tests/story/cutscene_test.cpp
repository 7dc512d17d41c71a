/*
 * Plays the picnic cutscene, whole or cut down to a few steps with Keep, and checks where it
 * leaves the story, the characters and the stored profile. A test shapes the steps and calls
 * Start, lets the scene run, and taps the skip button at a chosen moment. Watched and skipped runs
 * meet in one helper, which demands the same end of both. Progress is read from the log and from
 * currentSequenceIndex, which counts the kept steps from 0.
 */
#include "core/profile/profile_texts.h"
#include "core/profile/xml_loader.h"
#include "engine/services/local/local_analytics.h"
#include "picnic.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

using support::IsShown;
using support::Logged;
using support::TimesLogged;

// A missing name gives an empty record, so the comparison that follows fails instead of reading
// past the end of the list.
template <class Record>
Record Saved(const std::vector<Record>& records, const std::string& name) {
  const auto found = std::ranges::find(records, name, &Record::Name);
  return found != records.end() ? *found : Record();
}

records::SavedPose SavedPose(const std::string& name) {
  return records::ParsePose(Saved(XmlLoader::profile->Characters.CharactersList, name).Position).value();
}

void ExpectTheEndToBeStored(Picnic& picnic) {
  picnic.player.WaitUntil([] { return !CutscenePlayer::IsRunning(); });
  picnic.player.Wait(3);
  EXPECT_EQ(TimesLogged("Cutscene Finished"), 1);
  EXPECT_EQ(Picnic::Days().currentTaskID, 2);
  EXPECT_TRUE(Picnic::Days().ValidateTask(1, 1)->cutsceneWatched);

  // What follows is read from the profile after a restart, so it proves what was stored and not
  // what the scene held.
  picnic.player.Restart("sounds");
  EXPECT_TRUE(Near(SavedPose("Vessa").position, {-2, 0, 1}, 0.1f));
  EXPECT_TRUE(Near(SavedPose("Torvin").position, {4.4f, 0, 0}, 0.1f));
  EXPECT_EQ(Saved(XmlLoader::profile->Map.ItemsList, "Basket").Character, "Vessa");
  EXPECT_TRUE(Saved(XmlLoader::profile->Map.ObjectsList, "Cake").ActiveState);
}

TEST(Cutscenes, RunEveryKindOfStepInTurnAndHandOverToTheNextTask) {
  Picnic picnic;
  picnic.Start();
  for (int step = kWalk; step <= kGoHome; ++step) {
    // Compared with >=, since a short step may be over before it is seen.
    picnic.Watch(20, [&] { return picnic.play->currentSequenceIndex >= step; });
    picnic.player.Wait(step == kTurn || step == kWave ? 0 : 1.2f);
    picnic.player.Screenshot(fmt::format("cutscene{}", step));
    // The space after the number keeps step 1 from matching the line of a step 10.
    EXPECT_EQ(TimesLogged(fmt::format("Playing sequence No {} ", step)), 1);
    if (step == kBuild) EXPECT_FALSE(IsShown("SkipCutscene"));
  }
  picnic.Watch(20);
  EXPECT_TRUE(IsShown("Bird") && Logged("Triggering character animation! wave"));
  EXPECT_FALSE(Picnic::Days().isSkipped);
  ExpectTheEndToBeStored(picnic);
  EXPECT_THAT(LocalAnalytics::Events(), testing::IsSupersetOf({"cutscene_started_1_1", "cutscene_finished_1_1"}));
}

class SkippedCutscenes : public testing::TestWithParam<int> {};

// Each run watches a little longer, and from then on skips whenever it is allowed to.
TEST_P(SkippedCutscenes, EndAsIfTheyHadBeenWatched) {
  Picnic picnic;
  picnic.Start();
  picnic.Watch(1.3f * static_cast<float>(GetParam()));
  // At most 60 rounds of 0.4 s, about 24 s. The button is not there at every moment, so it is
  // tapped only when it can be.
  for (int tries = 0; tries < 60 && !Picnic::HasEnded(); ++tries) {
    if (picnic.player.CanTap("SkipCutscene")) picnic.player.Tap("SkipCutscene");
    picnic.Watch(0.4f);
  }
  EXPECT_EQ(TimesLogged("Building sequence"), 1);
  ExpectTheEndToBeStored(picnic);
}

// Range leaves out its end: 14 runs, which watch from 0 to 16.9 s (13 × 1.3) before the first
// skip.
INSTANTIATE_TEST_SUITE_P(AtAnyMoment, SkippedCutscenes, testing::Range(0, 14));

TEST(Cutscenes, ASkipFiresOnlyWhatItIncludesAndKeepsARotationThatNoStepSet) {
  Picnic picnic;
  picnic.Keep({kRun, kWalk, kTalk});
  picnic.Start();
  picnic.player.WaitFor("SkipCutscene");
  picnic.player.Tap("SkipCutscene");
  EXPECT_TRUE(IsShown("Cake") && !IsShown("Bird"));
  EXPECT_EQ(FindObject("Vessa")->Position(), Vec3(2, 0, 0));
  EXPECT_EQ(FindObject("Vessa")->Angles().y, 90);
  EXPECT_TRUE(Logged("cutscene_skipped_1_1") && Picnic::Days().isSkipped);
}

TEST(Cutscenes, ASkipStillRunsTheStepThatClosesItsPart) {
  for (const auto& [closing, line] : {std::pair(kBuild, "Building sequence"), {kLater, "BlackScreen sequence"}}) {
    Picnic picnic;
    closing == kBuild ? picnic.Keep({kWalk, kBuild}) : picnic.Keep({kWalk, kLater, kWave});
    picnic.Start();
    picnic.player.WaitFor("SkipCutscene");
    picnic.player.Tap("SkipCutscene");
    // The skip stops at the closing step instead of running through to the end: that step has
    // begun, and the cutscene still goes on.
    EXPECT_TRUE(Logged(line) && !Picnic::HasEnded());
    EXPECT_TRUE(Logged("1 &&&--- 1")) << "the closing step opens the second part";
    picnic.Watch(10);
    EXPECT_TRUE(Picnic::HasEnded()) << line;
  }
}

TEST(Cutscenes, WrapTheAnglesOfAHeldItemKeepingTheirSign) {
  // Above 180 a full turn is taken off: 190 - 360 = -170 and 540 - 360 = 180, which itself stays.
  // A negative angle is left alone, even -190.
  for (const auto& [angle, wrapped] : {std::pair(190.f, -170.f), {-190.f, -190.f}, {540.f, 180.f}, {90.f, 90.f}})
    EXPECT_EQ(Cutscene::WrapAngle(angle), wrapped) << angle;
}

TEST(Cutscenes, AnEventLeftWaitingByAnEarlierMapIsNotFiredByASkip) {
  Picnic picnic;
  picnic.Keep({kWalk, kWave});
  Ref<CutsceneEventObject> events = CutsceneEventObject::Named(picnic.play->eventsObjectName);
  int fired = 0;
  // 100 s is longer than the test plays, so only a skip could fire this event. The first step
  // triggers it by its index, and the map is then loaded again while it waits.
  events->events.emplace_back().eventDelay = 100;
  events->events.back().cutsceneEvent.AddListener(GameManagerMobile::Instance(), [&] { ++fired; });
  picnic.play->sequences[0]->eventSettings.eventsToTrigger = {Count(events->events) - 1};
  picnic.Start();
  GameManagerMobile::Instance()->LoadScene("cutscene", false, false);
  // The reference turns empty once the old map's objects are gone; a tap before that could skip
  // the old cutscene instead of the new one.
  picnic.player.WaitUntil([&] { return !events; });
  picnic.player.WaitFor("SkipCutscene");
  picnic.player.Tap("SkipCutscene");
  EXPECT_TRUE(Picnic::HasEnded());
  EXPECT_EQ(fired, 0);
}

TEST(Cutscenes, ATeleportAdvancesOnceWhateverItsDuration) {
  for (const float duration : {0.f, 1.f}) {
    Picnic picnic;
    picnic.Keep({kWalk, kTalk, kWave});
    CutsceneSequence& jump = *picnic.play->sequences[0];
    jump.setSequenceDuration = true;
    jump.sequenceDuration = duration;
    jump.characterSettings = {.teleport = true, .teleportMarker = "home"};
    picnic.Start();
    picnic.player.Wait(0.6f);
    // At 0.6 s a duration of 0 is over and one of 1 s is not. Both must then rest at index 1, the
    // dialogue, which waits for a reader; a second advance would show as 2.
    EXPECT_EQ(picnic.play->currentSequenceIndex, duration > 0 ? 0 : 1);
    picnic.player.Wait(2);
    EXPECT_EQ(picnic.play->currentSequenceIndex, 1);
  }
}

// Walking or turning comes before the jump, which then never comes: its step ends by its duration, as any other does.
TEST(Cutscenes, AStepThatWalksOrTurnsInsteadOfItsJumpEndsAtOnceWithoutATime) {
  for (const bool walk : {true, false}) {
    Picnic picnic;
    picnic.Keep({kWalk, kTalk, kWave});
    CutsceneSequence& step = *picnic.play->sequences[0];
    step.setSequenceDuration = true;
    step.sequenceDuration = 0;
    step.characterSettings = {.walkTo = walk,
                              .walkToMarker = "home",
                              .face = !walk,
                              .faceMarker = "home",
                              .teleport = true,
                              .teleportMarker = "home"};
    picnic.Start();
    picnic.player.Step();
    EXPECT_EQ(picnic.play->currentSequenceIndex, 1) << walk;
    // Gives the walk or turn time to finish, as its end must not advance the index again.
    picnic.player.Wait(3);
    EXPECT_EQ(picnic.play->currentSequenceIndex, 1) << walk;
  }
}

TEST(Cutscenes, ABlackScreenKeepsItsWordsInTheStepAndGoesOnWithoutTheDays) {
  Picnic picnic;
  picnic.Keep({kLater, kTalk});
  CutsceneSequence& later = *picnic.play->sequences[0];
  later.blackScreenSettings.blackScreenText = "words of the scene";
  picnic.Start();
  // By the time Start returns, the step's own words have been overwritten.
  EXPECT_EQ(later.blackScreenSettings.blackScreenText, "One cake later...");
  // One frame lets the black screen begin before the days are taken away, so the step has to
  // finish without them.
  picnic.player.Step();
  DestroyNow(Ref<Component>(DaysController::Instance()));
  picnic.player.Wait(3);
  EXPECT_TRUE(Logged("Dialogue sequence"));
}

TEST(Cutscenes, ABlackScreenLiesUnderTheInterfaceAndLeavesItsSkipButtonWithinReach) {
  Picnic picnic;
  picnic.Keep({kWalk, kLater, kWave});
  picnic.Start();
  picnic.player.WaitUntil([] { return Logged("BlackScreen sequence"); });
  const Ref<Object> screen = FindObject("BlackScreen");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->Parent(), &UIManagerMobile::Instance()->Owner());
  picnic.player.Wait(1);
  EXPECT_TRUE(IsShown("BlackScreen/Words"));
  picnic.player.Tap("SkipCutscene");
  picnic.player.Step();
  EXPECT_FALSE(screen);
}

TEST(Cutscenes, AReplayDoesNotMoveTheStoryOn) {
  Picnic picnic;
  picnic.Keep({kWalk, kLater});
  Picnic::Cutscenes().cutsceneToPlay = picnic.play;
  for (int restart = 0; restart < 2; ++restart) {
    // Play begins at currentSequence, here the second step, so the walk is never logged. The
    // second round starts again over the first, and still only one end may be logged.
    Picnic::Cutscenes().currentSequence = picnic.play->sequences[1];
    Picnic::Cutscenes().Play();
    picnic.player.Wait(1);
  }
  picnic.player.WaitUntil([] { return !CutscenePlayer::IsRunning(); });
  EXPECT_EQ(TimesLogged("Cutscene Finished"), 1);
  EXPECT_FALSE(Logged("Character sequence"));
  // A cutscene played as part of the story would leave task 2 here.
  EXPECT_EQ(Picnic::Days().currentTaskID, 1);
}

}  // namespace
}  // namespace game
