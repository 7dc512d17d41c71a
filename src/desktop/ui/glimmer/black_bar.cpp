#include "desktop/ui/glimmer/black_bar.h"

#include "desktop/ui/hud/ui_manager.h"
#include "engine/widgets/text.h"
#include "interaction/hand/hand_control.h"

namespace game {
namespace {

constexpr float kShownSeconds = 3;

}  // namespace

DESCRIBE(BlackBar, Component, FIELDS(barText, glimmer, visited));

void BlackBar::OnPointerDown() {
  if (HandControl::IsHolding() || Owner().Tag() == "Pickable") return;
  StartRoutine(ShowText());
}

Routine BlackBar::ShowText() {
  const Ref<Object> bar = UIManager::Instance() ? UIManager::Instance()->blackBar : nullptr;
  if (!bar) co_return;
  bar->Child(0)->Get<Text>()->SetText(barText);
  bar->SetActive(true);
  co_await Seconds(kShownSeconds);
  // Another text may have taken the bar meanwhile; it goes when the first one's time is up.
  SetActiveIfSet(bar, false);
}

void BlackBar::OnDestroy() {
  if (UIManager::Instance()) SetActiveIfSet(UIManager::Instance()->blackBar, false);
}

}  // namespace game
