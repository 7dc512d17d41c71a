// The crowd: 2,000 small sprites over a full picture, each moved every frame by its own component. Each benchmark of
// the engine has a bare twin that does the same work in a plain loop.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/essentials.h"
#include "engine/host/sdl/sdl_host.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/run.h"

namespace engine {
namespace {

constexpr int kCount = 2000, kSide = 32, kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.f / 60;

/// In pixels.
struct Motion {
  static Motion Number(int i) { return {Vec2(i * 37 % kWidth, i * 91 % kHeight), Vec2(20 + i % 50, 10 + i % 30)}; }

  void Advance(float seconds) {
    position += velocity * seconds;
    if (position.x > kWidth) position.x -= kWidth;
    if (position.y > kHeight) position.y -= kHeight;
  }

  Vec2 position, velocity;
};

Bitmap Backdrop() { return {kWidth, kHeight, {90, 140, 80, 255}}; }
Bitmap Figure() { return {kSide, kSide, {240, 180, 60, 200}}; }

class Drifter : public Component {
 public:
  Motion motion;

 private:
  void OnUpdate() override {
    motion.Advance(Time::Delta());
    Owner().SetLocalPosition({(motion.position.x - kWidth / 2.f) / 100, (kHeight / 2.f - motion.position.y) / 100, 0});
  }
};

void AddCrowd() {
  const auto spriteOf = [](Bitmap bitmap) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(bitmap)));
  };
  Object::Create("Camera")->Add<Camera>();
  Object::Create("Backdrop")->Add<SpriteRenderer>()->sprite = spriteOf(Backdrop());
  const std::shared_ptr<Sprite> figure = spriteOf(Figure());
  for (int i = 0; i < kCount; ++i) {
    const Ref<Object> object = Object::Create("Figure");
    object->Add<SpriteRenderer>()->sprite = figure;
    object->Add<Drifter>()->motion = Motion::Number(i);
  }
}

class BareCrowd {
 public:
  BareCrowd() {
    for (int i = 0; i < kCount; ++i) {
      motions.push_back(Motion::Number(i));
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * i + corner);
    }
  }

  void Step() {
    SDL_Vertex* vertex = vertices.data();
    for (Motion& motion : motions) {
      motion.Advance(kFrame);
      for (const SDL_FPoint uv : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        *vertex++ = {{motion.position.x + (uv.x - 0.5f) * kSide, motion.position.y + (uv.y - 0.5f) * kSide},
                     {255, 255, 255, 255},
                     uv};
      }
    }
  }

  std::vector<Motion> motions;
  std::vector<SDL_Vertex> vertices = std::vector<SDL_Vertex>(4 * kCount);
  std::vector<int> indices;
};

void Logic(benchmark::State& state) {
  Run run({.content = std::make_shared<Content>("")});
  AddCrowd();
  for ([[maybe_unused]] auto frame : state) {
    run.Step(kFrame);
    benchmark::DoNotOptimize(ComposeFrame().quads.data());
  }
}

void LogicBare(benchmark::State& state) {
  BareCrowd crowd;
  for ([[maybe_unused]] auto frame : state) {
    crowd.Step();
    benchmark::DoNotOptimize(crowd.vertices.data());
    benchmark::ClobberMemory();
  }
}

void InWindow(benchmark::State& state) try {
  const std::unique_ptr<Host> host = MakeSdlHost({.title = "Crowd", .paced = false});
  Run run({.content = std::make_shared<Content>(""), .host = host.get()});
  AddCrowd();
  run.Step(kFrame);
  for ([[maybe_unused]] auto frame : state) run.Step(kFrame);
} catch (const std::runtime_error& error) {
  state.SkipWithError(error.what());
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void InWindowBare(benchmark::State& state) {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
      SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &window, &renderer) != 0) {
    return state.SkipWithError(SDL_GetError());
  }
  SDL_Texture *backdrop = Upload(renderer, Backdrop()), *figure = Upload(renderer, Figure());
  BareCrowd crowd;
  const auto step = [&] {
    SDL_PumpEvents();
    crowd.Step();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    SDL_RenderGeometry(renderer, figure, crowd.vertices.data(), Count(crowd.vertices), crowd.indices.data(),
                       Count(crowd.indices));
    SDL_RenderPresent(renderer);
  };
  step();
  for ([[maybe_unused]] auto frame : state) step();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BENCHMARK(Logic)->Name("Crowd/Logic")->Unit(benchmark::kMicrosecond);
BENCHMARK(LogicBare)->Name("Crowd/LogicBare")->Unit(benchmark::kMicrosecond);
BENCHMARK(InWindow)->Name("Crowd/Window")->Unit(benchmark::kMillisecond);
BENCHMARK(InWindowBare)->Name("Crowd/WindowBare")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
