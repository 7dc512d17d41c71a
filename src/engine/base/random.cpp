#include "engine/base/random.h"

#include <random>

#include "engine/base/per_run.h"

namespace engine {
namespace {

// The standard fixes this generator's output, but not that of its distributions.
PerRun<std::mt19937_64> source;

}  // namespace

void SeedRandom(uint64_t seed) { source->seed(seed); }

int RandomInt(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>((*source)() % span));
}

float RandomFloat(float low, float high) {
  const float unit = static_cast<float>((*source)() >> 40) / (1 << 24);
  return low + (high - low) * unit;
}

}  // namespace engine
