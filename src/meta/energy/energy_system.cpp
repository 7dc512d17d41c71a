/*
 * Keeps the player's energy: spends it on minigames, regenerates it by the second, credits the
 * time away and runs periods in which playing costs nothing. On each GameResources::filled signal
 * LoadData starts afresh: it reads the stored values, credits the absence and starts the routines
 * for the countdown, regeneration and, if it still lasts, the unlimited period. Later changes of
 * the amount pass through SetEnergy, which writes the profile, stamps the time and repaints. A set
 * unlimitedEn marks a running period and blocks spending; timeRemaining is shared by regeneration,
 * countdown and saving.
 */
#include "meta/energy/energy_system.h"

#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/countdown.h"
#include "meta/energy/notification_system.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/menus/pause_menu_mobile.h"

namespace game {
namespace {

/// A saved file can hold any amount, so sums are made in 64 bits.
int Narrowed(int64_t amount) { return static_cast<int>(std::clamp<int64_t>(amount, INT_MIN, INT_MAX)); }

/// The energy's own parts, and the pause menu's of the same kind.
template <class T>
std::vector<Ref<T>> WithPauseMenu(std::vector<Ref<T>> parts, Ref<T> PauseMenuMobile::* part) {
  const auto hub = UIManagerMobile::Instance();
  if (hub && hub->pauseMenu) parts.push_back((*hub->pauseMenu).*part);
  std::erase(parts, nullptr);
  return parts;
}

template <class T>
void Enable(const std::vector<Ref<T>>& parts, bool on) {
  for (const Ref<T>& part : parts) {
    if (part) part->SetEnabled(on);
  }
}

void Write(const std::vector<Ref<Text>>& labels, const std::string& text) {
  for (const Ref<Text>& label : labels) {
    if (label) label->text = text;
  }
}

void ShowTimerImage(bool shown) {
  const auto hub = UIManagerMobile::Instance();
  if (hub && hub->energyTimerImg) hub->energyTimerImg->SetEnabled(shown);
}

void CancelNotification() {
  if (const auto notifications = NotificationSystem::Instance()) notifications->CancelMaxEnergyNotification();
}

}  // namespace

DESCRIBE(EnergySystem, Component,
         FIELDS(maxEnergyAmount, secondsToRegenerateOneEnergyPoint, playMinigameDrain, facebookLikeEnergy, energyText,
                energyRemainingTimeText, energyImage, unlimitedEnergyImages, unlimitedEnergyTexts),
         ACTIONS(UseEnergy, AddEnergy, AddFacebookLikeEnergy, ExpandMaxEnergy, AddEnergyForTime));

void EnergySystem::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  // Taken before LoadData replaces maxEnergyAmount with the profile's own maximum.
  XmlSaver::startingEnergy = maxEnergyAmount;
  GameResources::filled->Connect(this, &EnergySystem::LoadData);
}

// While the save dialogue is open, the energy goes on in the profile that was being played.
records::Energy& EnergySystem::Stored() const { return (XmlLoader::profile ? *XmlLoader::profile : *source).Energy; }

void EnergySystem::LoadData() {
  LogInfo("Load energy data");
  // LoadData can run again; a Regenerate left over from before would count timeRemaining down a
  // second time.
  StopAllRoutines();
  StopUnlimitedEnergy();
  EnergyTextEnabled(false);
  StartRoutine(ShowCountdown());
  // Held as a shared pointer so that Stored() still has a profile while XmlLoader::profile is
  // null.
  if (XmlLoader::profile) source = XmlLoader::profile.Shared();
  maxEnergyAmount = Stored().Max;
  currentEnergy = Stored().Current;
  infiniteEnergyEnd = DateTime::ParseOrEarliest(Stored().EnergyEndTime);
  ResetEnergyUI();

  AddEnergyGeneratedOverTime(DateTime::Parse(Stored().LastCounted).value_or(DateTime::Now()));
  StartRoutine(Regenerate());
  if (HaveInfiniteEnergy()) {
    unlimitedEn = StartRoutine(RunUnlimitedPeriod());
  } else if (IsRechargingEnergy()) {
    EnergyTextEnabled(true);
  } else {
    timeRemaining = Period();
  }
}

void EnergySystem::SaveEnergyState() {
  Stored().LastCounted = DateTime::Now().ToText();
  Stored().RemainingToNext = timeRemaining;
}

// Spending and gaining

void EnergySystem::SetEnergy(int64_t amount) {
  Stored().Current = currentEnergy = Narrowed(amount);
  SaveEnergyState();
  ResetEnergyUI();
}

// A yes has a price: unless the energy is unlimited, the drain is taken here, so ask once per
// start. With 4 energy and a drain of 5 nothing is taken, and the low energy panel opens in place
// of the play panel.
bool EnergySystem::CanPlayMinigame() {
  if (HaveInfiniteEnergy()) return true;
  if (currentEnergy < playMinigameDrain) {
    if (const auto hub = UIManagerMobile::Instance()) {
      hub->ClosePlayPanel();
      hub->OpenLowEnergyPanel();
    }
    return false;
  }
  UseEnergy(playMinigameDrain);
  LogInfo("Used {}", playMinigameDrain);
  return true;
}

void EnergySystem::UseEnergy(int amount) {
  // Clamped on both sides: using 5 of 3 leaves 0, and a negative amount cannot add any.
  if (!unlimitedEn) SetEnergy(Clamp(int64_t{currentEnergy} - amount, 0, currentEnergy));
}

void EnergySystem::AddEnergy(int amount) {
  // Not capped at the maximum, so a gift may go beyond it; the credit for time away applies its
  // own cap.
  SetEnergy(int64_t{currentEnergy} + amount);
  if (!IsRechargingEnergy()) CancelNotification();
}

void EnergySystem::ExpandMaxEnergy(int amount) {
  Stored().Max = maxEnergyAmount = Narrowed(int64_t{maxEnergyAmount} + amount);
  ResetEnergyUI();
}

// Time

void EnergySystem::AddEnergyGeneratedOverTime(DateTime lastSave) {
  // Both are read before AddEnergy, whose save overwrites the stored remainder. With a period of
  // 600, 200 seconds to the next point and 1500 seconds away, points fell due at 200, 800 and
  // 1400: (600 + 1500 - 200) / 600 gives 3 points, and (200 + 600 - 300) % 600 leaves 500 seconds
  // to the next.
  const int64_t period = Period(), toNext = Stored().RemainingToNext;
  const auto away = static_cast<int64_t>(DateTime::Now().SecondsSince(lastSave));
  // On a boundary this leaves 0: a fresh count makes it a whole period, a running one adds its point at its next step.
  timeRemaining = Narrowed((toNext + period - away % period) % period);
  if (!IsRechargingEnergy()) return;
  AddEnergy(Narrowed(Clamp((period + away - toNext) / period, 0, int64_t{maxEnergyAmount} - currentEnergy)));
}

Routine EnergySystem::Regenerate() {
  while (true) {
    if (timeRemaining <= 0) timeRemaining = Period();
    while (IsRechargingEnergy()) {
      if (timeRemaining < 1) {
        // Reset before AddEnergy, which saves timeRemaining; the other way round, the profile
        // would hold 0 in place of a whole period.
        timeRemaining = Period();
        AddEnergy(1);
      } else {
        co_await RealSeconds(1);
        --timeRemaining;
      }
    }
    // A count broken off because the energy was filled from elsewhere keeps its remainder and goes
    // on from there.
    co_await Until([this] { return IsRechargingEnergy(); });
  }
}

double EnergySystem::RemainingTimeToFillMaxEnergy() const {
  // The next point takes timeRemaining, the others a whole period each: at 7 of 10, with 200 of
  // 600 seconds left, 200 + 600 * 2 = 1400.
  return timeRemaining + Period() * (static_cast<double>(maxEnergyAmount) - currentEnergy - 1);
}

void EnergySystem::OnAppPause(bool paused) {
  if (paused) NotifyWhenFull();
}

void EnergySystem::NotifyWhenFull() const {
  const auto notifications = NotificationSystem::Instance();
  const bool isLoaded = source->Energy.Max > 0;
  if (notifications && isLoaded && IsRechargingEnergy() && !unlimitedEn) notifications->SendMaxEnergyNotification();
}

// The unlimited period

void EnergySystem::AddEnergyForTime(float hours) {
  if (hours <= 0) return;
  unlimitedEn.Stop();
  // Extends a period that still runs, or starts from now when the stored end is past: at 13:00, 2
  // hours on top of an end at 14:00 give 16:00.
  infiniteEnergyEnd = std::max(DateTime::ParseOrEarliest(Stored().EnergyEndTime), DateTime::Now()).AddHours(hours);
  Stored().EnergyEndTime = infiniteEnergyEnd.ToText();
  unlimitedEn = StartRoutine(RunUnlimitedPeriod());
}

Routine EnergySystem::RunUnlimitedPeriod() {
  CancelNotification();
  SetEnergy(std::max(currentEnergy, maxEnergyAmount));
  XmlSaver::Save();
  EnergyTextEnabled(false);
  ShowUnlimited(true);

  double remainingUnlimitedEnergyTime = DateTime::Now().SecondsUntil(infiniteEnergyEnd);
  while (true) {
    UpdateUnlimitedEnergyTxt(remainingUnlimitedEnergyTime);
    if (remainingUnlimitedEnergyTime <= 0) break;
    co_await Seconds(1);
    --remainingUnlimitedEnergyTime;
  }
  StopUnlimitedEnergy();
}

void EnergySystem::StopUnlimitedEnergy() {
  ShowUnlimited(false);
  // The member is emptied too, since UseEnergy and NotifyWhenFull take a set handle for a running
  // period.
  std::exchange(unlimitedEn, {}).Stop();
}

// The display

void EnergySystem::ShowUnlimited(bool shown) const {
  Enable(unlimitedEnergyImages, shown);
  Enable(unlimitedEnergyTexts, shown);
  Enable(energyText, !shown);
  ShowTimerImage(shown);
}

void EnergySystem::UpdateUnlimitedEnergyTxt(double remainingTime) const {
  Write(unlimitedEnergyTexts, CountdownText(remainingTime));
}

void EnergySystem::ResetEnergyUI() const {
  Write(WithPauseMenu(energyText, &PauseMenuMobile::energyText),
        fmt::format("{} / {}", currentEnergy, maxEnergyAmount));
  for (const Ref<Image>& bar : WithPauseMenu<Image>({energyImage}, &PauseMenuMobile::energyImage)) {
    bar->fillAmount = Fraction(static_cast<float>(currentEnergy), static_cast<float>(maxEnergyAmount));
  }
}

void EnergySystem::EnergyTextEnabled(bool enable) const {
  Enable(WithPauseMenu(energyRemainingTimeText, &PauseMenuMobile::energyRemainingTimeText), enable);
  // The timer image is shared with the unlimited display, so it is left alone during such a
  // period.
  if (!HaveInfiniteEnergy()) ShowTimerImage(enable);
}

// Full energy hides the countdown; it shows again when the energy is spent, unless an unlimited period runs.
Routine EnergySystem::ShowCountdown() {
  while (true) {
    if (!IsRechargingEnergy()) {
      EnergyTextEnabled(false);
      co_await Until([this] { return IsRechargingEnergy(); });
      if (!unlimitedEn) EnergyTextEnabled(true);
    }
    Write(WithPauseMenu(energyRemainingTimeText, &PauseMenuMobile::energyRemainingTimeText),
          MinutesText(timeRemaining));
    co_await Seconds(1);
  }
}

}  // namespace game
