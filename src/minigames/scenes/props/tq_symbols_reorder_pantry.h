#pragma once

#include "minigames/framework/curves/bezier_curve_transform_animation.h"
#include "minigames/framework/delayed_events.h"

namespace game {

/// Symbols that are tapped one by one and queue up along a path. In any order but that of the list they start over.
class TqSymbolsReorderPantry : public Component {
 public:
  static constexpr int kNotPlaced = -1;

  struct SymbolOrder {
    /// What is tapped, what flies, and the copy that is shown in a slot.
    Ref<Object> button, symbol, vaSymbol;
    std::vector<DelayedEvents> onClick, onPathFinished;
    /// Only for a symbol that has been placed. The restart itself puts nothing back.
    std::vector<DelayedEvents> onRestart;
    int order = kNotPlaced;
  };

  bool canPlay = true;
  std::vector<SymbolOrder> symbolInOrder;
  std::vector<Ref<Object>> vaSlots;
  /// It must pause after each segment. Every symbol flies one segment less than the one before.
  Ref<BezierCurveTransformAnimation> bezier;
  std::vector<DelayedEvents> onRestart, onFinish;

  void RestartMg();
  void AllowPlay() { WinCheck(); }

 private:
  void OnStart() override;
  void OnClick(int index);
  void ShowInNextSlot(const Ref<Object>& copy) const;
  Routine GoToDestCo(int index);
  void WinCheck();

  bool canClick = false, canRestart = false, finished = false;
  int clicked = 0;
};

}  // namespace game
