#pragma once

#include "engine/render/camera.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Draws the widgets below it, in hierarchy order. It fills its camera's view, in world space, so that pictures can fly
/// between it and the sprites. Without a camera it covers the window, over everything, and a world unit is a pixel.
/// A canvas within another only gives its widgets an `order` of their own.
class Canvas : public Renderer {
 public:
  /// Which side of the screen matches the reference size; `Expand` shows at least all of it.
  enum class ScaleRule { Expand, Width, Height, Pixels };

  static Roster<Canvas>& AllCanvases();

  Canvas() : Renderer(ChoosingCameras{}) {}

  Ref<Camera> camera;
  ScaleRule scaleRule = ScaleRule::Expand;
  Vec2 referenceSize{1280, 720};
  /// How far in front of the camera it stands.
  float distance = 5;

  void SetCamera(Ref<Camera> newCamera);
  /// The camera through which it is seen, which is that of the outermost canvas.
  Ref<Camera> ViewCamera() const;
  /// Screen pixels to a canvas unit.
  float ScaleFactor() const;
  Ray RayThrough(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec3 point) const;
  /// Takes the pose and size that its camera gives it.
  void Fit();

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  bool IsChosenBy(const Camera* viewer) const override { return ViewCamera().Get() == viewer && !IsHidden(); }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Canvas> Outer() const;
  bool IsHidden() const;
  Vec2 ViewPixels() const;
  void DrawTree(DrawList& list, const Object& object, Color shade) const;

  RosterPlace canvasPlace;
};

}  // namespace engine
