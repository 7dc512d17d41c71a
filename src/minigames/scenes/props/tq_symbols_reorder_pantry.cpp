/*
 * Plays a puzzle in which symbols must be tapped in list order. An accepted tap closes taps and
 * restarts, puts the copy in the next slot and sends the symbol along the path. When the flight
 * ends the tap is counted, and WinCheck opens the next tap, finishes, or starts over.
 */
#include "minigames/scenes/props/tq_symbols_reorder_pantry.h"

#include "minigames/framework/chores/puzzle.h"

namespace game {

DESCRIBE_RECORD(TqSymbolsReorderPantry::SymbolOrder,
                FIELDS(button, symbol, vaSymbol, onClick, onPathFinished, onRestart));
DESCRIBE(TqSymbolsReorderPantry, Component, FIELDS(canPlay, symbolInOrder, vaSlots, bezier, onRestart, onFinish),
         ACTIONS(RestartMg, AllowPlay));

void TqSymbolsReorderPantry::OnStart() {
  canClick = canRestart = true;
  if (!bezier) LogError("TQ: {} has no path", Whereabouts());
  OnPointerEach(*this, symbolInOrder, PointerEvent::Down, [this](int i) { OnClick(i); }, &SymbolOrder::button);
}

void TqSymbolsReorderPantry::OnClick(int index) {
  if (!canPlay || !canClick || finished) return;
  canClick = canRestart = false;
  SymbolOrder& tapped = symbolInOrder.at(index);
  RunEvents(tapped.onClick);
  ShowInNextSlot(tapped.vaSymbol);
  if (bezier) bezier->target = tapped.symbol;
  // Stores the count before this tap is added, so the first symbol gets 0 and can be compared with
  // its list index.
  tapped.order = clicked;
  StartRoutine(GoToDestCo(index));
}

void TqSymbolsReorderPantry::ShowInNextSlot(const Ref<Object>& copy) const {
  if (!copy || !HasIndex(vaSlots, clicked))
    return LogError("TQ: {} lacks a copy or a slot for tap {}", Whereabouts(), clicked);
  copy->SetParent(vaSlots[clicked]);
  copy->SetLocalPosition(Vec3(0));
  copy->SetActive(true);
}

Routine TqSymbolsReorderPantry::GoToDestCo(int index) {
  BlockInput(true);
  // With four segments the first tap flies four, the second three, so clicked may only grow after
  // this loop.
  for (int segment = 0; bezier && segment < Count(bezier->segments) - clicked; ++segment) {
    bezier->StartSegment(segment);
    co_await Seconds(bezier->segments[segment].duration);
  }
  BlockInput(false);
  // Must be set before WinCheck, or RestartMg would refuse to start over after a wrong order.
  canRestart = true;
  RunEvents(symbolInOrder.at(index).onPathFinished);
  ++clicked;
  WinCheck();
}

void TqSymbolsReorderPantry::WinCheck() {
  if (clicked < Count(symbolInOrder)) {
    canClick = true;
    return;
  }
  for (int i = 0; i < Count(symbolInOrder); ++i) {
    // Tapping the first, third and second of three gives the second entry order 2 instead of 1,
    // which restarts.
    if (symbolInOrder[i].order != i) return RestartMg();
  }
  finished = true;
  RunEvents(onFinish);
}

void TqSymbolsReorderPantry::RestartMg() {
  if (!canPlay || !canRestart || finished) return;
  MarkReset();
  for (SymbolOrder& symbol : symbolInOrder) {
    if (std::exchange(symbol.order, kNotPlaced) != kNotPlaced) RunEvents(symbol.onRestart);
  }
  RunEvents(onRestart);
  // The last tap left this false, so a full but wrong row needs it reopened here.
  canClick = true;
  clicked = 0;
}

}  // namespace game
