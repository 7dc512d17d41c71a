#include "core/game.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace game {

/// Shows whoever lays out a scene where wide and narrow screens end, and what is safe on all of them.
class ResolutionWindow : public Renderer {
 public:
  ResolutionWindow() { order = std::numeric_limits<int>::max(); }

  /// The wide frame in blue and the narrow one in green.
  bool ResolutionFrames = false;
  /// In red.
  bool SafeFrame = false;
  Material mat = Material::Normal;

  // The wide, the narrow and the safe frame, each from its bottom-left corner in the world.
  float x1 = -8.8f, y1 = -5, width1 = 17.6f, height1 = 10;
  float x2 = -6.53f, y2 = -4.91f, width2 = 13, height2 = 9.8f;
  float x3 = -6.5f, y3 = -3, width3 = 13, height3 = 7.8f;

  Rect LocalBounds() const override { return {}; }
  void Draw(DrawList& list) const override;
};

DESCRIBE(ResolutionWindow, Renderer,
         FIELDS(ResolutionFrames, SafeFrame, mat, x1, y1, width1, height1, x2, y2, width2, height2, x3, y3, width3,
                height3));

namespace {

constexpr float kLinePixels = 2;

void DrawFrame(DrawList& list, Vec2 corner, Vec2 size, Color color) {
  const float half = kLinePixels / 2 / list.PixelsPerUnit();
  const auto corners = Rect{corner, corner + size}.Corners();
  Vec2 from = corners.back();
  for (const Vec2 to : corners) {
    list.AddRect(nullptr, {glm::min(from, to) - half, glm::max(from, to) + half}, color);
    from = to;
  }
}

}  // namespace

void ResolutionWindow::Draw(DrawList& list) const {
  list.SetTransform(Mat4(1));
  list.SetBlend(mat == Material::Normal ? Blend::normal : Blend::additive);
  if (ResolutionFrames) {
    DrawFrame(list, {x1, y1}, {width1, height1}, {0, 0, 1});
    DrawFrame(list, {x2, y2}, {width2, height2}, {0, 1, 0});
  }
  if (SafeFrame) DrawFrame(list, {x3, y3}, {width3, height3}, {1, 0, 0});
}

}  // namespace game
