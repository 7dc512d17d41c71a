/*
 * Lends pooled entries to the rows of a scrolling list while those rows are on the screen.
 * JoinList ties a row to its pool and to a checker on the same object. When the list moves, the
 * checker counts the row's corners on the screen and has the row borrow or give back if the result
 * differs from `isLoaded`, a flag that both classes write.
 */
#include "ui/lists/scroll_object_loader.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/widgets/scroll_view.h"
#include "ui/lists/scroll_object_pool.h"

namespace game {

DESCRIBE(ScrollObjectLoader, Component, FIELDS(loadLocation, pool));
DESCRIBE(RectOverlapCheck, Component,
         FIELDS(firstOverlapObject, secondOverlapObject, scrollRect, loader, cameraInstance),
         ACTIONS(Setup, CheckVisibility));

void ScrollObjectLoader::JoinList(Ref<ScrollObjectPool> entries, Ref<ScrollView> list, Ref<Camera> camera) {
  pool = entries;
  overlapChecker = Owner().GetOrAdd<RectOverlapCheck>();
  overlapChecker->firstOverlapObject = &Widget::Of(Owner());
  overlapChecker->secondOverlapObject = list ? &list->Viewport() : nullptr;
  overlapChecker->scrollRect = list;
  overlapChecker->cameraInstance = camera;
  overlapChecker->loader = this;
  // Comes last, because Setup listens to the `scrollRect` assigned above.
  overlapChecker->Setup();
}

void ScrollObjectLoader::LoadObject() {
  if (!pool || isLoaded) return;
  loadedObject = pool->GetPoolObject();
  if (!loadedObject) return;
  loadedObject->SetParent(loadLocation, Keep::WorldPose);
  Widget::Of(*loadedObject).SetAnchoredPosition({0, 0});
  isLoaded = true;
}

void ScrollObjectLoader::UnloadObject() {
  if (!pool || !isLoaded) return;
  pool->ReturnPoolObject(std::exchange(loadedObject, nullptr));
  isLoaded = false;
}

void ScrollObjectLoader::CheckVisibility() const {
  if (overlapChecker) overlapChecker->CheckVisibility();
}

void RectOverlapCheck::Setup() {
  if (scrollRect) scrollRect->onValueChanged.AddListener(this, [this] { CheckVisibility(); });
}

void RectOverlapCheck::CheckVisibility() const {
  if (!firstOverlapObject || !secondOverlapObject || !cameraInstance || !loader) return;
  const bool visible = IsVisibleFrom(*firstOverlapObject, *cameraInstance);
  if (visible == loader->isLoaded) return;
  visible ? loader->LoadObject() : loader->UnloadObject();
  // Set even if the pool was empty, so the row does not ask again until it has left the screen and
  // come back.
  loader->isLoaded = visible;
}

// The near edges count and the far ones do not: on a screen 1080 pixels wide, x may be 0 but not
// 1080.
int RectOverlapCheck::CountCornersVisibleFrom(const Widget& rectTransform, const Camera& camera) {
  return static_cast<int>(std::ranges::count_if(rectTransform.WorldCorners(), [&](Vec3 corner) {
    const Vec2 pixel = camera.WorldToScreen(corner);
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < Screen::Size().x && pixel.y < Screen::Size().y;
  }));
}

}  // namespace game
