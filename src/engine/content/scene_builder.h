#pragma once

#include <span>

#include "engine/content/node.h"
#include "engine/content/type.h"
#include "engine/scene/scene.h"

namespace engine {

/// Builds expanded object nodes as roots of a dormant scene. Throws one ContentError that lists every mistake.
void BuildObjects(Scene& scene, std::span<const Node> objects);

/// Adds a component of a described class.
Component& AddComponent(Object& object, const Type& type);

}  // namespace engine
