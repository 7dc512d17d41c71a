#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace engine {

class DrawList;

/// A component that takes up room in its object's x-y plane.
class Shaped {
 public:
  virtual Rect LocalBounds() const = 0;

 protected:
  ~Shaped() = default;
};

/// Something that cameras draw: by `order`, then from far to near, then in hierarchy order.
class Renderer : public Component, public Shaped {
 public:
  static Roster<Renderer>& All();

  int order = 0;

 private:
  /// Beside `order`, in the part of a renderer that every view reads.
  bool choosesCameras = false;

 public:
  int Order() const { return order; }
  void SetOrder(int newOrder) { order = newOrder; }

  /// The upright box around it, in the world's x and y.
  Rect WorldBounds() const;
  /// Whether its bounds reach into the view of a camera that draws it.
  bool IsSeen() const;
  /// The same for one camera, whether or not it is drawn.
  bool IsInViewOf(const Camera& camera) const;

  /// Null stands for the pass over the whole window that follows all cameras, which shows only renderers that choose
  /// their cameras. Asked of every renderer in every view, so that only one that chooses is asked through a call.
  bool IsShownBy(const Camera* camera) const {
    return choosesCameras ? IsChosenBy(camera) : camera && camera->cullingMask.Has(Owner().Layer());
  }
  bool ChoosesCameras() const { return choosesCameras; }
  /// Only called when somebody is looking, so it must not change what the game does.
  virtual void Draw(DrawList& list) const = 0;

 protected:
  Renderer() = default;
  /// For a renderer that is shown by cameras of its own choosing, rather than by those that show its layer.
  struct ChoosingCameras {};
  explicit Renderer(ChoosingCameras /*choosing*/) : choosesCameras(true) {}
  /// Whether a renderer that chooses its cameras is shown by this one.
  virtual bool IsChosenBy(const Camera* /*camera*/) const { return false; }

  void OnEnable() override { All().Add(this, &rendererPlace); }
  void OnDisable() override { All().Remove(this, rendererPlace); }

 private:
  RosterPlace rendererPlace;
};

}  // namespace engine
