// The sample scenes: how long a frame's work takes before it is rasterised, and the longest frame of a scene change.
#include <benchmark/benchmark.h>

#include "engine/render/frame.h"
#include "engine/scene/scenes.h"
#include "scenes.h"
#include "session.h"

namespace bench {
namespace {

using namespace engine;

/// The busiest scenes of the sample, by a survey of all of them (`--survey`).
constexpr std::array kBusiest{"widgets",     "lists",          "seed_trays",         "extras_showcase",
                              "MG_03_sacks", "MG_01_oddments", "01_window_ZZ_chest", "MG_02_wheel",
                              "02_lane",     "kitchen_HO"};
/// A round of scene changes for each edition, through the manager that the edition changes scenes with.
const std::map<std::string, std::vector<std::string>> kRounds{
    {"mobile", {"kitchen_HO", "02-mob", "01_02_frontParlour", "pizza_order", "attic_HO", "berry_chains"}},
    {"desktop", {"lane_porch", "01_04_orchard", "study", "keepsake_room", "memory_MG", "lane_meadow"}}};
/// A scene's first frames set it up; the frames that it is played with come after.
constexpr int kSettlingFrames = 60;

/// A whole frame except rasterising, which the headless host leaves out unless asked for a picture.
double TimedFrame(Session& session) {
  const Clock::time_point start = Clock::now();
  session.Step();
  benchmark::DoNotOptimize(ComposeFrame().quads.data());
  return MillisecondsSince(start);
}

void Report(benchmark::State& state, const std::vector<double>& frames) {
  state.counters["p50_ms"] = Percentile(frames, 0.5);
  state.counters["p99_ms"] = Percentile(frames, 0.99);
  state.counters["max_ms"] = Percentile(frames, 1);
}

/// Until the scene has been set up and is being played.
void Settle(Session& session) {
  session.WaitUntilPlayable();
  for (int frame = 0; frame < kSettlingFrames; ++frame) session.Step();
}

void SceneFrames(benchmark::State& state, const std::string& scene) {
  Session session(scene, Session::Where::headless);
  Settle(session);
  std::vector<double> frames;
  for ([[maybe_unused]] auto frame : state) frames.push_back(TimedFrame(session));
  Report(state, frames);
}

/// Each iteration is one change, from the request until the new scene is set up and has been shown for a while.
void SceneChanges(benchmark::State& state, const std::string& edition) try {
  const std::vector<std::string>& round = Round(edition);
  Session session(round.back(), Session::Where::window);
  session.WaitUntilPlayable();
  std::vector<double> frames;
  double busiest = 0;
  size_t next = 0;
  for ([[maybe_unused]] auto change : state) {
    session.ChangeTo(round[next++ % round.size()]);
    int shownFor = 0;
    while (shownFor < kSettlingFrames) {
      const Clock::time_point start = Clock::now();
      const double used = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
      session.Step();
      frames.push_back(MillisecondsSince(start));
      busiest = std::max(busiest, (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - used) * 1e3);
      if (session.HasArrived()) ++shownFor;
    }
  }
  Report(state, frames);
  // The game's own thread, without the rasteriser's threads or the time that other programs took.
  state.counters["cpu_max_ms"] = busiest;
} catch (const std::runtime_error& error) {
  Fail(state, error.what());
}

}  // namespace

const std::vector<std::string>& Round(const std::string& edition) { return kRounds.at(edition); }

void RegisterSceneBenchmarks() {
  for (const char* scene : kBusiest) {
    benchmark::RegisterBenchmark(fmt::format("Scene/{}", scene).c_str(), SceneFrames, scene)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(1);
  }
  for (const auto& [edition, round] : kRounds) {
    benchmark::RegisterBenchmark(fmt::format("Change/{}", edition).c_str(), SceneChanges, edition)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2 * static_cast<int64_t>(round.size()));
  }
}

int Survey() {
  struct Busy {
    double p99, p50;
    std::string scene;
  };
  std::vector<Busy> all;
  for (const std::string& scene : SampleContent()->SceneNames()) {
    try {
      Session session(scene, Session::Where::headless);
      Settle(session);
      std::vector<double> frames;
      for (int frame = 0; frame < 300; ++frame) frames.push_back(TimedFrame(session));
      all.push_back({Percentile(frames, 0.99), Percentile(frames, 0.5), scene});
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", scene, error.what());
    }
  }
  std::ranges::sort(all, std::greater(), &Busy::p99);
  fmt::print("{:>8} {:>8}  scene\n", "p99 ms", "p50 ms");
  for (const Busy& busy : all) fmt::print("{:8.3f} {:8.3f}  {}\n", busy.p99, busy.p50, busy.scene);
  return EXIT_SUCCESS;
}

}  // namespace bench
