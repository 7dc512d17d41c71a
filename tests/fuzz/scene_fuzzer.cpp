#include "engine/base/log.h"
#include "engine/content/expansion.h"
#include "engine/content/scene_builder.h"
#include "engine/run.h"
#include "engine/scene/scene.h"
#include "fuzz/seed.h"

namespace {

constexpr const char* kFuzzed = "scenes/fuzzed.yaml";

const std::filesystem::path& SampleContent() {
  static const std::filesystem::path folder = engine::Content::FindFolder();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::RedirectLog([](engine::Severity, std::string_view) {});
  const engine::Content sample(SampleContent());
  std::vector<std::string> seeds;
  for (const char* scene : {"dev/lanterns", "dev/developer", "desktop/progress/lane_porch", "puzzles/spice_rack"}) {
    seeds.push_back(sample.ReadFile(fmt::format("scenes/{}.yaml", scene)));
  }
  return PlantSeeds(seeds);
}

/// Whatever the text, as a scene file among the sample content, it is refused with a mistake in words, or it gives
/// the objects of a scene.
extern "C" int LLVMFuzzerTestOneInput(const char* text, size_t size) {
  const auto content = std::make_shared<const engine::Content>(
      SampleContent(), std::map<std::string, std::string>{{kFuzzed, std::string(text, size)}});
  const engine::Run run({.content = content});
  try {
    engine::Scene scene("fuzzed");
    engine::BuildObjects(scene, engine::ExpandScene(*content, kFuzzed));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
