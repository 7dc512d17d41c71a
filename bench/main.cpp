// The benchmark. Without options it runs the timed benchmarks; these options measure in fresh processes instead:
//   --first-picture     from launching the program to its first picture, for each edition
//   --memory [CHANGES]  peak memory beside a bare window, and over many scene changes (200)
//   --idle [SECONDS]    how much an idle game works between its frames (5)
//   --survey            every sample scene's frame times, the busiest first
// A benchmark that cannot run, such as one that finds no display, makes the whole run fail.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "scenes.h"
#include "session.h"

int main(int argc, char** argv) {
  const std::span<char*> arguments(argv, static_cast<size_t>(argc));
  try {
    if (argc > 1 && std::string_view(argv[1]) == "--survey") return bench::Survey();
    if (const std::optional<int> result = bench::RunProcessMode(arguments)) return *result;
  } catch (const std::exception& error) {
    fmt::print(stderr, "larkhollow-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
  bench::RegisterSceneBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  // An X server starts afresh when its last client leaves, and a window that opens meanwhile finds no display. Held
  // from the first benchmark to the last, the display stays up while each take closes its window and the next opens
  // one. Without a display this finds none, and the window's benchmarks fail as they would have.
  const bool holdsDisplay = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  benchmark::RunSpecifiedBenchmarks();
  if (holdsDisplay) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  benchmark::Shutdown();
  return bench::AnyFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
