#pragma once

#include "engine/scene/component.h"

namespace engine {

// A template is a file under content/templates. It is built once per run as a dormant object that gets no hooks and is
// not found by searches, so a Ref field holds a template ("template:ui/panel") just as it holds a scene object.

/// None when there is no such template; ContentError when it has mistakes.
Ref<Object> OpenTemplate(std::string_view address);
/// The same, but mistakes are reported as a fault and the template reads as missing.
Ref<Object> FindTemplate(std::string_view address);

/// A deep copy of a template or of any other object, with its name, its local pose and the described fields of its
/// components. References within the copied tree point into the copy. Create and enable hooks run before this returns.
/// Without a parent the copy is a root of the active scene, at the original's world pose.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = nullptr);
/// The same, placed in world space before any hook runs.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Rotation rotation, Ref<Object> parent = nullptr);

/// Copies a component's whole object and gives the copy's component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(Ref<T> original, Placement... placement) {
  const Ref<Object> copy = Instantiate(Ref<Object>(&original->Owner()), placement...);
  return copy ? copy->Get<T>() : nullptr;
}

}  // namespace engine
