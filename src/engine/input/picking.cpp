/*
 * Finds what lies under a screen point by asking the widgets first and then casting a ray from
 * each camera whose pixels hold the point. Both functions rank the last camera of the list as the
 * top one.
 */
#include "engine/input/picking.h"

#include "engine/physics/queries.h"
#include "engine/widgets/widget_picking.h"

namespace engine {

Pick PickAt(Vec2 screenPoint) {
  if (const Pick widget = TopWidgetAt(screenPoint)) return widget;
  Pick top;
  for (Camera* camera : Camera::All()) {
    if (!camera->PixelRect().Contains(screenPoint)) continue;
    const ColliderHit hit = FrontColliderOn(camera->ScreenPointToRay(screenPoint), camera->cullingMask);
    // The loop goes on after a hit, so a later camera's collider replaces an earlier one's.
    if (hit) top = {&hit.collider->Owner(), camera};
  }
  return top;
}

std::vector<Pick> PickAllAt(Vec2 screenPoint) {
  constexpr float kFarBehind = -1000;
  std::vector<Pick> picks = WidgetsAt(screenPoint);
  const std::vector<Camera*> cameras = Camera::All();
  // Backwards, so that the camera that wins in PickAt also comes first here.
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if (!(*camera)->PixelRect().Contains(screenPoint)) continue;
    const Ray ray{(*camera)->ScreenToWorld(screenPoint, kFarBehind), (*camera)->Forward()};
    for (const ColliderHit& hit : CastRayThrough(ray, (*camera)->cullingMask))
      picks.push_back({&hit.collider->Owner(), *camera});
  }
  return picks;
}

}  // namespace engine
