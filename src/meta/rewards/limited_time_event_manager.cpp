/*
 * Runs a timed event whose stars unlock rewards at rising thresholds. Starting an event, or
 * resuming one from the profile, leads to Run, which starts one routine for the end and one for
 * the countdown; Close stops them and clears the stars. Counting a star and collecting its reward
 * are separate calls, and the star must come first. The active flag, end time and package option
 * are stored in the profile, so an event can go on after a restart.
 */
#include "meta/rewards/limited_time_event_manager.h"

#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "meta/countdown.h"
#include "minigames/framework/minigame.h"
#include "minigames/framework/minigame_ui.h"

namespace game {
namespace {

constexpr float kSliderTime = 0.5f;

records::Eventinfo& Stored() { return XmlLoader::profile->EventInfo; }
// Stored values other than 1 read as 0, so the option is 0 or 1 and can be flipped by subtracting
// it from 1.
int StoredOption() { return Stored().RewardOption == 1 ? 1 : 0; }

void FillRewardScreen(const MinigameUI& display, int box, const LimitedTimeEventManager::RewardOption& package) {
  using enum RewardKind;
  for (int i = 0; i < Count(display.rewardBoxesList); ++i) SetActiveIfSet(display.rewardBoxesList[i], i == box);
  display.collectRewardText->text = fmt::format("x{}", package.amount);
  display.coinsRewardIconObject->SetEnabled(package.type == Coins);
  display.hintRewardIconObject->SetEnabled(package.type == Hint);
  display.skipRewardIconObject->SetEnabled(package.type == Skip);
  display.energyRewardIconObject->SetEnabled(package.type == Energy || package.type == EnergyExpand);
}

}  // namespace

DESCRIBE_RECORD(LimitedTimeEventManager::RewardOption, FIELDS(packageButton, type, amount));
DESCRIBE_RECORD(LimitedTimeEventManager::Reward, FIELDS(starsToGetReward, rewardOption));
DESCRIBE(LimitedTimeEventManager, Component,
         FIELDS(durationHours, reward, timeChallengeUI, eventInfoUI, slider, remainingTime),
         ACTIONS(ShowTimeChallenge, ActivateTimeChallengeUI, OpenEventInfoUI, ToggleObject, CloseRewardScreen));

void LimitedTimeEventManager::OnStart() {
  const auto resume = [this] {
    // A replaced profile brings its own event. The routines of the old one must stop first, or its
    // end would close the new one.
    StopAllRoutines();
    StartRoutine(Resume());
  };
  XmlLoader::profileReplaced->Connect(this, resume);
  resume();
}

// The event's course

Routine LimitedTimeEventManager::Resume() {
  while (!XmlLoader::profile) co_await NextFrame();
  rewardOptionId = StoredOption();
  // A negative count becomes 0, and the upper limit leaves room for one more star without
  // overflow.
  collectedStars = std::clamp(Stored().CompletedLevels, 0, INT_MAX - 1);
  slider->SetValue(static_cast<float>(collectedStars));
  endTime = DateTime::ParseOrEarliest(Stored().EndTime);
  // Thresholds reached before the restart are marked so that they are not paid again. With 5 stars
  // and thresholds of 3 and 6, only the first is marked.
  for (Reward& threshold : reward) threshold.collected = threshold.starsToGetReward <= collectedStars;

  if (IsEventActive() && endTime > DateTime::Now()) co_return Run();
  // The event ran out while the game was closed, so the option changes here just as EndEvent would
  // have changed it.
  if (IsEventActive()) ToggleRewardOption();
  Close();
}

bool LimitedTimeEventManager::IsEventActive() const {
  // With a last threshold of 6, the sixth star makes the event inactive even if time is left.
  return XmlLoader::profile && Stored().Active && std::ranges::any_of(reward, [&](const Reward& threshold) {
           return collectedStars < threshold.starsToGetReward;
         });
}

void LimitedTimeEventManager::StartEvent() {
  // The game asks for a new event as soon as the last one is won. A reward that its last star has reached and that
  // the claim has not paid yet would go with it.
  const auto isUnpaid = [this](const Reward& threshold) {
    return !threshold.collected && threshold.starsToGetReward <= collectedStars;
  };
  if (std::ranges::any_of(reward, isUnpaid)) return;
  const DateTime now = DateTime::Now();
  // Otherwise the end routine of the previous event could still fire and close this one.
  StopAllRoutines();
  ResetEvent();
  rewardOptionId = StoredOption();
  // With a duration of 2 hours, a start at 15:00 ends at 17:00, and a start at 23:00 ends at
  // midnight.
  endTime = std::min(now.AddHours(durationHours), now.NextMidnight());
  Stored().Active = true;
  Stored().EndTime = endTime.ToText();
  Run();
}

void LimitedTimeEventManager::Run() {
  StartRoutine(EndEvent());
  RefreshRewardImage();
  StartRoutine(RefreshTimer());
}

// The event keeps its own time once it runs: setting the device's clock does not move its end.
Routine LimitedTimeEventManager::EndEvent() {
  co_await RealSeconds(static_cast<float>(DateTime::Now().SecondsUntil(endTime)));
  ToggleRewardOption();
  Close();
}

void LimitedTimeEventManager::Close() {
  // This also stops the routine that is calling, so EndEvent and Resume call Close as their very
  // last step.
  StopAllRoutines();
  Stored().Active = false;
  ActivateTimeChallengeUI(false);
  ResetEvent();
}

void LimitedTimeEventManager::ResetEvent() {
  // Both callers stop the routines first; a slider animation still running would move the slider
  // away from 0 again.
  slider->SetValue(0);
  Stored().CompletedLevels = collectedStars = 0;
  for (Reward& threshold : reward) threshold.collected = false;
}

void LimitedTimeEventManager::ToggleRewardOption() { Stored().RewardOption = rewardOptionId = 1 - StoredOption(); }

// Stars and rewards

void LimitedTimeEventManager::SliderAnimation() {
  // The star counts at once, while the slider catches up over half a second, so CollectReward need
  // not wait for it.
  StartRoutine(SetSliderToValue(static_cast<float>(++collectedStars)));
}

const LimitedTimeEventManager::RewardOption& LimitedTimeEventManager::PackageOf(const Reward& threshold) const {
  // A threshold with a single package offers it in both turns. An empty list makes at() throw, so
  // each threshold needs at least one.
  return threshold.rewardOption.at(HasIndex(threshold.rewardOption, rewardOptionId) ? rewardOptionId : 0);
}

bool LimitedTimeEventManager::CollectReward() {
  // The loop stops at the first threshold above the star count, which is why the list has to be
  // ascending.
  for (int i = 0; i < Count(reward) && reward[i].starsToGetReward <= collectedStars; ++i) {
    // With 5 stars and thresholds of 3, 5 and 8, the 3 is marked and passed over, the 5 goes on to
    // its reward, and the 8 ends the loop. A second call finds the 5 marked and returns false.
    if (std::exchange(reward[i].collected, true) || reward[i].starsToGetReward < collectedStars) continue;
    const RewardOption& package = PackageOf(reward[i]);
    if (const auto display = MinigameUI::Instance()) {
      PayReward(package.type, package.amount);
      FillRewardScreen(*display, i, package);
    }
    SetActiveIfSet(package.packageButton, false);
    XmlSaver::Save();
    return true;
  }
  return false;
}

void LimitedTimeEventManager::CloseRewardScreen() const {
  if (const auto display = MinigameUI::Instance()) SetActiveIfSet(display->tapToOpenRewardUI, false);
  if (const Ref<Minigame> minigame = Minigame::CurrentMinigame()) minigame->GoToMainScene();
}

// The panel

void LimitedTimeEventManager::ShowTimeChallenge() const {
  if (IsEventActive()) timeChallengeUI->SetActive(true);
}

void LimitedTimeEventManager::ActivateTimeChallengeUI(bool val) const {
  timeChallengeUI->SetActive(val);
  if (!val) return;
  // A button's first child is the bubble that tells what is in its package.
  for (const Reward& threshold : reward) {
    for (const RewardOption& package : threshold.rewardOption) {
      if (package.packageButton && package.packageButton->ChildCount() > 0)
        package.packageButton->Child(0)->SetActive(false);
    }
  }
}

void LimitedTimeEventManager::OpenEventInfoUI() const {
  if (canShowInfo) eventInfoUI->SetActive(true);
}

void LimitedTimeEventManager::RefreshRewardImage() const {
  for (const Reward& threshold : reward) {
    // Both packages are hidden first, so the one from the previous turn does not stay on the bar.
    // A threshold already reached then shows none.
    for (const RewardOption& package : threshold.rewardOption) SetActiveIfSet(package.packageButton, false);
    SetActiveIfSet(PackageOf(threshold).packageButton,
                   !threshold.collected && collectedStars < threshold.starsToGetReward);
  }
}

Routine LimitedTimeEventManager::RefreshTimer() {
  // The loop has no end of its own; it runs until StopAllRoutines.
  while (true) {
    remainingTime->text = CountdownText(DateTime::Now().SecondsUntil(endTime));
    co_await Seconds(1);
  }
}

Routine LimitedTimeEventManager::SetSliderToValue(float value) {
  const float from = slider->value;
  // The lambda refers to the locals of this routine, which stay alive because the animation is
  // awaited.
  co_await Over(kSliderTime, [&](float t) { slider->SetValue(Lerp(from, value, t)); }, {.endOfFrame = true});
}

}  // namespace game
