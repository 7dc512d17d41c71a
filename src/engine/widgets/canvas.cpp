/*
 * Fits outermost canvases to their camera or window and draws the widget tree below each canvas.
 * Scale and camera questions climb to the outermost canvas, so nested ones agree with it. Drawing
 * walks the objects depth first and hands shade and clipping down from parent to child.
 */
#include "engine/widgets/canvas.h"

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/widgets/control.h"
#include "engine/widgets/graphic.h"

namespace engine {
namespace {

PerRun<Roster<Canvas>> canvases;

}  // namespace

DESCRIBE_ENUM(Canvas::ScaleRule, Expand, Width, Height, Pixels);
DESCRIBE(Canvas, Renderer, FIELDS(camera, scaleRule, referenceSize, distance), ACTIONS(SetCamera));

Roster<Canvas>& Canvas::AllCanvases() { return *canvases; }

void Canvas::SetCamera(Ref<Camera> newCamera) {
  camera = newCamera;
  Fit();
}

Ref<Canvas> Canvas::Outer() const { return Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr; }

// A nested canvas draws by itself, so it must ask its ancestors whether they are hidden.
bool Canvas::IsHidden() const { return !IsActiveAndEnabled() || (Outer() && Outer()->IsHidden()); }

Ref<Camera> Canvas::ViewCamera() const {
  if (const Ref<Canvas> outer = Outer()) return outer->ViewCamera();
  return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

Vec2 Canvas::ViewPixels() const { return ViewCamera() ? ViewCamera()->PixelRect().Size() : Screen::Size(); }

float Canvas::ScaleFactor() const {
  if (const Ref<Canvas> outer = Outer()) return outer->ScaleFactor();
  // A 1920 by 1200 view over 1280 by 720 gives ratios 1.5 and 1.67. Expand takes 1.5, which leaves
  // 800 units of height, so the whole reference area shows.
  const Vec2 ratio = ViewPixels() / glm::max(referenceSize, 1.f);
  if (scaleRule == ScaleRule::Expand) return std::min(ratio.x, ratio.y);
  return scaleRule == ScaleRule::Width ? ratio.x : scaleRule == ScaleRule::Height ? ratio.y : 1;
}

Ray Canvas::RayThrough(Vec2 screenPoint) const {
  const Ref<Camera> view = ViewCamera();
  return view ? view->ScreenPointToRay(screenPoint) : Ray{WithZ(screenPoint, 0)};
}

Vec2 Canvas::WorldToScreen(Vec3 point) const { return ViewCamera() ? ViewCamera()->WorldToScreen(point) : Vec2(point); }

void Canvas::Fit() {
  if (Outer()) return;
  const Ref<Camera> view = ViewCamera();
  const Vec3 position = view ? view->ViewportToWorld({0.5f, 0.5f, distance}) : WithZ(Screen::Size() / 2.f, 0);
  const Rotation rotation = view ? view->Owner().WorldRotation() : Rotation();
  // Canvas units become pixels, then world units. With camera size 5, 1200 pixels of height and a
  // factor of 1.5, the scale is 10 / 1200 * 1.5 = 0.0125.
  const Vec3 scale(ScaleFactor() * (view ? 2 * view->size / ViewPixels().y : 1));
  if (Owner().Position() != position) Owner().SetPosition(position);
  if (Owner().Angles() != rotation.Angles()) Owner().SetRotation(rotation);
  if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
  Widget::Of(Owner()).SetSize(ViewPixels() / ScaleFactor());
}

Rect Canvas::LocalBounds() const { return Get<Widget>() ? Get<Widget>()->LocalBounds() : Rect(); }

void Canvas::Draw(DrawList& list) const { DrawTree(list, Owner(), Color()); }

void Canvas::DrawTree(DrawList& list, const Object& object, Color shade) const {
  // Another canvas below this one is a renderer with its own turn; entering it here would draw its
  // widgets twice.
  if (!object.IsActive() || (&object != &Owner() && object.Get<Canvas>())) return;
  if (object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
  const Ref<Widget> widget = object.Get<Widget>();
  // The shade is a copy, so it reaches this object's descendants but not its siblings.
  if (const Ref<Control> control = object.Get<Control>()) shade = shade * control->Shade();
  if (widget) shade.a *= widget->alpha;
  list.SetTransform(object.LocalToWorld());
  if (const Ref<Graphic> graphic = object.Get<Graphic>(); widget && graphic && graphic->Enabled()) {
    // The fade applies to this graphic alone, unlike the widget's alpha, which its children
    // inherit.
    graphic->Draw(list, widget->LocalBounds(), shade.WithAlpha(shade.a * graphic->FadeAlpha()));
  }

  const bool clips = widget && widget->clips;
  // Pushed after the object's own graphic, so only the children are clipped.
  if (clips) list.PushClip(widget->LocalBounds());
  for (int i = 0; i < object.ChildCount(); ++i) DrawTree(list, *object.Child(i), shade);
  if (clips) list.PopClip();
}

void Canvas::OnCreate() {
  // Fit leaves nested canvases alone, so a new widget here takes its size from anchors that span
  // the parent.
  if (!Get<Widget>() && Outer()) Widget::Of(Owner()).anchor = {{Vec2(0), Vec2(1)}};
  Fit();
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  canvases->Add(this, &canvasPlace);
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  canvases->Remove(this, canvasPlace);
}

}  // namespace engine
