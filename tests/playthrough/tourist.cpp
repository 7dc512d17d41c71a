/*
 * Gets through the story with a polling loop: CarryOnUntil checks a condition, lets AnswerPrompt
 * make at most one tap, and waits half a second before it looks again. SettleOn also asks that the
 * condition still holds a second later. The public steps build on these two, and each expects the
 * screen that the one before it leaves: ReachTitle, Enter, then StartTask, SkipPuzzle and GoHome
 * for a task. Taps go through Tap, which first checks the labels and takes a numbered picture.
 */
#include "playthrough/tourist.h"

#include "core/localization/localization_manager.h"
#include "core/localization/text_object.h"
#include "core/profile/game_resources.h"
#include "story/cutscenes/cutscene_player.h"
#include "support/menus.h"
#include "support/minigames.h"
#include "ui/tutorials/tutorial_manager.h"
#include "ui/tutorials/tutorial_progress_mobile.h"

namespace support {
namespace {

using namespace game;

constexpr float kBetweenTaps = 0.5f, kPatience = 90;

/// What the game may put before the player at any time, the most pressing first.
constexpr std::array kPrompts{
    "Accept",     "SkipVideo",        "Description",     "Won/Sheet/Claim", "StarReward/Sheet/Yes",
    "ClaimDaily", "Sale/Sheet/Close", "Chooser/Confirm", "Chooser/Choice1", "Dialogue/Dialogue"};

// A missing text fails the test without ending the journey; a label with no key is passed over.
void ExpectTextsOnScreen() {
  for (const Ref<TextObject>& label : engine::FindAll<TextObject>()) {
    const std::string& key = label->localizationKey;
    EXPECT_TRUE(key.empty() || LocalizationManager::Instance()->HasLocalText(key))
        << key << " on " << label->Owner().Path();
  }
}

bool IsInLesson() { return TutorialProgressMobile::Instance() && TutorialProgressMobile::Instance()->isPlaying; }

bool IsAtEase() {
  return !GameManagerMobile::IsLoadingScene() && !CutscenePlayer::IsRunning() && !*TutorialManager::isActive &&
         !IsInLesson();
}

}  // namespace

void Tourist::Tap(const Target& target) {
  player.WaitFor(target);
  ExpectTextsOnScreen();
  player.Screenshot(fmt::format("story_{:03}", picturesTaken++));
  TapSoon(player, target);
}

void Tourist::AnswerPrompt() {
  if (skipsCutscenes && player.CanTap("SkipCutscene")) return Tap("SkipCutscene");
  if (const Ref<Object> bubble = engine::FindObject("Bubble/Prompt")) return Tap(bubble->Parent()->Parent());
  if (*TutorialManager::isActive && IsShown("Tutorials/Hand")) return Tap("HintButton");
  if (IsInLesson() && !TheMinigame()->pause) return Tap(Target::AtWorld(Vec3(0)));
  // Any tap puts a minigame's rule away, also one that a lesson waiting behind the rule takes.
  if (*TutorialManager::isActive && IsShown("Description"))
    return Tap(Target::AtPixel(OnScreen(*Find<engine::Widget>("Description/Sheet")).Center()));
  // A prompt that shows but cannot be tapped is passed over for the next in the list. With none
  // left nothing is tapped, and the caller's loop looks again.
  const auto prompt =
      std::ranges::find_if(kPrompts, [&](const char* name) { return IsShown(name) && player.CanTap(name); });
  if (prompt != kPrompts.end()) Tap(*prompt);
}

void Tourist::CarryOnUntil(const std::function<bool()>& condition) {
  // A condition that already holds costs no tap. Only the half seconds waited here are counted,
  // not the time that a tap takes, so 181 rounds pass before the throw.
  for (float waited = 0; !condition(); waited += kBetweenTaps) {
    if (waited > kPatience) {
      player.Screenshot("story_stuck");
      throw std::runtime_error(fmt::format("stuck in \"{}\"", engine::Scenes::ActiveName()));
    }
    if (!GameManagerMobile::IsLoadingScene()) AnswerPrompt();
    player.Wait(kBetweenTaps);
  }
}

void Tourist::SettleOn(const std::function<bool()>& condition) {
  do {
    CarryOnUntil(condition);
    player.Wait(1);
  } while (!condition());
}

void Tourist::ReachTitle() {
  CarryOnUntil([&] { return player.CanTap("Buttons/Play"); });
}

void Tourist::Enter() {
  Tap("Buttons/Play");
  GoHome();
}

void Tourist::WatchVideo(const char* accept, const char* video) {
  Tap(accept);
  Tap(video);
  player.WaitFor(video);
  player.Wait(kBetweenTaps);
  while (IsShown("Pause")) {
    player.PressKey(engine::Key::escape);
    player.Wait(kBetweenTaps);
  }
}

void Tourist::StartTask() {
  const LevelsController::Level level = CurrentTask().taskLevel;
  // The difficulty serves as an index: 1 picks PlayMedium, and a value above 2 throws.
  const char* play = std::array{"PlayEasy", "PlayMedium", "PlayHard"}.at(static_cast<size_t>(level.difficulty));
  Tap("OpenPlay");
  Tap(play);
  if (IsShown("LowEnergy")) {
    WatchVideo("LowEnergy/Sheet/Yes", "video_energy/Buy");
    if (!IsShown("PlayPanel")) Tap("OpenPlay");
    Tap(play);
  }
  Arrive(player, level.levelName);
  SettleOn([] { return IsAtEase() && !TheMinigame()->pause; });
}

void Tourist::SkipPuzzle() {
  // With no skips left, the first press leads to the offer of a video, and the press after it to
  // the confirmation.
  if (GameResources::Instance()->Skip() == 0) {
    Tap("SkipButton");
    WatchVideo("NoSkips/Sheet/Yes", "video_skip/Buy");
  }
  Tap("SkipButton");
  Tap("ConfirmSkip/Sheet/Yes");
}

void Tourist::PlayTask() {
  StartTask();
  SkipPuzzle();
  GoHome();
}

void Tourist::GoHome() {
  // The end of the story asks for neither ease nor the OpenPlay button, so the wait can also
  // finish where the map's buttons do not come back.
  SettleOn([&] { return StoryIsOver() || (IsAtEase() && player.CanTap("OpenPlay")); });
}

}  // namespace support
