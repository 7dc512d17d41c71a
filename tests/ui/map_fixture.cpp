/*
 * Checks a panel in three window sizes, asking that its buttons' corners lie on the screen, then
 * reads its labels once, in the last size, which stays set for the caller.
 */
#include "map_fixture.h"

#include "core/localization/text_object.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"

namespace game {
namespace {

// Climbs from the object itself towards the root and stops at the first widget that clips; objects
// without a widget are passed over.
bool IsInAList(const Object& object) {
  const Ref<Widget> widget = object.Get<Widget>();
  return (widget && widget->clips) || (object.Parent() && IsInAList(*object.Parent()));
}

}  // namespace

void OnTheMap::Inspect(const std::string& panel) {
  for (const Resolution window : {Resolution{1024, 768}, {1584, 720}, {1280, 720}}) {
    player.host.window.size = window;
    player.Step(3);
    player.Screenshot(fmt::format("{}-{}", panel, window.width));
    for (const Ref<Button>& button : FindObject(panel)->GetAllInChildren<Button>()) {
      for (const Vec3 corner : Widget::Of(button->Owner()).WorldCorners()) {
        const Vec2 point = Widget::Of(button->Owner()).GetCanvas()->WorldToScreen(corner);
        // A button in a clipping list may be scrolled out of sight, so it is exempt; the rectangle
        // starts at -1 to forgive rounding at the edge.
        EXPECT_TRUE(IsInAList(button->Owner()) || (Rect{Vec2(-1), Screen::Size() + 1.f}.Contains(point)))
            << button->Whereabouts();
      }
    }
  }
  for (const Ref<TextObject>& label : FindObject(panel)->GetAllInChildren<TextObject>()) {
    EXPECT_NE(label->Get<Text>()->text, "") << label->Whereabouts();
  }
}

}  // namespace game
