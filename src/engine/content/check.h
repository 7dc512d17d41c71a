#pragma once

#include <string>
#include <vector>

namespace engine {

/// Builds every scene, template and data file of the run's content without running any of it, decodes every picture,
/// sound and video, and gives one line for each mistake.
std::vector<std::string> CheckContent();

}  // namespace engine
