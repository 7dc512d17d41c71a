#pragma once

#include <memory>
#include <string>

#include "engine/content/content.h"

namespace engine {

/// A sound or video file of the content, in a form that can be handed to another thread.
struct MediaFile {
  std::shared_ptr<const Content> content;
  std::string path;
};

}  // namespace engine
