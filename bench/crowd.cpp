// The crowd: small sprites over a full picture, each moved every frame by its own component, 2,000 to 32,000 of them.
// Each benchmark of the engine has a bare twin that does the same work in a plain loop.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/essentials.h"
#include "engine/host/sdl/sdl_host.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/run.h"
#include "session.h"

namespace engine {
namespace {

constexpr int kSide = 32, kWidth = 1280, kHeight = 720;
// Both twins are stepped with this fixed time, however long a frame really takes, so the bare
// crowd moves the same distance per iteration on a slow machine as on a fast one.
constexpr float kFrame = 1.f / 60;

/// In pixels.
struct Motion {
  // The start follows from the index alone, so a twin of the same size gets the same motions and a
  // repeated run does too. Number 100 starts at x = 3700 % 1280 = 1140 and y = 9100 % 720 = 460,
  // moving 20 right and 20 down a second.
  static Motion Number(int i) { return {Vec2(i * 37 % kWidth, i * 91 % kHeight), Vec2(20 + i % 50, 10 + i % 30)}; }

  // Velocities are positive, so the right and bottom edges are the two that need wrapping.
  // Subtracting the size, rather than setting 0, keeps the overshoot: 1280.5 becomes 0.5. One
  // subtraction is enough while a step is shorter than the picture, and at under 70 pixels a
  // second a sixtieth moves little more than one.
  void Advance(float seconds) {
    position += velocity * seconds;
    if (position.x > kWidth) position.x -= kWidth;
    if (position.y > kHeight) position.y -= kHeight;
  }

  Vec2 position, velocity;
};

Bitmap Backdrop() { return {kWidth, kHeight, {90, 140, 80, 255}}; }
// With an alpha of 200 out of 255 the figure lets what lies beneath it show through, so drawing
// the crowd includes the cost of blending.
Bitmap Figure() { return {kSide, kSide, {240, 180, 60, 200}}; }

class Drifter : public Component {
 public:
  Motion motion;

 private:
  void OnUpdate() override {
    motion.Advance(Time::Delta());
    // Motion counts pixels from the top left with y downwards; the object is placed from the
    // centre with y upwards, at 100 pixels to the unit. The top right corner (1280, 0) becomes
    // (6.4, 3.6).
    Owner().SetLocalPosition({(motion.position.x - kWidth / 2.f) / 100, (kHeight / 2.f - motion.position.y) / 100, 0});
  }
};

/// The crowd's size, the benchmark's argument.
int CountOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// The callers construct their Run before they call this, and the objects' components start in the
// first step after it.
void AddCrowd(int count) {
  const auto spriteOf = [](Bitmap bitmap) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(bitmap)));
  };
  Object::Create("Camera")->Add<Camera>();
  Object::Create("Backdrop")->Add<SpriteRenderer>()->sprite = spriteOf(Backdrop());
  // One sprite, and so one texture, is shared by all figures, as the bare twin draws its whole
  // crowd from a single texture. A sprite made inside the loop would add a bitmap and a texture
  // per figure to what is measured.
  const std::shared_ptr<Sprite> figure = spriteOf(Figure());
  for (int i = 0; i < count; ++i) {
    const Ref<Object> object = Object::Create("Figure");
    object->Add<SpriteRenderer>()->sprite = figure;
    object->Add<Drifter>()->motion = Motion::Number(i);
  }
}

class BareCrowd {
 public:
  // Step writes through a bare pointer without growing the vector, so there must be exactly four
  // vertices for each motion.
  explicit BareCrowd(int count) : vertices(4 * static_cast<size_t>(count)) {
    for (int i = 0; i < count; ++i) {
      motions.push_back(Motion::Number(i));
      // Two triangles make a figure's square out of its four vertices. Figure 3 owns vertices 12
      // to 15 and gets the indices 12, 13, 14, 12, 14, 15. The numbers follow the order in which
      // Step writes the corners, so the two must change together.
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * i + corner);
    }
  }

  void Step() {
    SDL_Vertex* vertex = vertices.data();
    for (Motion& motion : motions) {
      motion.Advance(kFrame);
      // The pair serves as texture coordinate and as corner: 0 lies 16 pixels before the centre
      // and 1 lies 16 pixels after it. The corners run round the square, as the indices expect.
      for (const SDL_FPoint uv : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        *vertex++ = {{motion.position.x + (uv.x - 0.5f) * kSide, motion.position.y + (uv.y - 0.5f) * kSide},
                     {255, 255, 255, 255},
                     uv};
      }
    }
  }

  std::vector<Motion> motions;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

void Logic(benchmark::State& state) {
  Run run({.content = std::make_shared<Content>("")});
  AddCrowd(CountOf(state));
  for ([[maybe_unused]] auto frame : state) {
    run.Step(kFrame);
    // The frame is composed but not drawn. Handing its quads to the benchmark library keeps the
    // compiler from dropping work whose result nobody reads.
    benchmark::DoNotOptimize(ComposeFrame().quads.data());
  }
}

void LogicBare(benchmark::State& state) {
  BareCrowd crowd(CountOf(state));
  for ([[maybe_unused]] auto frame : state) {
    crowd.Step();
    benchmark::DoNotOptimize(crowd.vertices.data());
    // Makes the vertices count as read after each frame. Without it the compiler could skip writes
    // that the next frame overwrites.
    benchmark::ClobberMemory();
  }
}

// The try covers the whole body, so a host that cannot be made marks this benchmark as failed and
// lets the others go on.
void InWindow(benchmark::State& state) try {
  // The run keeps a pointer to the host, so the host is declared first and destroyed last. Without
  // pacing, frames follow one another as fast as they can be drawn.
  const std::unique_ptr<Host> host = MakeSdlHost({.title = "Crowd", .paced = false});
  Run run({.content = std::make_shared<Content>(""), .host = host.get()});
  AddCrowd(CountOf(state));
  // The first frame, in which the components start, is drawn before the timed loop and stays out
  // of the figures.
  run.Step(kFrame);
  for ([[maybe_unused]] auto frame : state) run.Step(kFrame);
} catch (const std::runtime_error& error) {
  bench::Fail(state, error.what());
}

/// What the engine allocates for each sprite, in blocks of the same sizes: an object and its two components.
class BareBlocks {
 public:
  explicit BareBlocks(int count) {
    blocks.reserve(3 * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      // Three separate allocations per figure: 2,000 figures make 6,000 blocks. The list itself is
      // reserved beforehand, so its growth adds no copying.
      for (const size_t size : {sizeof(Object), sizeof(SpriteRenderer), sizeof(Drifter)}) {
        blocks.push_back(std::make_unique<std::byte[]>(size));
      }
    }
  }

  std::vector<std::unique_ptr<std::byte[]>> blocks;
};

/// Making the crowd up to its first frame, in which its components start. Each take begins in a new run.
void Build(benchmark::State& state) {
  for ([[maybe_unused]] auto take : state) {
    state.PauseTiming();
    // Held in an optional so that the run can be ended by hand below, while the timer stands
    // still.
    std::optional<Run> run(std::in_place, Run::Options{.content = std::make_shared<Content>("")});
    state.ResumeTiming();
    AddCrowd(CountOf(state));
    run->Step(kFrame);
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
}

void BuildBare(benchmark::State& state) {
  for ([[maybe_unused]] auto take : state) {
    BareBlocks blocks(CountOf(state));
    benchmark::DoNotOptimize(blocks.blocks.data());
    state.PauseTiming();
    // Assigning an empty set frees the old blocks here, outside the timed part. Left to the
    // destructor at the end of the iteration, freeing them would count as building.
    blocks = BareBlocks(0);
    state.ResumeTiming();
  }
}

/// Ending a run that holds the crowd after its first frame, as quitting does: its scene is closed and all is freed.
void TakeDown(benchmark::State& state) {
  for ([[maybe_unused]] auto take : state) {
    state.PauseTiming();
    std::optional<Run> run(std::in_place, Run::Options{.content = std::make_shared<Content>("")});
    AddCrowd(CountOf(state));
    run->Step(kFrame);
    state.ResumeTiming();
    // Ending the run is all that is timed; making it, filling it and its first frame happen while
    // the timer is paused.
    run.reset();
  }
}

void TakeDownBare(benchmark::State& state) {
  for ([[maybe_unused]] auto take : state) {
    state.PauseTiming();
    std::optional<BareBlocks> blocks(std::in_place, CountOf(state));
    state.ResumeTiming();
    blocks.reset();
  }
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  // SDL wants the length of a row in bytes, not in pixels, hence the width times the size of a
  // pixel.
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void InWindowBare(benchmark::State& state) {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return bench::Fail(state, SDL_GetError());
  // The game's host refuses these drivers, which show nothing; a twin that drew with one would not be its twin.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy" ||
      SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &window, &renderer) != 0) {
    // The message is copied before the video subsystem is shut down, since later SDL calls may
    // replace it.
    const std::string why = driver == "offscreen" || driver == "dummy" ? "there is no display" : SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return bench::Fail(state, why);
  }
  SDL_Texture *backdrop = Upload(renderer, Backdrop()), *figure = Upload(renderer, Figure());
  BareCrowd crowd(CountOf(state));
  const auto step = [&] {
    SDL_PumpEvents();
    crowd.Step();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    // The whole crowd goes to SDL in one call, with one texture and the indices that BareCrowd
    // prepared once.
    SDL_RenderGeometry(renderer, figure, crowd.vertices.data(), Count(crowd.vertices), crowd.indices.data(),
                       Count(crowd.indices));
    SDL_RenderPresent(renderer);
  };
  // One frame before the timed loop, as in InWindow, so that first-use costs are left out on both
  // sides.
  step();
  for ([[maybe_unused]] auto frame : state) step();
  // Destroying the renderer also frees the two textures made with it, so they are not destroyed
  // one by one.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// 2,000 sprites, then four and sixteen times as many: a cost that grows faster than the work shows here.
void Sizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(2000)->Arg(8000)->Arg(32000); }

// These lines register the benchmarks while the program's statics are set up, before main runs,
// which is why main does not name them. A twin carries its partner's name with Bare added and
// shares its unit, so that their figures can be compared directly.
BENCHMARK(Logic)->Name("Crowd/Logic")->Unit(benchmark::kMicrosecond)->Apply(Sizes);
BENCHMARK(LogicBare)->Name("Crowd/LogicBare")->Unit(benchmark::kMicrosecond)->Apply(Sizes);
BENCHMARK(InWindow)->Name("Crowd/Window")->Unit(benchmark::kMillisecond)->Apply(Sizes);
BENCHMARK(InWindowBare)->Name("Crowd/WindowBare")->Unit(benchmark::kMillisecond)->Apply(Sizes);
BENCHMARK(Build)->Name("Crowd/Build")->Unit(benchmark::kMicrosecond)->Apply(Sizes);
BENCHMARK(BuildBare)->Name("Crowd/BuildBare")->Unit(benchmark::kMicrosecond)->Apply(Sizes);
BENCHMARK(TakeDown)->Name("Crowd/TakeDown")->Unit(benchmark::kMicrosecond)->Apply(Sizes);
BENCHMARK(TakeDownBare)->Name("Crowd/TakeDownBare")->Unit(benchmark::kMicrosecond)->Apply(Sizes);

}  // namespace
}  // namespace engine
