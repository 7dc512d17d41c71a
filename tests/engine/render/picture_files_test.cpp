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

TEST(Glyphs, HaveNoDarkFringe) {
  const Bitmap disc = OpenGlyph("🟡").decode(1);
  const auto isSoft = [](Pixel pixel) { return pixel.a > 64 && pixel.a < 128; };
  ASSERT_TRUE(std::ranges::any_of(disc.pixels, isSoft));
  EXPECT_TRUE(std::ranges::none_of(disc.pixels, [&](Pixel pixel) { return isSoft(pixel) && pixel.r < 200; }));
}

}  // namespace
}  // namespace engine
