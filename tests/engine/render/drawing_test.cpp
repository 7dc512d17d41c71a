/*
 * Sets up small scenes in YAML, changes them, and compares what is drawn with colours, quads and
 * batches worked out by hand. Showing builds a scene under a camera with a black background, and
 * Seen draws it and reads back one pixel by its world position. Further tests look at the composed
 * Drawing itself, at pictures and atlases loaded as assets, at particles, at a minimised window
 * and at the heap use of idle frames. Objects and assets are looked up in the running engine, so a
 * Player or Run has to be alive first.
 */
#include <cstring>
#include <fstream>
#include <functional>

#include "allocations.h"
#include "engine/animation/particle_system.h"
#include "engine/content/assets.h"
#include "engine/content/check.h"
#include "engine/host/machine.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/outline.h"
#include "engine/render/sprite_renderer.h"
#include "support/player.h"

namespace engine {
namespace {

using support::Find;
using support::Player;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// The objects are pasted below the camera as items of the same YAML list, so they need the same
// two-space indent. In this window a world unit takes 25 pixels and the origin falls on (160, 90),
// so the view reaches 6.4 units to either side.
Player Showing(const std::string& objects) {
  return Player::InYaml("  - {use: kit/camera, Camera: {background: '#000000'}}\n" + objects,
                        {.window = {320, 180}, .bare = true});
}

// Screen points count up from the bottom edge, a bitmap's rows down from the top, hence the flip:
// the origin, at screen y 90 of 180, is read from row 89. The point must lie within the window, as
// nothing here clamps it.
Pixel Seen(Player& player, Vec3 world) {
  const Bitmap picture = player.Picture();
  const glm::ivec2 point = Camera::Main()->WorldToScreen(world);
  return picture.At(point.x, picture.height - 1 - point.y);
}

// The three squares all cover the origin, so the colour there tells which was drawn last. Green
// first wins over Red as the later sibling, and Blue, at z 5, lies behind both until its order of
// 1 outweighs its depth.
TEST(Drawing, GoesByOrderThenDepthThenHierarchy) {
  Player player = Showing(R"(
  - {name: Red, SpriteRenderer: {sprite: shapes/square, color: "#ff0000"}}
  - {name: Green, SpriteRenderer: {sprite: shapes/square, color: "#00ff00"}}
  - {name: Blue, position: [0, 0, 5], SpriteRenderer: {sprite: shapes/square, color: "#0000ff"}}
)");
  EXPECT_EQ(Seen(player, {}), kGreen);
  FindObject("Green")->SetSiblingIndex(0);
  EXPECT_EQ(Seen(player, {}), kRed);
  Find<SpriteRenderer>("Blue")->order = 1;
  EXPECT_EQ(Seen(player, {}), kBlue);
  Find<SpriteRenderer>("Blue")->material = Material::Additive;
  EXPECT_EQ(Seen(player, {}), (Pixel{255, 0, 255, 255}));
  EXPECT_EQ(ComposeFrame().batches.size(), 3) << "the background, the two plain squares, the additive one";
}

// The renderer keeps its colour's bytes from frame to frame, and must make them again whenever the colour changes,
// also to the clear black that it starts from and away from it.
TEST(Drawing, ShowsEachNewColourOfASprite) {
  Player player = Showing(R"(
  - {name: A, SpriteRenderer: {sprite: shapes/square, color: "#ff0000"}}
)");
  const Ref<SpriteRenderer> sprite = Find<SpriteRenderer>("A");
  EXPECT_EQ(Seen(player, {}), kRed);
  sprite->SetColor({0, 1, 0, 1});
  EXPECT_EQ(Seen(player, {}), kGreen);
  sprite->SetColor(Color::kClear);
  EXPECT_EQ(Seen(player, {}), kBlack) << "the background";
  sprite->SetColor({0, 0, 1, 1});
  EXPECT_EQ(Seen(player, {}), kBlue);
  sprite->SetAlpha(0);
  EXPECT_EQ(Seen(player, {}), kBlack);
}

// The quads must match byte for byte, with no tolerance for rounding. The sizes are asserted first
// because memcmp and the loop read as many elements from `actual` as `expected` has.
void ExpectSameDrawing(const Drawing& expected, const Drawing& actual) {
  ASSERT_EQ(expected.quads.size(), actual.quads.size());
  EXPECT_EQ(std::memcmp(expected.quads.data(), actual.quads.data(), expected.quads.size() * sizeof(Drawing::Quad)), 0);
  ASSERT_EQ(expected.batches.size(), actual.batches.size());
  for (size_t i = 0; i < expected.batches.size(); ++i) {
    const Drawing::Batch &a = expected.batches[i], &b = actual.batches[i];
    EXPECT_EQ(std::tie(a.texture, a.blend, a.viewport, a.coverage, a.firstQuad, a.quadCount),
              std::tie(b.texture, b.blend, b.viewport, b.coverage, b.firstQuad, b.quadCount))
        << "batch " << i;
  }
}

// A view whose renderers came in order is drawn while they are gathered, and what was drawn is taken back at the first
// one out of order. Each change below takes them out of order or puts them back, so that of the two frames after it
// one is drawn the quick way or taken back, and the other is sorted first.
TEST(Drawing, IsTheSameWhetherItsRenderersCameInOrderOrNot) {
  Player player = Showing(R"(
  - {name: Line, LineRenderer: {points: [[-2, 0], [2, 0]], width: 0.2}}
  - {name: A, SpriteRenderer: {sprite: shapes/square, color: "#ff0000"}}
  - {name: B, position: [0.5, 0], SpriteRenderer: {sprite: shapes/square}}
  - {name: C, position: [1, 0], SpriteRenderer: {sprite: shapes/circle}}
)");
  const auto setOrder = [](const char* name, int order) { return [=] { Find<SpriteRenderer>(name)->order = order; }; };
  const auto setDepth = [](const char* name, float z) { return [=] { FindObject(name)->SetPosition({0, 0, z}); }; };
  const auto setSiblingIndex = [](const char* name, int index) {
    return [=] { FindObject(name)->SetSiblingIndex(index); };
  };
  // The changes come in pairs, the second undoing what the first did to the order. The camera and
  // Line are the first two roots, so A's own index is 2, and 4 puts it behind B and C.
  const std::vector<std::function<void()>> changes{setOrder("C", -1),       setOrder("C", 0),       setDepth("B", 5),
                                                   setDepth("B", 0),        setOrder("A", 2),       setOrder("A", 0),
                                                   setSiblingIndex("A", 4), setSiblingIndex("A", 2)};
  ComposeFrame();
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    const Drawing first = ComposeFrame();
    SCOPED_TRACE(i);
    EXPECT_EQ(first.quads.size(), 5) << "the background, the line and three squares";
    ExpectSameDrawing(first, ComposeFrame());
  }
}

// The squares are a unit wide before scaling, so the mask spans x from -0.5 to 0.5, Out reaches to
// 1 and In to 1.5. Hence red at 0, green at 0.8, and the background at 1.3, where In is outside
// the mask. The disc's rim is at -4 + 1 = -3, where its blue outline begins.
TEST(Drawing, MasksLinesAndOutlinesShowWhereTheyShould) {
  Player player = Showing(R"(
  - {name: Mask, SpriteMask: {sprite: shapes/square}}
  - {name: In, scale: 3, SpriteRenderer: {sprite: shapes/square, color: "#ff0000", maskInteraction: VisibleInside}}
  - {name: Out, scale: 2, SpriteRenderer: {sprite: shapes/square, color: "#00ff00", maskInteraction: VisibleOutside}}
  - {name: Line, position: [3, 0], LineRenderer: {points: [[0, -1], [0, 1]], width: 0.3, color: "#0000ff"}}
  - {name: Disc, position: [-4, 0], scale: 2, SpriteRenderer: {sprite: shapes/circle}}
)");
  AddOutline(*FindObject("Disc"), {0, 0, 1, 1}, 0.1f);
  const std::vector<std::pair<Vec3, Pixel>> expected{
      {{0, 0, 0}, kRed}, {{0.8f, 0, 0}, kGreen}, {{1.3f, 0, 0}, kBlack}, {{3, 0.8f, 0}, kBlue}, {{-3, 0, 0}, kBlue}};
  for (const auto& [point, colour] : expected) EXPECT_EQ(Seen(player, point), colour) << point.x;
}

// FirstSeen gives the index of the batch from which drawing can start. Batch 0 is a small square
// and batch 1 the cover under test, so 1 means that the square is hidden and 0 that it still has
// to be drawn.
TEST(Drawing, WhatLiesBeneathAPlainOpaqueCoverOfTheWholeScreenIsNotSeen) {
  const Drawing::Area screen{0, 0, 100, 50};
  const auto rectangle = [](Vec2 low, Vec2 high, uint8_t alpha) {
    const Pixel colour{10, 20, 30, alpha};
    return Drawing::Quad{
        {{low, colour, {}}, {{high.x, low.y}, colour, {}}, {high, colour, {}}, {{low.x, high.y}, colour, {}}}};
  };
  Drawing::Quad diamond = rectangle({-100, -100}, {200, 150}, 255);
  // The left side now runs from (50, -100) to (-100, 150) and passes x = -10 at y = 0 and -40 at y
  // = 50. The quad still covers the screen, yet a slanted side is enough to rule it out.
  diamond[0].position = {50, -100};
  // An eighth of a clock fill is a triangle, whose corners all lie on its bounds.
  Drawing::Quad triangle = rectangle({0, 0}, {200, 100}, 255);
  triangle[3] = triangle[2];
  Drawing::Quad twisted = rectangle({0, 0}, {100, 50}, 255);
  std::swap(twisted[2], twisted[3]);
  const Texture picture(Bitmap(1, 1));
  struct Case {
    const char* what;
    Drawing::Quad cover;
    size_t firstSeen = 1;
    const Texture* texture = nullptr;
    Blend blend = Blend::normal;
    Drawing::Area viewport{0, 0, 100, 50};
  };
  const Drawing::Quad whole = rectangle({0, 0}, {100, 50}, 255);
  const std::vector<Case> cases{
      {"exactly", whole},
      {"reaching beyond", rectangle({-5, -5}, {105, 55}, 255)},
      {"upside down", rectangle({100, 50}, {0, 0}, 255)},
      {"see-through", rectangle({0, 0}, {100, 50}, 254), 0},
      {"short of an edge", rectangle({0, 0}, {100, 49}, 255), 0},
      {"askew", diamond, 0},
      {"a triangle", triangle, 0},
      {"twisted", twisted, 0},
      {"a picture", whole, 0, &picture},
      {"added", whole, 0, nullptr, Blend::additive},
      {"in a part of the screen", whole, 0, nullptr, Blend::normal, {0, 0, 50, 50}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Drawing drawing;
    drawing.quads = {rectangle({10, 10}, {20, 20}, 255), test.cover};
    drawing.batches = {
        {.viewport = screen, .firstQuad = 0, .quadCount = 1},
        {.texture = test.texture, .blend = test.blend, .viewport = test.viewport, .firstQuad = 1, .quadCount = 1}};
    EXPECT_EQ(drawing.FirstSeen(screen), test.firstSeen);
  }
}

// The inset camera draws over the right half of the window, whose middle is at pixel 240. Seen
// measures by the main camera, for which that is x = (240 - 160) / 25 = 3.2, so Badge at the
// origin shows up there.
TEST(Cameras, StackByDepthWithinTheirViewportsAndLayers) {
  Player player = Showing(R"(
  - {name: Inset, Camera: {depth: 1, viewport: [0.5, 0, 1, 1], cullingMask: [UI], background: "#0000ff"}}
  - {name: World, scale: 20, SpriteRenderer: {sprite: shapes/square, color: "#ff0000"}}
  - {name: Badge, layer: UI, SpriteRenderer: {sprite: shapes/square, color: "#00ff00"}}
)");
  // Without this the main camera would draw Badge at the origin too, over the red expected at x =
  // -0.2.
  Camera::Main()->cullingMask = ~LayerMask::Only(LayerNamed("UI"));
  EXPECT_EQ(Seen(player, {-0.2f, 0, 0}), kRed);
  EXPECT_EQ(Seen(player, {1, 0, 0}), kBlue);
  EXPECT_EQ(Seen(player, {3.2f, 0, 0}), kGreen);

  EXPECT_TRUE(Find<SpriteRenderer>("Badge")->IsSeen());
  FindObject("Badge")->SetPosition({4, 0, 0});
  EXPECT_FALSE(Find<SpriteRenderer>("Badge")->IsSeen());
}

TEST(Cameras, APitchedOneSeesTheGroundWhereItsRaysMeetIt) {
  Player player = Showing(R"(
  - {name: Ground, position: [2, 0, 3], rotation: [90, 0, 0], SpriteRenderer: {sprite: shapes/square, color: "#ff0000"}}
)");
  const Ref<Camera> camera = Camera::Main();
  camera->Owner().SetAngles({30, 0, 0});
  // Backing off along the line of sight keeps the world's origin in the middle of the screen. Two
  // units to the right are then 50 pixels, and three along the ground rise by 3 * sin(30°) = 1.5
  // units, or 37.5 pixels.
  camera->Owner().SetPosition(camera->Forward() * -20.f);
  EXPECT_TRUE(Near(camera->WorldToScreen({2, 0, 3}), {160 + 50, 90 + 37.5f}, 1e-3f));
  const Ray ray = camera->ScreenPointToRay({210, 127.5f});
  // Solves origin.y + t * direction.y = 0 for the ground plane; the camera looks downwards, so
  // direction.y is not zero.
  EXPECT_TRUE(Near(ray.PointAt(-ray.origin.y / ray.direction.y), {2, 0, 3}, 1e-3f));
  EXPECT_EQ(Seen(player, {2, 0, 3}), kRed);
}

TEST(Pictures, ADamagedOneIsReportedByName) {
  const support::TemporaryFolder folder;
  std::filesystem::create_directory(folder.path / "pictures");
  const std::string png = EncodePng(Bitmap(8, 8, kRed));
  // A PNG's signature and header take 8 + 25 = 33 bytes, so 40 bytes hold the size but not the
  // pixels. cut.png therefore opens and fails when its pixels are asked for, while the other two
  // already fail to open.
  const std::map<std::string, std::string> files{
      {"whole.png", png}, {"cut.png", png.substr(0, 40)}, {"noise.jpg", "noise"}, {"open.svg", "<svg width='3'"}};
  for (const auto& [name, bytes] : files) std::ofstream(folder.path / "pictures" / name, std::ios::binary) << bytes;
  const engine::Run run({.content = std::make_shared<Content>(folder.path)});

  EXPECT_EQ(FindAsset<Sprite>("whole")->GetTexture()->Pixels()->At(3, 3), kRed);
  EXPECT_FALSE(FindAsset<Sprite>("noise") || FindAsset<Sprite>("open"));
  FindAsset<Sprite>("cut")->GetTexture()->Pixels();
  for (const char* name : {"cut.png", "noise.jpg", "open.svg"}) EXPECT_TRUE(support::Logged(name)) << name;
  using testing::HasSubstr;
  EXPECT_THAT(CheckContent(),
              testing::ElementsAre(HasSubstr("cut.png"), HasSubstr("noise.jpg"), HasSubstr("open.svg")));
}

// The weak pointers hold nothing themselves, so `sprite` is the last holder once the temporaries
// are gone, and letting go of it must free both the texture and its pixels.
TEST(Pictures, AreSharedAndGoWithTheirPixelsWithTheLastHolder) {
  const Player player = Showing("");
  std::shared_ptr<Sprite> sprite = FindAsset<Sprite>("shapes/gear");
  const std::weak_ptr<const Bitmap> pixels = sprite->GetTexture()->Pixels();
  const std::weak_ptr<const Texture> texture = sprite->GetTexture();
  EXPECT_FALSE(pixels.expired());
  EXPECT_EQ(Sprite::Open("shapes/gear")->GetTexture(), texture.lock());
  sprite = nullptr;
  EXPECT_TRUE(pixels.expired());
  // Nor does the texture stay, nor what the window made of it.
  EXPECT_TRUE(texture.expired());
}

TEST(Pictures, AnAtlasHoldsItsFolderAndTheIndexNamesGlyphs) {
  Player player = Player::InYaml(
      "  []", {.files = {{"pictures/pets/index.yaml", "cat: {glyph: 🐈, pivot: [0.5, 0], pixelsPerUnit: 64}"},
                         {"pictures/pets/wild/index.yaml", "fox: {glyph: 🦊}"},
                         {"pictures/petshop/index.yaml", "dog: {glyph: 🐕}"}},
               .bare = true});
  // At 64 pixels a unit these bounds mean a glyph picture of 136 by 128 pixels: 68 / 64 = 1.0625
  // to either side of the centred pivot, and 128 / 64 = 2 up from the bottom.
  EXPECT_EQ(FindAsset<Atlas>("pets")->Find("cat")->Bounds(), (Rect{{-1.0625f, 0}, {1.0625f, 2}}));
  // Its folder and those below it, in the order of their addresses; not a folder whose name only begins alike.
  const std::shared_ptr<Atlas> atlas = FindAsset<Atlas>("pets");
  const std::vector<std::shared_ptr<Sprite>>& pets = atlas->sprites;
  ASSERT_EQ(pets.size(), 2);
  EXPECT_EQ(pets[0]->GetTexture(), FindAsset<Sprite>("pets/cat")->GetTexture());
  EXPECT_EQ(pets[1]->GetTexture(), FindAsset<Sprite>("pets/wild/fox")->GetTexture());
  EXPECT_TRUE(std::ranges::count(Atlas::Addresses(), "pets/wild"));
  EXPECT_FALSE(FindAsset<Atlas>("nowhere") || FindAsset<Sprite>("emoji/x") ||
               FindAsset<Sprite>("../pictures/ui/panel"));
}

// The same seed must give the same number whether or not the system plays in between, so its
// particles may not draw from the game's random numbers.
TEST(ParticleSystems, PlayOutAndLeaveTheGamesLuckAlone) {
  Player player =
      Showing("  - {name: Puff, ParticleSystem: {playOnEnable: false, burst: 5, duration: 0.1, lifetime: 0.5}}");
  const Ref<ParticleSystem> puff = Find<ParticleSystem>("Puff");
  SeedRandom(7);
  const int draw = RandomInt(0, 1'000'000);
  SeedRandom(7);
  puff->Play();
  player.Wait(0.3f);
  // At 0.3 seconds the duration of 0.1 is over but the lifetime of 0.5 is not: one background quad
  // and five particles. By 0.6 they are gone, and the system counts as stopped.
  EXPECT_EQ(ComposeFrame().quads.size(), 1 + 5);
  EXPECT_TRUE(puff->IsPlaying());
  player.Wait(0.3f);
  EXPECT_FALSE(puff->IsPlaying());
  EXPECT_EQ(RandomInt(0, 1'000'000), draw);
}

// A handheld ignores the wish to hide the cursor and counts no frames while minimised; a desktop
// obeys and runs on. A request to quit has to get through even where the frames stand still.
TEST(TheMachine, AHandheldRunKeepsItsCursorAndPausesWhenMinimised) {
  for (const bool handheld : {true, false}) {
    Player player = Player::In("lanterns", {.edition = handheld ? "mobile" : "desktop", .bare = true});
    Machine::ShowCursor(false);
    EXPECT_EQ(player.host.window.cursorShown, handheld);
    player.Minimise(true);
    const int64_t frame = Time::Frame();
    player.Step();
    EXPECT_EQ(Time::Frame() == frame, handheld);
    player.host.Post(events::QuitRequested{});
    player.Step();
    EXPECT_TRUE(player.WantsToQuit());
  }
}

TEST(Lanterns, LightUpAtATap) {
  Player player = Player::In("lanterns", {.window = {320, 180}, .bare = true});
  const Vec3 beside = FindObject("Lantern1")->Position() + Vec3(0.8f, 0, 0);
  const Pixel dark = Seen(player, beside);
  player.Tap("Lantern1");
  EXPECT_GT(Seen(player, beside).r, dark.r + 40);
  EXPECT_FALSE(support::IsShown("Lantern0/Glow"));
}

TEST(AFrame, InWhichNothingHappensAllocatesNothing) {
  for (const char* scene : {"lanterns", "widgets"}) {
    Player player = Player::In(scene, {.bare = true});
    player.Hover(support::Target::AtPixel({640, 360}));
    FindFirst<Camera>()->After(100, [] {});
    const auto frames = [&] {
      for (int i = 0; i < 5; ++i) {
        player.Step();
        ComposeFrame();
      }
    };
    // A first round lets buffers grow to the size they need, so that the measured round shows the
    // steady state.
    frames();
    EXPECT_EQ(support::AllocationsDuring(frames), 0) << scene;
  }
  // Shows that the counter works, without which the zeros above would mean nothing: 99 characters
  // are too long for a string's own buffer.
  EXPECT_GT(support::AllocationsDuring([] { ParseColor(std::string(99, 'x')); }), 0);
}

}  // namespace
}  // namespace engine
