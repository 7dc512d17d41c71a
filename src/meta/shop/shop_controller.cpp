#include "meta/shop/shop_controller.h"

#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/widgets/text.h"
#include "meta/countdown.h"
#include "story/cutscenes/cutscene_player.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/widgets/tq_ui_grid.h"

namespace game {
namespace {

records::ShopActions& Stored() { return XmlLoader::profile->ShopActions; }

bool IsNewSaleDue() {
  return XmlLoader::profile && DateTime::Now().DaysSince(DateTime::ParseOrEarliest(Stored().ActionStartTime)) >= 1;
}

}  // namespace

DESCRIBE_RECORD(ShopController::ShopAction, FIELDS(name, actionToActivate));
DESCRIBE(ShopController, Component, FIELDS(saleHoursDuration, minTimeLeft, saleCounterText, shopAction));

void ShopController::ShopAction::Activate(bool val) const {
  for (const Ref<Object>& object : actionToActivate) {
    object->SetActive(val);
    if (const auto grid = object->GetInParents<TqUiGrid>()) grid->UpdateGridContent();
  }
}

Routine ShopController::RunSales() {
  while (!shopAction.empty()) {
    while (!XmlLoader::IsReady()) co_await NextFrame();
    co_await ChooseSale();
    if (!CutscenePlayer::IsRunning()) XmlSaver::Save();
    co_await Seconds(SecondsToMidnight());
  }
}

/// On by one package for each whole day since the last save.
int ShopController::Rotate() const {
  const DateTime now = DateTime::Now();
  const double daysAway = now.DaysSince(DateTime::Parse(XmlLoader::profile->LastPlayed).value_or(now));
  // A stored index past the list goes round it; one that comes out below nought would fall before the list, and goes
  // round it from the end. A last game dated in the future counts no days.
  const int64_t packages = Count(shopAction);
  const int64_t days = std::max(static_cast<int64_t>(daysAway), int64_t{0});
  int64_t next = (Stored().CurrentAction + days % packages) % packages;
  if (next < 0) next += packages;
  return Stored().CurrentAction = static_cast<int>(next);
}

Routine ShopController::ChooseSale() {
  const int package = Rotate();
  for (const ShopAction& each : shopAction) each.Activate(false);
  if (countdown) {
    countdown.Stop();
    ShowSale(false);
  }

  double seconds = DateTime::Now().SecondsUntil(DateTime::ParseOrEarliest(Stored().EndTime));
  if (seconds <= 0) {
    while (!IsNewSaleDue()) co_await NextFrame();
    const DateTime now = DateTime::Now();
    seconds = Clamp(saleHoursDuration * 3600.0, 0, now.SecondsUntil(now.NextMidnight()));
    Stored().ActionStartTime = now.ToText();
    Stored().EndTime = now.AddSeconds(seconds).ToText();
    if (seconds <= minTimeLeft * 3600) co_return;
  }
  shopAction[package].Activate(true);
  countdown = StartRoutine(CountDown(seconds));
}

Routine ShopController::CountDown(double seconds) {
  ShowSale(true);
  while (seconds > 0) {
    co_await Seconds(1);
    --seconds;
    for (const Ref<Text>& label : saleCounterText) {
      if (label) label->text = CountdownText(seconds);
    }
  }
  ShowSale(false);
}

// A sale that is stopped before its time, at midnight, no longer counts as running: the daily reward would open an
// empty sales panel otherwise.
void ShopController::ShowSale(bool running) const {
  isActive = running;
  if (const auto hub = UIManagerMobile::Instance()) SetActiveIfSet(hub->salesButtonObject, running);
  for (const Ref<Text>& label : saleCounterText) {
    if (label) label->SetEnabled(running);
  }
}

}  // namespace game
