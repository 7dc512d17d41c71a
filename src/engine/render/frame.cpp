#include "engine/render/frame.h"

#include <limits>

#include "engine/base/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fault.h"

namespace engine {
namespace {

struct Queued {
  int order;
  float nearness;
  int rank;
  const Renderer* renderer;
  const Mat4* pose;

  bool operator<(const Queued& other) const {
    return std::tie(order, nearness, rank) < std::tie(other.order, other.nearness, other.rank);
  }
};

/// Kept from frame to frame for the sake of their memory.
PerRun<DrawList> drawList;
PerRun<std::vector<Queued>> drawQueue;
/// For each camera, and last for the pass over the whole window: whether its renderers came in order last frame.
PerRun<std::vector<bool>> viewsInOrder;
/// How many renderers choose their cameras themselves, as found by the cameras' views this frame.
PerRun<size_t> choosingCount;

/// How many cache lines of a renderer a long view asks for ahead: what a sprite's renderer draws with reaches into the
/// third, wherever it begins.
constexpr int kRendererLines = 3;

/// A window counts its pixels from the top.
Vec2 FromTop(Vec2 screenPoint) { return {screenPoint.x, Screen::Size().y - screenPoint.y}; }

void BeginView(DrawList& list, const Camera* camera) {
  const Rect pixels = camera ? camera->PixelRect() : Rect{{}, Screen::Size()};
  const Vec3 eye = camera ? camera->Owner().Position() : WithZ(pixels.Center(), 0);
  const glm::mat3 unturn =
      glm::mat3_cast(camera ? camera->Owner().WorldRotation().Inverse().Quaternion() : Rotation().Quaternion());
  const float zoom = camera ? pixels.Height() / (2 * camera->size) : 1;

  Mat4 toScreen(1);
  for (int axis = 0; axis < 3; ++axis) toScreen[axis] = Vec4(unturn[axis] * Vec3(zoom, -zoom, 0), 0);
  toScreen[3] = Vec4(FromTop(pixels.Center()), 0, 1) - toScreen * Vec4(eye, 0);
  const glm::ivec2 corner = FromTop({pixels.min.x, pixels.max.y}), size = pixels.Size();
  list.BeginView(toScreen, {corner.x, corner.y, size.x, size.y});
}

[[gnu::always_inline]] inline void Draw(DrawList& list, const Queued& queued) {
  list.BeginRenderer(*queued.pose);
  // The net of `Guarded`, written out so that it costs no call of its own for each renderer of each view.
  try {
    queued.renderer->Draw(list);
  } catch (const std::exception& error) {
    ReportFault(queued.renderer, "the drawing", error.what());
  }
}

/// Draws what a camera sees, or with none what the pass over the whole window adds to what `cameras` drew, and
/// answers whether its renderers came in drawing order. They mostly keep their order from frame to frame, so a view
/// that came in order last time is drawn during the walk that gathers it, while each renderer and its pose are still in
/// the cache, and nothing is kept of them but the last one's place in the order. The first renderer out of order takes
/// back what was drawn, and the view is gathered again, sorted and drawn as it would have been.
bool DrawView(DrawList& list, const Camera* camera, bool cameInOrder, const std::vector<Camera*>& cameras) {
  BeginView(list, camera);
  if (camera && camera->background) list.FillView(*camera->background);
  SpriteMask::All().ForEach([&](SpriteMask& mask) {
    if (camera && camera->cullingMask.Has(mask.Owner().Layer())) mask.AddTo(list);
  });

  const Vec3 forward = camera ? camera->Forward() : Vec3(0);
  Roster<Renderer>& all = Renderer::All();
  // A long view reaches beyond the cache: each renderer is asked for ahead of the walk, and its object once the
  // renderer has come. The pass over the whole window draws only renderers that choose their cameras, and asks for
  // none.
  const bool prefetching = camera && all.Extent() > Object::kFarReaching;
  size_t choosing = 0;
  // Hands each renderer of the view, in the roster's order, to `take`, until it answers false. A camera's view, as
  // `seen` tells, is walked apart from the pass over the whole window, so that its renderers are not each asked
  // whether there is a camera.
  const auto walk = [&](auto seen, auto&& take) {
    if constexpr (decltype(seen)::value) __builtin_assume(camera != nullptr);
    choosing = 0;
    // Inlined in the roster's walk, as a call for each renderer would show.
    return all.ForEachUntil(
        [&](const Renderer& renderer) __attribute__((always_inline)) {
          choosing += renderer.ChoosesCameras();
          if (!renderer.IsShownBy(camera)) return true;
          if (!camera && std::ranges::any_of(cameras, [&](const Camera* drawn) { return renderer.IsShownBy(drawn); }))
            return true;
          const Object& object = renderer.Owner();
          const int rank = object.Rank();
          const Mat4& pose = object.LocalToWorld();
          return take(Queued{renderer.order, -glm::dot(Vec3(pose[3]), forward), rank, &renderer, &pose});
        },
        prefetching, [](const Renderer& near) { near.Owner().Prefetch(); }, kRendererLines);
  };

  if (cameInOrder) {
    const DrawList::Mark start = list.Marked();
    // Nothing comes before the first: no order, nearness or rank is less than these.
    Queued last{std::numeric_limits<int>::min(), -std::numeric_limits<float>::infinity(),
                std::numeric_limits<int>::min(), nullptr, nullptr};
    const auto drawInOrder = [&](const Queued& queued) __attribute__((always_inline)) {
      if (queued < last) return false;
      Draw(list, queued);
      last = queued;
      return true;
    };
    const bool isInOrder = camera ? walk(std::true_type{}, drawInOrder) : walk(std::false_type{}, drawInOrder);
    if (isInOrder) {
      if (camera) *choosingCount = choosing;
      return true;
    }
    list.Rewind(start);
  }

  std::vector<Queued>& queue = *drawQueue;
  queue.clear();
  const auto gather = [&](const Queued& queued) {
    queue.push_back(queued);
    return true;
  };
  camera ? walk(std::true_type{}, gather) : walk(std::false_type{}, gather);
  if (camera) *choosingCount = choosing;
  const bool isSorted = std::is_sorted(queue.begin(), queue.end());
  if (!isSorted) std::sort(queue.begin(), queue.end());
  for (const Queued& queued : queue) Draw(list, queued);
  return isSorted;
}

}  // namespace

const Drawing& ComposeFrame() {
  drawList->Clear();
  const std::vector<Camera*>& cameras = Camera::All();
  std::vector<bool>& inOrder = *viewsInOrder;
  inOrder.resize(cameras.size() + 1);
  for (size_t view = 0; view < cameras.size(); ++view)
    inOrder[view] = DrawView(*drawList, cameras[view], inOrder[view], cameras);
  // The pass over the whole window draws only renderers that choose their cameras and that no camera has drawn: when
  // the cameras have met none that choose, it has nothing to add.
  inOrder.back() = (!cameras.empty() && *choosingCount == 0) || DrawView(*drawList, nullptr, inOrder.back(), cameras);
  return drawList->Result();
}

}  // namespace engine
