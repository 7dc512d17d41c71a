// One run of the real game for the benchmark, as the program itself starts it: an edition, a first scene, a host.
#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/host/host.h"
#include "engine/run.h"

namespace bench {

using Clock = std::chrono::steady_clock;

/// Milliseconds since `start`.
double MillisecondsSince(Clock::time_point start);

/// Seconds of processor time on `clock`, e.g. `CLOCK_THREAD_CPUTIME_ID` for the calling thread alone. Unlike the clock
/// on the wall, it leaves out the time that other programs on a busy machine take from the game.
double CpuSeconds(clockid_t clock);

/// The value that `share` of the sorted values do not pass, e.g. 0.99 for the 99th percentile. 0 for no values.
double Percentile(std::vector<double> values, double share);

/// Ends a benchmark that cannot run. The whole run then fails, rather than report what was not measured.
void Fail(benchmark::State& state, const std::string& why);
/// Whether any benchmark has failed so far.
bool AnyFailed();

/// A data folder of its own, removed with it.
class DataFolder {
 public:
  DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

/// The sample content, read once.
std::shared_ptr<const engine::Content> SampleContent();
/// The edition that plays a scene: the desktop's own, or the mobile edition for the shared ones.
std::string EditionOf(const std::string& scene);

class Session {
 public:
  enum class Where { headless, window, pacedWindow };

  /// Headless, loads take a fixed number of frames and the run repeats exactly. In a window that is not paced, frames
  /// follow each other as fast as they can be drawn. Without a scene, the edition starts at its first scene.
  Session(const std::string& edition, const std::string& scene, Where where);
  Session(const std::string& scene, Where where) : Session(EditionOf(scene), scene, where) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  /// Steps until the scene is loaded and the edition has finished preparing it.
  void WaitUntilPlayable();
  /// One frame as the program runs it, with the host's own pace.
  void Step();
  /// Changes to `scene` the way the game itself does, through the edition's manager.
  void ChangeTo(const std::string& scene);
  /// Whether the change asked for last has been carried out.
  bool HasArrived() const;

 private:
  DataFolder data;
  std::unique_ptr<engine::Host> host;
  std::optional<engine::Run> run;
  std::string wanted;
};

}  // namespace bench
