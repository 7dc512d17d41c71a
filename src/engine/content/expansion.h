#pragma once

#include "engine/content/content.h"

namespace engine {

// Writes out the shorthand of content files (templates with their overrides, repetition, variables), leaving plain
// objects: a name, a pose, components and children. docs/content.md has the notation. Any thread may expand, and all
// of these throw ContentError.

/// The root objects of a scene file.
std::vector<Node> ExpandScene(const Content& content, std::string_view path);
/// The one object of a template file, with its parameters at their defaults.
Node ExpandTemplate(const Content& content, std::string_view path);
/// Any other value, in which only lists can repeat.
Node ExpandValue(const Node& node);

}  // namespace engine
