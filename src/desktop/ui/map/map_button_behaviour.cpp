/*
 * Shifts a panel 1000 units in depth, so that one waiting at -1000 comes to 0, and lets the image
 * on its first child's first child take clicks.
 */
#include "desktop/ui/map/map_button_behaviour.h"

#include "engine/widgets/image.h"

namespace game {
namespace {

constexpr Vec3 kIntoView{0, 0, 1000};

}  // namespace

DESCRIBE(MapButtonBehaviour, Component, FIELDS(mapPanel), ACTIONS(OpenMapScene));

void MapButtonBehaviour::OpenMapScene() {
  mapPanel->SetLocalPosition(mapPanel->LocalPosition() + kIntoView);
  const Ref<Object> face = mapPanel->ChildCount() > 0 ? mapPanel->Child(0) : nullptr;
  if (const auto picture = ComponentOf<Image>(face && face->ChildCount() > 0 ? face->Child(0) : nullptr))
    picture->hit = true;
}

}  // namespace game
