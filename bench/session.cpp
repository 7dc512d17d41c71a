/*
 * Starts, drives and ends one run of the game, and supplies the clocks and percentiles for the
 * measures taken on it. A Session is built in layers: a temporary data folder, a host that uses
 * it, a run on that host, and then the edition's launch. ChangeTo notes the scene that is wanted,
 * Step moves the game on by one frame, and HasArrived compares the game's state with that note.
 * The sample content and the failure flag are shared by the whole process.
 */
#include "session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/launch/game_manager_mobile.h"
#include "desktop/progress/game_manager.h"
#include "engine/edition.h"
#include "engine/host/headless/headless_host.h"
#include "engine/host/sdl/sdl_host.h"
#include "engine/scene/scenes.h"

namespace bench {

using namespace engine;
namespace fs = std::filesystem;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double CpuSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // The nearest rank, counted from 1: for nine values a share of 0.5 gives 4.5, rounded up to the
  // fifth. The clamp lifts a share of 0 to the first value.
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

namespace {

bool anyFailed = false;

}  // namespace

void Fail(benchmark::State& state, const std::string& why) {
  anyFailed = true;
  state.SkipWithError(why.c_str());
}

bool AnyFailed() { return anyFailed; }

DataFolder::DataFolder() {
  std::string pattern = (fs::temp_directory_path() / "larkhollow-bench-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so it needs a string of its own to write into.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder");
  path = pattern;
}

DataFolder::~DataFolder() {
  // A folder that cannot be removed is left behind, as a destructor must not throw.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

std::shared_ptr<const Content> SampleContent() {
  static const auto content = std::make_shared<const Content>(Content::FindFolder());
  return content;
}

std::string EditionOf(const std::string& scene) {
  const std::optional<std::string> path = SampleContent()->ScenePath(scene);
  return path && path->starts_with("scenes/desktop/") ? "desktop" : "mobile";
}

namespace {

std::unique_ptr<Host> MakeHost(Session::Where where, const fs::path& data) {
  constexpr std::string_view kName = "Larkhollow";
  if (where == Session::Where::headless) {
    auto host = std::make_unique<HeadlessHost>(data);
    host->applicationName = kName;
    return host;
  }
  return MakeSdlHost({.title = std::string(kName), .dataFolder = data, .paced = where == Session::Where::pacedWindow});
}

}  // namespace

Session::Session(const std::string& editionName, const std::string& scene, Where where)
    : host(MakeHost(where, data.Path())) {
  const auto content = SampleContent();
  const Edition edition = Edition::Named(*content, editionName);
  wanted = scene.empty() ? edition.firstScene : scene;
  run.emplace(Run::Options{content, 1, where == Where::headless, RootsOf(*host), host.get(), edition.handheld});
  edition.Launch(scene);
}

// The run holds a pointer to the host, so it ends while the host and the data folder still exist.
Session::~Session() { run.reset(); }

void Session::Step() { run->Step(host->AwaitFrame()); }

void Session::WaitUntilPlayable() {
  constexpr int kMostFrames = 6000;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    if (HasArrived()) return;
    Step();
  }
  throw std::runtime_error(fmt::format("\"{}\" did not load", wanted));
}

void Session::ChangeTo(const std::string& scene) {
  wanted = scene;
  // Whichever manager exists takes the change; without either, the engine loads the scene
  // directly.
  if (const auto mobile = game::GameManagerMobile::Instance()) return mobile->LoadScene(scene, true, true);
  if (const auto desktop = game::GameManager::Instance()) return desktop->LoadScene(scene, "");
  Scenes::LoadAsync(scene);
}

bool Session::HasArrived() const {
  // The scene being loaded is not enough: it must also be the active one, with no load, shortcut
  // or manager's transition still under way.
  return Scenes::Find(wanted) && Scenes::ActiveName() == wanted && !Scenes::IsBusy() && !Edition::IsTakingShortcut() &&
         !game::GameManagerMobile::IsLoadingScene();
}

}  // namespace bench
