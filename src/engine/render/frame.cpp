#include "engine/render/frame.h"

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

struct Candidate {
  const Renderer* renderer;
  /// A camera has drawn it, so the pass over the whole window need not ask.
  bool isShown = false;
};

/// Kept from frame to frame for the sake of their memory.
PerRun<DrawList> drawList;
PerRun<std::vector<Candidate>> candidates;
PerRun<std::vector<Queued>> drawQueue;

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

void DrawView(DrawList& list, const Camera* camera) {
  BeginView(list, camera);
  if (camera && camera->background) list.FillView(*camera->background);
  SpriteMask::All().ForEach([&](SpriteMask& mask) {
    if (camera && camera->cullingMask.Has(mask.Owner().Layer())) mask.AddTo(list);
  });

  std::vector<Queued>& queue = *drawQueue;
  queue.clear();
  const Vec3 forward = camera ? camera->Forward() : Vec3(0);
  for (Candidate& candidate : *candidates) {
    const Renderer& renderer = *candidate.renderer;
    if ((!camera && candidate.isShown) || !renderer.IsShownBy(camera)) continue;
    candidate.isShown = true;
    const Object& object = renderer.Owner();
    const int rank = object.Rank();
    const Mat4& pose = object.LocalToWorld();
    queue.push_back({renderer.order, -glm::dot(Vec3(pose[3]), forward), rank, &renderer, &pose});
  }
  if (!std::is_sorted(queue.begin(), queue.end())) std::sort(queue.begin(), queue.end());

  for (const Queued& queued : queue) {
    list.BeginRenderer(*queued.pose);
    Guarded(queued.renderer, "the drawing", [&] { queued.renderer->Draw(list); });
  }
}

}  // namespace

const Drawing& ComposeFrame() {
  drawList->Clear();
  std::vector<Candidate>& all = *candidates;
  all.clear();
  Renderer::All().ForEach([&](const Renderer& renderer) { all.push_back({&renderer}); });
  for (const Camera* camera : Camera::All()) DrawView(*drawList, camera);
  DrawView(*drawList, nullptr);
  return drawList->Result();
}

}  // namespace engine
