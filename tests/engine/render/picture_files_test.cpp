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

TEST_F(PictureFiles, AnSvgIsRedrawnAsFineAsTheScreenShowsItAndAPngOnlyShrinks) {
  const Texture svg(OpenSvg(R"(<rect width="40" height="20"/>)"), "svg");
  // Never much coarser than the screen, nor much finer: a quarter of an octave apart.
  for (const float density : {0.3f, 0.8f, 1.f, 1.5f, 3.f}) {
    const int width = svg.Pixels(svg.LevelFor(density))->width;
    EXPECT_GE(width, 40 * density * 0.93f) << density;
    EXPECT_LE(width, std::ceil(40 * density * 1.19f)) << density;
  }

  const Bitmap painted(40, 20, {10, 20, 30, 200});
  const Texture png(Open("painted.png", EncodePng(painted)), "png");
  EXPECT_EQ(png.Size(), Vec2(40, 20));
  EXPECT_EQ(png.Pixels(png.LevelFor(1.5f))->pixels, painted.pixels);
  EXPECT_EQ(png.Pixels(png.LevelFor(0.25f))->width, 10);
}

/// The largest difference of any channel of any pixel between `part` and the pixels of `whole` from `corner` on.
int LargestDifference(const Bitmap& whole, PixelArea corner, const Bitmap& part) {
  int largest = 0;
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      const Pixel a = whole.At(corner.x + x, corner.y + y), b = part.At(x, y);
      largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
  }
  return largest;
}

TEST_F(PictureFiles, ALargePictureCanBeDecodedAPieceAtATime) {
  // Shapes cross the pieces' edges; one view starts away from the origin, and one is stretched to fit its size.
  const std::string shapes =
      R"(<rect x="10" y="5" width="40" height="30" fill="#def"/><circle cx="30" cy="20" r="11" fill="#c42"/>)"
      R"(<path d="M10 5 L50 35" stroke="#123" stroke-width="1.3"/>)";
  const Bitmap painted = OpenSvg(shapes).decode(1);
  const struct {
    std::string name, bytes;
    bool alone;  ///< Whether the pieces are decoded without the rest.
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
      constexpr int kSide = 7;
      for (int y = 0; y < whole->height; y += kSide) {
        for (int x = 0; x < whole->width; x += kSide) {
          const PixelArea area{x, y, std::min(kSide, whole->width - x), std::min(kSide, whole->height - y)};
          texture.PrepareArea(level, area);
          const std::shared_ptr<const Bitmap> piece = texture.TakeArea(level, area);
          ASSERT_EQ(piece->width, area.width) << name;
          ASSERT_EQ(piece->height, area.height) << name;
          // A piece drawn alone differs by rounding: the rasteriser steps along a slanted edge from where it starts,
          // and takes five samples down each pixel, so an edge that lies on one may fall to either side of it.
          constexpr int kOneSample = 255 / 5 + 1;
          EXPECT_LE(LargestDifference(*whole, area, *piece), kOneSample)
              << name << " level " << level << " at " << x << ", " << y;
        }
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
