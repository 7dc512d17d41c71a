/*
 * Reads the picnic's dialogue with taps and skips, and checks the lines, poses, portraits and
 * events that come of it. The fixture is itself a Picnic, and talk is the asset its cutscene
 * plays, so a test can edit talk and see the change in the scene. Box reaches the open dialogue,
 * which is there only from a dialogue's start to its end. While a line is being typed a tap
 * completes it, and once the box is idle a tap moves on.
 */
#include "engine/render/sprite.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "picnic.h"
#include "story/dialogue/dialogue_object.h"

namespace game {
namespace {

using support::IsShown;
using support::Logged;
using support::TimesLogged;

class Dialogues : public testing::Test, public Picnic {
 protected:
  const std::shared_ptr<Dialogue> talk = FindAsset<Dialogue>("picnic/talk");

  // Valid only while a dialogue is open: Instance gives nothing once the last line has been read.
  static DialogueObject& Box() { return *DialogueObject::Instance(); }
  static std::string Shown(const DialogueObject::Speaker& side) { return side.speakerLineTxt->text; }
  static Vec3 Pose(const DialogueObject::Speaker& side) { return side.speakerImage->Owner().LocalScale(); }

  void Tap() { player.Tap(support::Target::AtPixel({640, 400})); }

  void Open(std::initializer_list<int> steps = {kTalk, kGoHome}) {
    Keep(steps);
    Start();
    player.WaitFor("SkipDialogue");
    // Covers the fade of the skip button, which takes no tap before that is over.
    player.Wait(0.6f);
  }

  void ReadOn() {
    // A tap before idle would only complete the line, and one between two lines is ignored.
    player.WaitUntil([] { return Box().state == DialogueObject::DialogueState::idle; });
    Tap();
    player.Wait(0.6f);
  }
};

TEST_F(Dialogues, ASpeakerWhoFallsSilentShrinksToTheListeningPoseAsItIsThen) {
  Open();
  Tap();
  Tap();
  player.WaitUntil([] { return Pose(Box().speaker1).x < 1; });
  // The shrink is under way here and must end at this 0.5, not at the size the listening pose had
  // when it began.
  Box().speaker1.inactiveImg->Owner().SetLocalScale({0.5f, 0.5f, 1});
  player.Wait(1);
  EXPECT_EQ(Pose(Box().speaker1), Vec3(0.5f, 0.5f, 1));
}

TEST_F(Dialogues, ATapCompletesTheLineAndTheNextOneChangesTheSpeaker) {
  Open();
  // The whole line ends in a question mark, so its absence shows that typing is still going on.
  EXPECT_THAT(Shown(Box().speaker1),
              testing::AllOf(testing::StartsWith("I have"), testing::Not(testing::EndsWith("?"))));
  Tap();
  EXPECT_EQ(Shown(Box().speaker1), talk->sequences[0].text);
  EXPECT_EQ(Box().speaker2.speakerNameTxt->text, "Torvin");
  // A negative x mirrors the speaker on the right; 0.7 is the listening size and 1 the speaking
  // one.
  EXPECT_EQ(Pose(Box().speaker2), Vec3(-0.7f, 0.7f, 1));
  player.Screenshot("dialogue1");

  for (int impatient = 0; impatient < 3; ++impatient) Tap();
  player.Wait(2.5f);
  EXPECT_EQ(Shown(Box().speaker2), talk->sequences[1].text) << "taps between two lines are ignored";
  EXPECT_EQ(Pose(Box().speaker2), Vec3(-1, 1, 1));
  EXPECT_TRUE(IsShown("Cake") && !IsShown("Left/Bubble"));
  player.Screenshot("dialogue2");

  ReadOn();
  EXPECT_EQ(Box().speaker1.speakerImage->sprite->Name(), "glad");
  ReadOn();
  EXPECT_FALSE(DialogueObject::Instance());
  EXPECT_EQ(play->currentSequenceIndex, 1);
}

TEST_F(Dialogues, AMonologueIsAllOnTheLeftAndIsTypedByCharacters) {
  talk->hasSecondSpeaker = false;
  // Each letter takes two bytes in UTF-8, so typing by bytes would first show half of one.
  talk->sequences = {{.speaker = Dialogue::Speakers::speaker2, .text = "Ää"}};
  Keep({kTalk});
  Start();
  player.WaitUntil([] { return !Shown(Box().speaker1).empty(); });
  EXPECT_EQ(Shown(Box().speaker1), "Ä");
  EXPECT_FALSE(IsShown("Right/Portrait"));
}

TEST_F(Dialogues, TheirSkipDropsWaitingEventsButFiresThoseOfLinesAndDialoguesToCome) {
  Open({kTalk, kGoHome, kTalk, kTalk});
  Tap();
  Tap();
  // The second line has begun and its events still wait. The skip must drop them, or the cake
  // would show.
  player.Wait(0.2f);
  player.Tap("SkipDialogue");
  player.Wait(1);
  EXPECT_FALSE(IsShown("Cake"));

  talk->sequences[1].eventsToTrigger.clear();
  player.WaitFor("SkipDialogue");
  player.Wait(0.6f);
  // The line on show. The same dialogue, passed over next, stands on it too, so neither skip fires its events.
  talk->sequences[0].eventsToTrigger = {0, 1, 7};
  player.Tap("SkipDialogue");
  EXPECT_TRUE(!IsShown("Cake") && !IsShown("Bird") && HasEnded());
  // Three dialogue steps are kept but only two are opened: the last follows the second directly,
  // and one skip passes over both.
  EXPECT_EQ(TimesLogged("Dialogue sequence"), 2);
}

TEST_F(Dialogues, ACutsceneSkipFiresEveryLineOfADialogueItPassesOver) {
  talk->sequences[0].eventsToTrigger = {0, 1, 7};
  // With these cleared, the cake can only come from the first line. The skip must therefore count
  // from the start of the dialogue and not from the index left past its end.
  talk->sequences[1].eventsToTrigger.clear();
  talk->currentSequenceIndex = Count(talk->sequences);  // As after an earlier reading to its end.
  Keep({kRun, kWalk, kTalk});
  Start();
  player.WaitFor("SkipCutscene");
  player.Tap("SkipCutscene");
  EXPECT_TRUE(IsShown("Cake") && !IsShown("Bird"));
}

TEST_F(Dialogues, ASkipBetweenTwoLinesAdvancesOnce) {
  talk->sequences.resize(1);
  // kLater is there so that a second advance would show as index 2.
  Open({kTalk, kGoHome, kLater});
  Tap();
  Tap();
  // The last line is over but the step is not, the moment in which the reading and the skip could
  // both advance the cutscene.
  ASSERT_TRUE(talk->resettingAnimations);
  player.Tap("SkipDialogue");
  player.Wait(0.6f);
  EXPECT_EQ(play->currentSequenceIndex, 1);
  EXPECT_FALSE(Logged("Dialogue finished null!"));
}

TEST_F(Dialogues, GoOnWithoutAPortraitWhenItsAtlasFails) {
  talk->speaker1.speakerAtlasAddress.address = "portraits/nobody";
  Open();
  EXPECT_TRUE(Logged("Dialogue Atlas Load Failed"));
  EXPECT_EQ(Box().speaker1.speakerImage->Alpha(), 0);
  Watch(20);
  EXPECT_TRUE(HasEnded());
}

TEST_F(Dialogues, APortraitChangesOnlyOnceItsPictureIsThere) {
  const std::shared_ptr<Sprite> borrowed = FindAsset<Sprite>("portraits/torvin/calm");
  talk->hasSecondSpeaker = false;
  talk->sequences = {{.text = "One."},
                     {.text = "Two.", .speakerImageName = "nowhere"},
                     {.text = "Three.", .speakerImage = borrowed},
                     {.text = "Four.", .speakerImageName = "glad"}};
  const auto atlas = [] { return Box().speaker1.handle.Get(); };
  const auto next = [&] {
    player.Wait(0.5f);  // The speaker's portrait has grown, and the line is typed out.
    player.WaitUntil([] { return Box().state == DialogueObject::DialogueState::idle; });
    Tap();
  };
  Keep({kTalk, kGoHome});
  Start();
  // The first line starts in the frame in which the set-up ends.
  player.WaitUntil([] { return DialogueObject::Instance() && Box().speaker1.speakerLineObject->IsActive(); });
  Image& portrait = *Box().speaker1.speakerImage;
  Image& fading = *Box().speaker1.speakerFadeImage;
  EXPECT_EQ(portrait.sprite.get(), atlas()->Find("calm").get());

  next();
  player.Wait(1);
  EXPECT_TRUE(!portrait.sprite && portrait.Alpha() == 0);
  EXPECT_EQ(fading.sprite.get(), atlas()->Find("calm").get())
      << "a name that the atlas lacks leaves the old portrait on show";
  EXPECT_EQ(fading.Alpha(), 1);

  next();
  player.WaitUntil([&] { return portrait.sprite == borrowed; });
  EXPECT_EQ(portrait.Alpha(), 1);
  EXPECT_TRUE(fading.sprite) << "a line's own picture lets the switch under way end as it would";
  player.Wait(0.2f);
  EXPECT_FALSE(fading.sprite);

  // The outgoing picture was a borrowed one, yet the fading image must show calm from the atlas:
  // it is not copied from the portrait on show.
  next();
  player.WaitUntil([&] { return portrait.sprite != borrowed; });
  EXPECT_EQ(fading.sprite.get(), atlas()->Find("calm").get())
      << "the outgoing portrait as its speaker's atlas draws it";
  player.Wait(0.2f);
  EXPECT_TRUE(portrait.sprite == atlas()->Find("glad") && portrait.Alpha() == 1 && !fading.sprite);
}

// An image without a picture would be drawn as a plain box.
TEST_F(Dialogues, APortraitThatTheAtlasLacksIsNotShown) {
  talk->speaker1.speakerImageName = "nowhere";
  talk->speaker2.speakerImageName = "nowhere";
  const std::shared_ptr<Sprite> basket = FindAsset<Sprite>("emoji/🧺");
  talk->sequences = {{.text = "One.", .speakerImage = basket}, {.text = "Two.", .speakerImageName = "glad"}};
  Keep({kTalk, kGoHome});
  Start();
  player.WaitUntil([] { return DialogueObject::Instance() && Box().speaker1.speakerLineObject->IsActive(); });
  Image& portrait = *Box().speaker1.speakerImage;
  Image& fading = *Box().speaker1.speakerFadeImage;
  player.Step();
  // The second speaker has not spoken yet, so this is the work of the set-up alone: no picture
  // found, hence none shown.
  EXPECT_TRUE(!Box().speaker2.speakerImage->sprite && Box().speaker2.speakerImage->Alpha() == 0);
  ASSERT_TRUE(portrait.sprite) << "the set-up, over first, leaves the first line's own picture";
  EXPECT_EQ(portrait.sprite, basket);
  player.Wait(0.5f);
  player.WaitUntil([] { return Box().state == DialogueObject::DialogueState::idle; });
  Tap();
  player.WaitUntil([&] { return portrait.sprite != basket; });
  EXPECT_TRUE(!fading.sprite && fading.Alpha() == 0) << "the atlas has no picture of the outgoing name";
  player.Step();
  EXPECT_EQ(portrait.Alpha(), 1);
}

TEST_F(Dialogues, TheSkipButtonsImageFadesInAndOnlyThenTakesATap) {
  Keep({kTalk});
  Start();
  const auto picture = [] { return Box().dialogueSkipBtn->Get<Image>(); };
  player.WaitUntil([&] { return DialogueObject::Instance() && picture()->Alpha() > 0; });
  EXPECT_LT(picture()->Alpha(), 1);
  EXPECT_FALSE(Box().dialogueSkipBtn->interactable);
  // Only the button's own image is part way; the widget's alpha and the icon inside it stay at 1.
  EXPECT_EQ(Widget::Of(Box().dialogueSkipBtn->Owner()).alpha, 1);
  EXPECT_EQ(support::Find<Image>("SkipDialogue/Icon")->Alpha(), 1);

  player.Wait(0.6f);
  EXPECT_EQ(picture()->Alpha(), 1);
  EXPECT_TRUE(Box().dialogueSkipBtn->interactable);
}

TEST_F(Dialogues, WithoutLinesEndAtOnce) {
  talk->sequences.clear();
  Keep({kTalk});
  Start();
  // Five frames without a tap: with nothing to read, the cutscene must end by itself, and once.
  player.Step(5);
  EXPECT_EQ(TimesLogged("Cutscene Finished"), 1);
}

}  // namespace
}  // namespace game
