#include "engine/render/picture_files.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace engine {
namespace {

class PictureFiles : public testing::Test {
 protected:
  PictureSource Open(const std::string& name, const std::string& bytes) {
    const std::filesystem::path file = folder.path / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return OpenPicture(file);
  }

  PictureSource OpenSvg(const std::string& body) {
    return Open("drawn.svg", R"(<svg viewBox="0 0 40 20">)" + body + "</svg>");
  }

  support::TemporaryFolder folder;
};

TEST_F(PictureFiles, AnSvgShowsFractionalGradientsCopiesAndGroupOpacity) {
  const Bitmap picture = OpenSvg(R"svg(
      <defs>
        <linearGradient id="fade" x2="0" y2="1"><stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>
        <rect id="block" width="10" height="20" opacity="0.5"/>
      </defs>
      <rect width="20" height="20" fill="url(#fade)"/>
      <use href="#block" x="30" fill="#f00" opacity="0.5"/>)svg")
                             .decode(1);
  EXPECT_NEAR(picture.At(10, 10).r, 128, 10);
  EXPECT_EQ(picture.At(25, 10).a, 0);
  EXPECT_NEAR(picture.At(35, 10).a, 64, 2);
}

TEST_F(PictureFiles, AnSvgThatCannotBeDrawnIsRefusedByName) {
  for (const char* body :
       {"<text>Hi</text>", R"(<use href="#nothing"/>)", R"(<g id="loop"><use href="#loop"/></g>)", "<g>"}) {
    EXPECT_THAT([&] { OpenSvg(body); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("drawn.svg")))
        << body;
  }
}

TEST_F(PictureFiles, AnSvgIsRedrawnForDenseScreensAndAPngOnlyShrinks) {
  const Texture svg(OpenSvg(R"(<rect width="40" height="20"/>)"), "svg");
  EXPECT_EQ(svg.Pixels(svg.LevelFor(1.5f))->width, 80);

  const Bitmap painted(40, 20, {10, 20, 30, 200});
  const Texture png(Open("painted.png", EncodePng(painted)), "png");
  EXPECT_EQ(png.Size(), Vec2(40, 20));
  EXPECT_EQ(png.Pixels(png.LevelFor(1.5f))->pixels, painted.pixels);
  EXPECT_EQ(png.Pixels(png.LevelFor(0.25f))->width, 10);
}

/// The largest difference of any channel of any pixel between rows of `whole` from `first` on and `rows`.
int LargestDifference(const Bitmap& whole, int first, const Bitmap& rows) {
  int largest = 0;
  for (int y = 0; y < rows.height; ++y) {
    for (int x = 0; x < rows.width; ++x) {
      const Pixel a = whole.At(x, first + y), b = rows.At(x, y);
      largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
  }
  return largest;
}

TEST_F(PictureFiles, ALargePictureCanBeDecodedSomeRowsAtATime) {
  // Shapes cross the bands' edges; one view starts away from the origin, and one is stretched to fit its size.
  const std::string shapes =
      R"(<rect x="10" y="5" width="40" height="30" fill="#def"/><circle cx="30" cy="20" r="11" fill="#c42"/>)"
      R"(<path d="M10 5 L50 35" stroke="#123" stroke-width="1.3"/>)";
  const Bitmap painted = OpenSvg(shapes).decode(1);
  const struct {
    std::string name, bytes;
    bool alone;  ///< Whether the rows are decoded without the rest.
  } pictures[]{{"offset.svg", R"(<svg viewBox="10 5 40 30" width="40" height="30">)" + shapes + "</svg>", true},
               {"stretched.svg", R"(<svg viewBox="10 5 40 30" width="40" height="60">)" + shapes + "</svg>", false},
               {"painted.png", EncodePng(painted), false}};
  for (const auto& [name, bytes, alone] : pictures) {
    int wholeDecodes = 0;
    PictureSource counted = Open(name, bytes);
    counted.decode = [&wholeDecodes, decode = counted.decode](float scale) {
      ++wholeDecodes;
      return decode(scale);
    };
    const Texture texture(std::move(counted), name);
    const Texture reference(Open(name, bytes), name);
    for (const int level : {-1, 0, 2}) {
      const std::shared_ptr<const Bitmap> whole = reference.Pixels(level);
      ASSERT_EQ(whole->width, texture.WidthAt(level)) << name;
      ASSERT_EQ(whole->height, texture.HeightAt(level)) << name;
      for (int first = 0; first < whole->height; first += 7) {
        const int count = std::min(7, whole->height - first);
        texture.PrepareRows(level, first, count);
        const std::shared_ptr<const Bitmap> rows = texture.TakeRows(level, first, count);
        ASSERT_EQ(rows->height, count) << name;
        // The rasteriser steps down a slanted edge from where it starts, so rows drawn alone differ by rounding.
        EXPECT_LE(LargestDifference(*whole, first, *rows), 8) << name << " level " << level << " row " << first;
      }
      texture.Forget(level);
    }
    EXPECT_EQ(wholeDecodes == 0, alone) << name;
  }
}

TEST(Glyphs, HaveNoDarkFringe) {
  const Bitmap disc = OpenGlyph("🟡").decode(1);
  const auto isSoft = [](Pixel pixel) { return pixel.a > 64 && pixel.a < 128; };
  ASSERT_TRUE(std::ranges::any_of(disc.pixels, isSoft));
  EXPECT_TRUE(std::ranges::none_of(disc.pixels, [&](Pixel pixel) { return isSoft(pixel) && pixel.r < 200; }));
}

}  // namespace
}  // namespace engine
