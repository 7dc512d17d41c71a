#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>

#include "engine/host/sdl/sdl_host.h"
#include "engine/render/drawing.h"
#include "engine/render/texture.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

constexpr Resolution kScreen{640, 480};
/// Large enough for the window to take it in tiles, both across and down.
constexpr int kWidth = 700, kHeight = 4000;

/// Each row of the picture in a colour of its own, unlike its neighbours', and bluer to the right.
Pixel Colour(int row, int column) {
  return {static_cast<uint8_t>(row * 37), static_cast<uint8_t>(row * 101 / 7),
          static_cast<uint8_t>(column * 255 / kWidth), 255};
}
Pixel RowColour(int row) { return Colour(row, 0); }

Bitmap Stripes(PixelArea area) {
  Bitmap part(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) part.At(x, y) = Colour(area.y + y, area.x + x);
  }
  return part;
}

/// Whether a pixel shows the picture at that row and column. The renderer rounds where it samples to within a row.
bool Shows(Pixel pixel, int row, float column) {
  const auto rowIs = [pixel](int near) { return pixel.r == RowColour(near).r && pixel.g == RowColour(near).g; };
  const float blue = column * 255 / kWidth;
  return (rowIs(row - 1) || rowIs(row) || rowIs(row + 1)) && std::abs(static_cast<float>(pixel.b) - blue) <= 2;
}

/// A window without a display. Its renderer draws in software, as the game's does under a bare X server.
std::unique_ptr<Host> HiddenWindow(const std::filesystem::path& data) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::unique_ptr<Host> host = MakeSdlHost({.title = "pictures", .dataFolder = data, .size = kScreen, .paced = false});
  unsetenv("SDL_VIDEODRIVER");
  return host;
}

/// A quad over screen columns [left, left + width) that shows the rows of a picture `height` rows tall from
/// `firstRow` on, one to a pixel, upside down if asked.
Drawing::Quad RowsOnScreen(float left, float width, float firstRow, bool upsideDown, int height = kHeight) {
  const auto rows = static_cast<float>(height);
  const float top = firstRow / rows, bottom = (firstRow + static_cast<float>(kScreen.height)) / rows;
  const float uvTop = upsideDown ? bottom : top, uvBottom = upsideDown ? top : bottom;
  const float right = left + width, screenBottom = static_cast<float>(kScreen.height);
  const Pixel white{255, 255, 255, 255};
  return {{{{left, 0}, white, {0, uvTop}},
           {{right, 0}, white, {1, uvTop}},
           {{right, screenBottom}, white, {1, uvBottom}},
           {{left, screenBottom}, white, {0, uvBottom}}}};
}

TEST(TheWindow, ShowsALargePictureWholeThoughItGoesThereInTiles) {
  const support::TemporaryFolder data;
  const std::unique_ptr<Host> host = HiddenWindow(data.path);
  int wholeDecodes = 0;
  const Texture stripes({.width = kWidth,
                         .height = kHeight,
                         .anyThread = true,
                         .decode =
                             [&wholeDecodes](float) {
                               ++wholeDecodes;
                               return Stripes({0, 0, kWidth, kHeight});
                             },
                         .decodeArea = [](float, PixelArea area) { return Stripes(area); }},
                        "stripes");

  // The left half crosses the first cut, the right half upside down crosses the second.
  constexpr std::array<float, 2> kFirstRows{1200, 2700};
  Drawing drawing;
  drawing.quads = {RowsOnScreen(0, 320, kFirstRows[0], false), RowsOnScreen(320, 320, kFirstRows[1], true)};
  drawing.batches = {{.texture = &stripes,
                      .viewport = {0, 0, kScreen.width, kScreen.height},
                      .coverage = static_cast<float>(kWidth * kHeight) * 320.f / kWidth,
                      .quadCount = 2}};
  ASSERT_EQ(drawing.batches[0].Level(), 0);

  // A few frames send some of it in the background, then a screenshot takes the rest at once.
  for (int frame = 0; frame < 5; ++frame) host->GetWindow().Present(drawing);
  const Bitmap shown = host->GetWindow().Capture(drawing);
  ASSERT_EQ(shown.height, kScreen.height);
  // Across the left half, over the cut between the tiles' columns at about a third of it, and down the middle of the
  // right half. The software renderer of a window without a display, which these tests use, is off by a couple of
  // rows where the column cut meets the diagonal of the flipped quad; the rasteriser of a real display is not.
  int wrong = 0;
  for (int y = 0; y < kScreen.height; ++y) {
    const int left = static_cast<int>(kFirstRows[0]) + y;
    const int right = static_cast<int>(kFirstRows[1]) + kScreen.height - 1 - y;
    for (int x = 4; x < 316; x += 6) {
      wrong += !Shows(shown.At(x, y), left, (static_cast<float>(x) + 0.5f) * kWidth / 320);
    }
    wrong += !Shows(shown.At(500, y), right, 180.5f * kWidth / 320);
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(wholeDecodes, 0);
}

/// Stripes `height` rows tall, each decode of which is counted.
Texture CountedStripes(int height, std::atomic<int>& decodes, const std::string& name) {
  const auto counted = [&decodes](PixelArea area) {
    ++decodes;
    return Stripes(area);
  };
  return Texture({.width = kWidth,
                  .height = height,
                  .anyThread = true,
                  .decode = [=](float) { return counted({0, 0, kWidth, height}); },
                  .decodeArea = [=](float, PixelArea area) { return counted(area); }},
                 name);
}

/// The whole screen showing rows of `texture` from `firstRow` on, at its full detail.
Drawing Showing(const Texture& texture, float firstRow = 0) {
  Drawing drawing;
  drawing.quads = {RowsOnScreen(0, static_cast<float>(kScreen.width), firstRow, false, texture.HeightAt(0))};
  drawing.batches = {{.texture = &texture,
                      .viewport = {0, 0, kScreen.width, kScreen.height},
                      .coverage = static_cast<float>(texture.Width()) * static_cast<float>(texture.Height()),
                      .quadCount = 1}};
  return drawing;
}

/// All of `texture` squeezed onto the screen, though drawn at its full detail, as a large picture in sight would be.
Drawing Whole(const Texture& texture) {
  Drawing drawing = Showing(texture);
  for (Drawing::Vertex& corner : drawing.quads[0]) corner.uv.y = corner.uv.y > 0 ? 1 : 0;
  return drawing;
}

/// Larger than all the pictures that the window keeps unused.
constexpr int kTall = 14000;

TEST(TheWindow, HoldsOnlyWhatIsInSightOfALargePictureAndNearIt) {
  const support::TemporaryFolder data;
  const std::unique_ptr<Host> host = HiddenWindow(data.path);
  std::atomic<int> decodes = 0;
  const Texture stripes = CountedStripes(kTall, decodes, "tall stripes");
  const auto frames = [&](const Drawing& drawing, int count) {
    for (int frame = 0; frame < count; ++frame) host->GetWindow().Present(drawing);
  };
  const auto showsRowsFrom = [&](float firstRow) {
    const Bitmap shown = host->GetWindow().Capture(Showing(stripes, firstRow));
    const int row = static_cast<int>(firstRow) + kScreen.height / 2;
    return Shows(shown.At(kScreen.width / 2, kScreen.height / 2), row,
                 (kScreen.width / 2 + 0.5f) * kWidth / kScreen.width);
  };

  // The top of it: what is in sight, and the tiles just below, a small part of the whole.
  frames(Showing(stripes), 10);
  EXPECT_TRUE(showsRowsFrom(0));
  const int atTheTop = decodes;
  EXPECT_GT(atTheTop, 1);
  EXPECT_LT(atTheTop, 10);
  // Further down, it is shown as soon as it is asked for, and the top is let go a second later.
  frames(Showing(stripes, 9000), 70);
  EXPECT_TRUE(showsRowsFrom(9000));
  const int beforeReturning = decodes;
  EXPECT_TRUE(showsRowsFrom(0));
  EXPECT_GT(decodes, beforeReturning);
}

TEST(TheWindow, KeepsAPictureInUseThoughItIsLargerThanTheRoomForUnusedOnes) {
  const support::TemporaryFolder data;
  const std::unique_ptr<Host> host = HiddenWindow(data.path);
  std::atomic<int> decodes = 0;
  const Texture stripes = CountedStripes(kTall, decodes, "tall stripes");
  const Drawing drawing = Whole(stripes);
  ASSERT_EQ(drawing.batches[0].Level(), 0);

  // A screenshot waits for all of it. From then on, shown in every frame, it is never decoded again.
  host->GetWindow().Capture(drawing);
  const int whole = decodes;
  ASSERT_GT(whole, 1);
  for (int frame = 0; frame < 400; ++frame) host->GetWindow().Present(drawing);
  EXPECT_EQ(decodes, whole);
}

TEST(TheWindow, APictureNoLongerShownMakesWayForANewOneOnceTheRoomIsFull) {
  const support::TemporaryFolder data;
  const std::unique_ptr<Host> host = HiddenWindow(data.path);
  std::atomic<int> leftDecodes = 0, otherDecodes = 0;
  // As when a scene is left: its large picture, then a few frames of nothing, then the next scene's pictures.
  const Texture left = CountedStripes(kTall, leftDecodes, "the scene left");
  const Texture soon = CountedStripes(kHeight, otherDecodes, "shown soon after");
  const Texture later = CountedStripes(kHeight, otherDecodes, "shown later");
  const auto nothingFor = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) host->GetWindow().Present(Drawing{});
  };
  const auto decodesToShowLeftAgain = [&] {
    const int before = leftDecodes;
    host->GetWindow().Capture(Whole(left));
    return leftDecodes - before;
  };

  host->GetWindow().Capture(Whole(left));
  ASSERT_GT(leftDecodes, 1);
  // Gone only for a moment, it is kept.
  nothingFor(3);
  host->GetWindow().Capture(Showing(soon));
  EXPECT_EQ(decodesToShowLeftAgain(), 0);
  // Gone for longer, well before the window's next sweep, it leaves as the next picture comes.
  nothingFor(70);
  host->GetWindow().Capture(Showing(later));
  EXPECT_GT(decodesToShowLeftAgain(), 1);
}

}  // namespace
}  // namespace engine
