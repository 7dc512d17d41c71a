#include "core/profile/aws_connection.h"
#include "core/profile/facebook_connection.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/local/folder_storage.h"
#include "engine/services/local/local_social.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/text/world_text.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::Player;

class DeveloperBench : public testing::Test {
 protected:
  Color ColorAt(Vec2 world) {
    const Bitmap picture = player.Picture();
    const glm::ivec2 point = Camera::Main()->WorldToScreen(WithZ(world, 0));
    const Pixel pixel = picture.At(point.x, picture.height - 1 - point.y);
    return Color(pixel.r / 255, pixel.g / 255, pixel.b / 255);
  }

  Player player = Player::In("developer", {.bare = true});
};

TEST_F(DeveloperBench, ShowsFramesAndOutlines) {
  player.Screenshot("developer");
  EXPECT_EQ(ColorAt({-8.8f, 0}), Color(0, 0, 1));
  EXPECT_EQ(ColorAt({0, -4.91f}), Color(0, 1, 0));
  EXPECT_EQ(ColorAt({0, -3}), Color(1, 0, 0));
  EXPECT_FALSE(Find<LineRenderer>("Thing1")->points.empty());
}

TEST_F(DeveloperBench, TheSpaceBarScattersCopiesThatLastFiveSeconds) {
  player.PressKey(Key::space);
  const Ref<Object> star = FindObject("FallingStar");
  EXPECT_EQ(star->Position(), glm::round(star->Position()));
  player.Wait(4.8f);
  EXPECT_TRUE(star);
  player.Wait(0.3f);
  EXPECT_FALSE(star);
}

TEST_F(DeveloperBench, TheOneSwatchChangesColourAndTheTorchMeasures) {
  const auto swatch = Find<SpriteRenderer>("Swatch");
  const Color before = swatch->color;
  const Ref<Object> copy = Instantiate(ObjectOf(swatch));
  player.Step();
  EXPECT_FALSE(copy);
  player.Tap(swatch);
  EXPECT_NE(swatch->color, before);

  player.Tap("Torch");
  EXPECT_THAT(support::LoggedLines(), testing::IsSupersetOf({"pogodio sam nesto", "2"}));
}

TEST_F(DeveloperBench, ReachesTheManagersServices) {
  const Ref<Object> managers = Object::Create("Managers");
  managers->Add<XmlLoader>();
  managers->Add<XmlSaver>();
  managers->Add<FacebookConnection>();
  managers->Add<AwsConnection>()->S3BucketName = "saves";
  CreateFolder(FolderStorage::Folder() / "saves");
  player.Wait(2.5f);

  const Path bucket = FolderStorage::Folder() / "saves";
  WriteFile(bucket / "keep.xml", "<profile/>");
  WriteFile(bucket / "empty.xml", "<profile/>");
  const auto answered = [&](const std::string& key, const std::string& answer) {
    player.Tap(key);
    player.WaitUntil([&] { return ContainsText(Find<WorldText>("Report")->text, answer); }, 2);
  };

  answered("ListBuckets", "bucket = saves");
  answered("ListObjects", "keep.xml\n");
  EXPECT_TRUE(ContainsText(Find<WorldText>("Report")->text, "empty.xml\n"));
  answered("DeleteCloudCopy", "deleted objects \nempty.xml");
  EXPECT_TRUE(FileExists(bucket / "keep.xml") && !FileExists(bucket / "empty.xml"));

  player.Tap("Share");
  player.Tap("Invite");
  const std::string journal = ReadFile(LocalSocial::Journal()).value_or("");
  EXPECT_THAT(Split(journal, '\n'), testing::IsSupersetOf({testing::StartsWith("share\thttps://larkhollow.example"),
                                                           testing::StartsWith("request\tLarkhollow\t")}));

  Settings::Read("social: {friends: [Bo, Cy]}", "the test");
  WriteFile(LocalSocial::AccountFile(), "ann@example.com");
  answered("ListFriends", "BoCy");
}

}  // namespace
}  // namespace game
