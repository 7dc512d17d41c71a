/*
 * Packs small tar archives in memory, hands them to a stage as files and loads them as bundles.
 * One archive is whole and two are damaged in different ways. The tests then follow an asset from
 * its path in the archive to its short name, its type and its lifetime after unloading. Failed
 * loads are judged by their log messages as well as by the empty result.
 */
#include "engine/content/bundle.h"

#include "engine/media/audio_clip.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/stage.h"
#include "support/tar.h"

namespace engine {
namespace {

using support::Logged;
using support::Tar;
using testing::ElementsAre;

/// A pax record, which names the next entry when its name is too long for the header.
std::string PaxPath(const std::string& path) {
  // A pax record begins with its own length, and that count includes its digits, so the length is
  // found by trial. The path used below has 138 characters, which makes this part 145 long. The
  // loop tries 146 and 147, but the full text is 148 long, so 148 is the first to match.
  const std::string record = " path=" + path + "\n";
  for (size_t length = record.size() + 1;; ++length) {
    if (std::string full = std::to_string(length) + record; full.size() == length) return full;
  }
}

std::string SampleSound() { return Content(Content::FindFolder()).ReadFile("sounds/effects/tap.ogg"); }

class Bundles : public testing::Test {
 protected:
  // The tall picture's own header carries only a short name, pppppppp.svg. The asset is called
  // "tall" only if the reader applies the preceding pax entry to it.
  static std::map<std::string, std::string> Files() {
    const std::string longFolder = "pictures/" + std::string(120, 'p');
    return {{"AssetBundles/extras",
             Tar({{"pictures/", "", '5'},
                  {"pictures/wide.png", EncodePng(Bitmap(512, 256))},
                  {"PaxHeaders/tall", PaxPath(longFolder + "/tall.svg"), 'x'},
                  {"pictures/pppppppp.svg", R"(<svg viewBox="0 0 20 40"><rect width="20" height="40"/></svg>)"},
                  {"sounds/tap.ogg", SampleSound()},
                  {"objects/lamp.yaml", "SpriteRenderer: {sprite: emoji/🏮}\nchildren: [{name: Glow}]\n"},
                  {"readme.txt", "not an asset"}})},
            {"AssetBundles/torn", Tar({{"pictures/wide.png", EncodePng(Bitmap(4, 4))}}).substr(0, 520)},
            {"AssetBundles/forged", [] {
               // The first letter of the name changes after the header's checksum was computed, so
               // the two no longer agree.
               std::string archive = Tar({{"wide.png", EncodePng(Bitmap(4, 4))}});
               archive[0] = 'v';
               return archive;
             }()}};
  }

  support::Stage stage{Files()};
};

TEST_F(Bundles, HandOutPicturesSoundsAndObjectsByFileName) {
  const std::shared_ptr<Bundle> bundle = Bundle::Load("extras");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(Bundle::Find("extras"), bundle);
  // Names come without folder or extension and in sorted order, and the text file is left out.
  EXPECT_THAT(bundle->AssetNames(), ElementsAre("lamp", "tall", "tap", "wide"));

  const auto wide = std::get<std::shared_ptr<Texture>>(bundle->LoadAsset("wide"));
  EXPECT_EQ(wide->Size(), Vec2(512, 256));
  EXPECT_EQ(wide->Name(), "wide");
  EXPECT_EQ(std::get<std::shared_ptr<Texture>>(bundle->LoadAsset("tall"))->Size(), Vec2(20, 40))
      << "a name too long for the header comes in a pax record";
  EXPECT_EQ(std::get<std::shared_ptr<Texture>>(bundle->LoadAsset("wide")), wide) << "made once";

  const auto tap = std::get<std::shared_ptr<AudioClip>>(bundle->LoadAsset("tap"));
  EXPECT_EQ(tap->Name(), "tap");
  EXPECT_NEAR(tap->Length(), 0.1f, 0.1f);

  const Ref<Object> lamp = std::get<Ref<Object>>(bundle->LoadAsset("lamp"));
  EXPECT_EQ(lamp->Name(), "lamp");
  EXPECT_TRUE(lamp->Get<SpriteRenderer>() && lamp->FindChild("Glow"));
  EXPECT_FALSE(FindObject("lamp")) << "dormant, like a template";

  EXPECT_TRUE(std::holds_alternative<std::monostate>(bundle->LoadAsset("readme")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(bundle->LoadAsset("")));
}

TEST_F(Bundles, UnloadingTakesTheObjectsAlongButNotWhatOthersHold) {
  const std::shared_ptr<Bundle> bundle = Bundle::Load("extras");
  const auto wide = std::get<std::shared_ptr<Texture>>(bundle->LoadAsset("wide"));
  const Ref<Object> lamp = std::get<Ref<Object>>(bundle->LoadAsset("lamp"));
  Bundle::UnloadAll();
  EXPECT_FALSE(Bundle::Find("extras"));
  // A Ref does not keep its object alive, so it turns false when the bundle goes. The shared
  // pointer to the texture does, so its pixels stay readable.
  EXPECT_FALSE(lamp);
  EXPECT_EQ(wide->Pixels()->width, 512);
}

TEST_F(Bundles, AMissingOrDamagedFileIsLoggedAndNotListed) {
  for (const char* name : {"nothing", "torn", "forged"}) {
    EXPECT_FALSE(Bundle::Load(name)) << name;
    // A failed load must leave nothing behind that a later Find would return.
    EXPECT_FALSE(Bundle::Find(name)) << name;
  }
  EXPECT_TRUE(Logged("There is no bundle \"nothing\""));
  EXPECT_TRUE(Logged("\"torn\" cannot be read: it ends within a file"));
  EXPECT_TRUE(Logged("\"forged\" cannot be read: a header's checksum is wrong"));
}

}  // namespace
}  // namespace engine
