/*
 * Measures at start how far the content must travel to clear the panel, then on each fixed update
 * advances the progress, places the content by it and checks whether it has left at the top. The
 * check comes after the move, so it judges the position just set.
 */
#include "desktop/ui/extras/credits_control.h"

#include "desktop/ui/title/main_menu_ui.h"
#include "engine/input/input.h"
#include "engine/widgets/widget.h"

namespace game {
namespace {

/// A notch of the wheel moves the credits this part of their way; forward moves them back.
constexpr float kWheelNotchesPerProgress = -20;

float HeightOf(const Ref<Object>& object) { return Widget::Of(*object).Size().y; }

}  // namespace

DESCRIBE(CreditsControl, Component,
         FIELDS(creditsPanel, creditsContent, creditsScrollSpeed, startPos, endPos, progress, finished));

void CreditsControl::OnStart() {
  if (!creditsPanel->IsActive()) {
    creditsPanel->SetActive(true);
    // Content 2000 high in a panel 1000 high gives 1500, so it travels from -1500 to 1500.
    const float reach = HeightOf(creditsContent) / 2 + HeightOf(creditsPanel) / 2;
    startPos = Vec3(0, -reach, 0);
    endPos = Vec3(0, reach, 0);
    Widget::Of(*creditsContent).SetAnchoredPosition(Vec2(startPos));
    creditsPanel->SetActive(false);
  }
  progress = 0;
  finished = false;
}

void CreditsControl::OnFixedUpdate() {
  Scroll();
  CloseOnceScrolledAway();
}

void CreditsControl::Scroll() {
  if (!creditsPanel->IsActiveInHierarchy()) {
    // Closing the panel rewinds the credits, so the next opening starts from the bottom again.
    progress = 0;
    return;
  }
  const float wheel = Input::WheelDelta().y;
  // A wheel reading of -1 adds 0.05, as much as one second at the default speed; while the wheel
  // turns, the automatic advance is left out.
  progress += wheel == 0 ? Time::Delta() * creditsScrollSpeed : wheel / kWheelNotchesPerProgress;
  Widget::Of(*creditsContent).SetAnchoredPosition(Vec2((1 - progress) * startPos + progress * endPos));
}

void CreditsControl::CloseOnceScrolledAway() {
  // At exactly progress 1 the panel stays open; it closes on the first position beyond.
  if (finished || ContentPosition().y <= endPos.y) return;
  const Ref<MainMenu_UI> menu = MainMenu_UI::Instance();
  menu->ClosePanel(creditsPanel, true, menu->moreInfoPanel);
  finished = true;
}

Vec2 CreditsControl::ContentPosition() const { return Widget::Of(*creditsContent).AnchoredPosition(); }

}  // namespace game
