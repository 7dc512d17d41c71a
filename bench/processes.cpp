// What is measured in a process of its own: the time to the first picture, peak memory, and the idle game's sleep.
// The benchmark runs itself as the child, so that each measure starts from a fresh program.
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <span>
#include <thread>

#include <fmt/ranges.h>

#include "engine/render/frame.h"
#include "scenes.h"
#include "session.h"

namespace bench {
namespace {

using namespace engine;

// An odd number makes the median the time of one real take: the fifth of nine once they are
// sorted.
constexpr int kRepeats = 9;
constexpr int kWidth = 1280, kHeight = 720;

// Parent and child subtract each other's readings. That works because on Linux the steady clock
// counts nanoseconds from one origin for all processes.
int64_t MonotonicNow() { return Clock::now().time_since_epoch().count(); }

/// In megabytes.
double PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports the peak in kilobytes: 204,800 becomes 200 MB.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double CurrentMemory() {
  long pages = 0, resident = 0;
  // The first two fields are the program's total and resident sizes, both in pages. With pages of
  // 4,096 bytes, 51,200 resident pages are 200 MB. Unlike the peak, this figure can fall again, so
  // it can show whether memory is given back.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// A batch without a texture does not count, so a frame of plain colour is not taken for the first
// picture.
bool HasPicture(const Drawing& drawing) {
  return std::ranges::any_of(drawing.batches, [](const Drawing::Batch& batch) { return batch.texture != nullptr; });
}

// The children. Each prints its figures on one line.

int ShowFirstPicture(const std::string& edition) {
  // The empty scene name makes the edition begin at its own first scene, as a plain launch does.
  Session session(edition, "", Session::Where::pacedWindow);
  // The limit keeps a game that shows nothing from holding up the parent. The exit code then makes
  // RunChild throw.
  for (int frame = 0; frame < 600; ++frame) {
    session.Step();
    if (HasPicture(ComposeFrame())) {
      // The child prints the moment itself, not a duration: it cannot know when the parent
      // launched it.
      fmt::print("{}\n", MonotonicNow());
      return EXIT_SUCCESS;
    }
  }
  return EXIT_FAILURE;
}

/// A window as the game opens one, cleared and shown at the same pace.
int ShowBareWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return EXIT_FAILURE;
  const Clock::time_point start = Clock::now();
  for (int frame = 0; frame < 180; ++frame) {
    SDL_PumpEvents();
    SDL_SetRenderDrawColor(renderer, 90, 140, 80, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Each wake-up is reckoned from the start, not from the previous frame, so small delays do not
    // add up: frame 60 is due after 1.00002 seconds. If that moment has passed, the call returns
    // at once.
    std::this_thread::sleep_until(start + frame * std::chrono::microseconds(16667));
  }
  fmt::print("{:.1f}\n", PeakMemory());
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return EXIT_SUCCESS;
}

int ChangeScenes(const std::string& edition, int changes) {
  const std::vector<std::string>& round = Round(edition);
  // The session starts in the last scene of the round, so the first change, to index 1, goes to
  // another scene. In a round of six, change 6 wraps to index 0.
  Session session(round.back(), Session::Where::window);
  session.WaitUntilPlayable();
  constexpr int kWarm = 10;
  constexpr int kSampleEvery = 50;
  double warm = 0;
  std::vector<double> samples;
  for (int change = 1; change <= changes; ++change) {
    session.ChangeTo(round[change % round.size()]);
    session.WaitUntilPlayable();
    // By the tenth change each of the six scenes has been loaded at least once, so later growth is
    // not just first loading. With fewer than ten changes this figure stays 0.
    if (change == kWarm) warm = CurrentMemory();
    if (change % kSampleEvery == 0) samples.push_back(CurrentMemory());
  }
  // The trend after every 50 changes follows the three figures.
  fmt::print("{:.1f} {:.1f} {:.1f} {:.1f}\n", PeakMemory(), warm, CurrentMemory(), fmt::join(samples, " "));
  return EXIT_SUCCESS;
}

/// A scene of each edition to sit in.
const std::map<std::string, std::string> kIdleScenes{{"mobile", "01_02_frontParlour"}, {"desktop", "lane_porch"}};

int StayIdle(const std::string& edition, double seconds) {
  Session session(kIdleScenes.at(edition), Session::Where::pacedWindow);
  session.WaitUntilPlayable();
  // Two seconds' worth of frames at 60 a second pass first, so that work left over from loading
  // does not count as idling.
  for (int frame = 0; frame < 120; ++frame) session.Step();
  // Processor time is read for the game's thread and for the whole process; the difference between
  // them is the work of other threads. Half a second used over five seconds of wall time gives
  // 0.1, which the parent prints as 10%.
  const double thread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID), process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const Clock::time_point start = Clock::now();
  int frames = 0;
  for (; MillisecondsSince(start) < seconds * 1000; ++frames) session.Step();
  // Measured again after the loop, because the last frame usually runs past the requested time.
  // The shares are divided by what really passed.
  const double wall = MillisecondsSince(start) / 1000;
  fmt::print("{:.3f} {:.3f} {:.1f}\n", (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread) / wall,
             (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process) / wall, frames / wall);
  return EXIT_SUCCESS;
}

// The parent.

std::string Self() {
  std::array<char, 4096> path{};
  // readlink does not end the path with a zero, so the returned length decides where the string
  // stops.
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) throw std::runtime_error("cannot find the benchmark's own program");
  return {path.data(), static_cast<size_t>(length)};
}

/// Runs the benchmark again with `arguments` and returns what it printed.
std::string RunChild(const std::string& arguments) {
  // The path is quoted for the shell in case it contains spaces. Error output is discarded and
  // standard output carries the figures, which Numbers then reads.
  const std::string command = fmt::format("'{}' {} 2>/dev/null", Self(), arguments);
  FILE* child = popen(command.c_str(), "r");
  if (!child) throw std::runtime_error("cannot start " + command);
  std::string said;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), child)) said += buffer.data();
  // pclose gives the child's exit status, so a child that returned EXIT_FAILURE ends the measure
  // here instead of passing on partial figures.
  if (pclose(child) != 0) throw std::runtime_error(fmt::format("{} failed", arguments));
  return said;
}

// Reading stops at the first thing that is not a number. Text without numbers gives an empty list,
// and the callers' at(0) then throws rather than reporting a false zero.
std::vector<double> Numbers(const std::string& text) {
  std::vector<double> numbers;
  std::istringstream in(text);
  for (double number = 0; in >> number;) numbers.push_back(number);
  return numbers;
}

int MeasureFirstPicture() {
  for (const char* edition : {"mobile", "desktop"}) {
    std::vector<double> times;
    for (int take = 0; take < kRepeats; ++take) {
      // Taken before the child is launched, so the time includes the shell, loading the program
      // and opening its window. Dividing by 1e6 turns nanoseconds into milliseconds.
      const int64_t start = MonotonicNow();
      const double shown = Numbers(RunChild(fmt::format("--child-first-picture {}", edition))).at(0);
      times.push_back((shown - static_cast<double>(start)) / 1e6);
    }
    fmt::print("first picture, {}: median {:.0f} ms, slowest {:.0f} ms of {}\n", edition, Percentile(times, 0.5),
               Percentile(times, 1), kRepeats);
  }
  return EXIT_SUCCESS;
}

int MeasureMemory(int changes) {
  std::vector<double> bare;
  for (int take = 0; take < 3; ++take) bare.push_back(Numbers(RunChild("--child-bare-window")).at(0));
  const double window = Percentile(bare, 0.5);
  fmt::print("bare window: peak {:.1f} MB\n", window);
  for (const char* edition : {"mobile", "desktop"}) {
    // The order is that in which ChangeScenes prints: peak, after 10 changes, at the end, then the
    // samples from index 3 on. With fewer than 50 changes there are no samples and the list is
    // empty.
    const std::vector<double> game = Numbers(RunChild(fmt::format("--child-changes {} {}", edition, changes)));
    fmt::print(
        "{}, {} scene changes: peak {:.1f} MB ({:.2f} times the bare window), {:.1f} MB after 10, {:.1f} MB after "
        "{}; after every 50: {:.1f}\n",
        edition, changes, game.at(0), game.at(0) / window, game.at(1), game.at(2), changes,
        fmt::join(std::span(game).subspan(3), " "));
  }
  return EXIT_SUCCESS;
}

int MeasureIdle(double seconds) {
  for (const char* edition : {"mobile", "desktop"}) {
    const std::vector<double> idle = Numbers(RunChild(fmt::format("--child-idle {} {}", edition, seconds)));
    fmt::print(
        "idle, {}: the game's thread busy {:.1f}% of the time, the whole program {:.0f}% of a core, {:.1f} "
        "frames a second\n",
        edition, 100 * idle.at(0), 100 * idle.at(1), idle.at(2));
  }
  return EXIT_SUCCESS;
}

}  // namespace

// The plain modes are the parent's, and the --child ones are those that RunChild passes to this
// same program. No match gives nullopt, upon which main goes on to the timed benchmarks. A number
// that cannot be parsed throws, and main reports it.
std::optional<int> RunProcessMode(std::span<char*> arguments) {
  const auto argument = [&](size_t i) { return i < arguments.size() ? std::string(arguments[i]) : std::string(); };
  const std::string mode = argument(1);
  if (mode == "--first-picture") return MeasureFirstPicture();
  if (mode == "--memory") return MeasureMemory(arguments.size() > 2 ? std::stoi(argument(2)) : 200);
  if (mode == "--idle") return MeasureIdle(arguments.size() > 2 ? std::stod(argument(2)) : 5);
  if (mode == "--child-first-picture") return ShowFirstPicture(argument(2));
  if (mode == "--child-bare-window") return ShowBareWindow();
  if (mode == "--child-changes") return ChangeScenes(argument(2), std::stoi(argument(3)));
  if (mode == "--child-idle") return StayIdle(argument(2), std::stod(argument(3)));
  return std::nullopt;
}

}  // namespace bench
