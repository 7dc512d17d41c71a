#pragma once

#include "core/game.h"
#include "engine/base/date.h"

namespace game {

/// The daily sale: one package of the shop at a time, for a few hours.
class ShopController : public Component {
 public:
  struct ShopAction {
    std::string name;
    /// Shown while this package is on sale.
    std::vector<Ref<Object>> actionToActivate;

    void Activate(bool val) const;
  };

  /// A sale is running.
  static inline PerRun<bool> isActive;

  /// A sale ends at midnight at the latest, and is not shown unless it lasts longer than `minTimeLeft` hours.
  float saleHoursDuration = 6;
  float minTimeLeft = 1;
  std::vector<Ref<Text>> saleCounterText;
  /// They take turns, one a day.
  std::vector<ShopAction> shopAction;

 private:
  void OnStart() override { StartRoutine(RunSales()); }

  Routine RunSales();
  Routine ChooseSale();
  int Rotate() const;
  Routine CountDown(double seconds);
  void ShowSale(bool running) const;

  RoutineHandle countdown;
};

}  // namespace game
