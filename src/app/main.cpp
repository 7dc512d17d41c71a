/*
 * Turns the command line into one of three jobs: listing the scenes, checking the content, or
 * playing. The options are parsed first and the content is opened next, since all three jobs read
 * it. Playing picks an edition, makes a host and steps a run until it ends. Errors thrown on the
 * way reach main, which prints them and returns a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <random>

#include "engine/content/check.h"
#include "engine/edition.h"
#include "engine/host/headless/headless_host.h"
#include "engine/host/sdl/sdl_host.h"
#include "engine/render/frame.h"
#include "engine/run.h"
#include "engine/scene/fault.h"

namespace {

using namespace engine;  // NOLINT(google-build-using-namespace)
namespace fs = std::filesystem;

struct Options {
  /// Empty when none is named.
  std::string edition;
  std::string scene;
  fs::path content, data, screenshot;
  // Drawn afresh at each launch, so games differ unless --seed replaces it.
  uint64_t seed = std::random_device()();
  // Play counts frames up from 0 and stops when the count equals this, so -1 sets no limit.
  int64_t frames = -1;
  bool headless = false, listScenes = false, checkContent = false;
};

// The parser keeps references to the fields of `options` and fills them in while parsing, so the
// struct must outlive it. What the user leaves out keeps its default.
void Declare(CLI::App& line, Options& options) {
  line.add_option("--edition", options.edition, "Which edition to play: that of the scene, or else mobile")
      ->check(CLI::IsMember({"mobile", "desktop"}));
  line.add_option("--scene", options.scene, "Go straight to this scene")->type_name("NAME");
  line.add_flag("--list-scenes", options.listScenes, "Print the names of all scenes");
  line.add_option("--content", options.content, "The content folder")->type_name("DIR");
  line.add_option("--data", options.data, "Where saved games are kept (default: your data folder)")->type_name("DIR");
  line.add_option("--seed", options.seed, "Seed the random numbers")->type_name("N");
  line.add_flag("--headless", options.headless, "Run without a window or sound, as fast as possible");
  line.add_option("--frames", options.frames, "Quit after this many frames")
      ->check(CLI::Range(1, INT_MAX).description(""))
      ->type_name("N");
  line.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file")->type_name("FILE");
  line.add_flag("--check-content", options.checkContent, "Load every content file and report every mistake");
}

int ListScenes(const Content& content) {
  for (const std::string& name : content.SceneNames()) fmt::print("{}\n", name);
  return EXIT_SUCCESS;
}

int ReportMistakes(const std::shared_ptr<const Content>& content) {
  // The run is not stepped; it exists so that the content is in place while CheckContent works,
  // and must stay until that returns.
  const Run run({.content = content});
  const std::vector<std::string> mistakes = CheckContent();
  // Mistakes go to standard error and the summary to standard output, so the two can be separated.
  // A single mistake makes the exit code a failure.
  for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
  fmt::print("{} scenes, {} mistakes\n", content->SceneNames().size(), mistakes.size());
  return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// The program's name, as its window and the player's exports show it.
constexpr std::string_view kName = "Larkhollow";

std::unique_ptr<Host> MakeHost(const Options& options) {
  const fs::path data = options.data.empty() ? UserDataFolder("larkhollow") : fs::absolute(options.data);
  if (options.headless) {
    auto host = std::make_unique<HeadlessHost>(data);
    host->applicationName = kName;
    return host;
  }
  return MakeSdlHost({.title = std::string(kName), .dataFolder = data});
}

void SaveScreenshot(Window& window, const fs::path& file) {
  std::ofstream out(file, std::ios::binary);
  // Flushing forces the bytes out before the stream is tested. Otherwise a full disk might show up
  // only when the file closes, after the check.
  out << EncodePng(window.Capture(ComposeFrame())) << std::flush;
  if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

/// A scene is played in its own edition: in another one it would lack what that edition prepares for it.
std::string ChooseEdition(const Options& options, const Content& content) {
  // Without a scene that the content knows, no owner can be looked up, so the named edition is
  // taken, or else mobile. An unknown scene name is not reported here.
  if (options.scene.empty() || !content.ScenePath(options.scene)) {
    return options.edition.empty() ? "mobile" : options.edition;
  }
  const std::string owner = Edition::Owning(content, options.scene);
  if (options.edition.empty() || options.edition == owner) return owner;
  throw std::runtime_error(fmt::format("the scene \"{}\" belongs to the {} edition: play it with --edition {}",
                                       options.scene, owner, owner));
}

int Play(const Options& options, const std::shared_ptr<const Content>& content) {
  const Edition edition = Edition::Named(*content, ChooseEdition(options, *content));
  // Declared outside the block below, so the host outlives the run that points to it.
  const std::unique_ptr<Host> host = MakeHost(options);
  {
    Run run({content, options.seed, options.headless, RootsOf(*host), host.get(), edition.handheld});
    edition.Launch(options.scene);
    // With a limit of 3, frames 0, 1 and 2 are stepped. The game's own wish to quit can end the
    // loop sooner.
    for (int64_t frame = 0; frame != options.frames && !run.WantsToQuit(); ++frame) run.Step(host->AwaitFrame());
    // Composed from the state after the last step, so it has to happen before the block ends the
    // run.
    if (!options.screenshot.empty()) SaveScreenshot(host->GetWindow(), options.screenshot);
  }
  // Checked after the run has ended and the screenshot is saved, so a faulty headless run still
  // leaves its picture but exits with a failure. In a window, faults do not change the exit code.
  if (options.headless && FaultCount() > 0) throw std::runtime_error(fmt::format("{} faults occurred", FaultCount()));
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App line("Larkhollow, a point-and-click adventure.", "larkhollow");
  Declare(line, options);
  // This macro returns from main by itself when the arguments are wrong or help is asked for.
  CLI11_PARSE(line, argc, argv);
  try {
    const auto content =
        std::make_shared<const Content>(options.content.empty() ? Content::FindFolder() : options.content);
    if (options.listScenes) return ListScenes(*content);
    return options.checkContent ? ReportMistakes(content) : Play(options, content);
  } catch (const std::exception& error) {
    fmt::print(stderr, "larkhollow: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
