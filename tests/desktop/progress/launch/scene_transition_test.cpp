/*
 * Counts frames while a room's root scales up for its close-up and back down, and follows the zoom
 * clip that darkens a shade at the same time. The first two tests build a bare room whose trigger
 * names "closeup" and load or unload scenes directly; they differ in zone type and in whether the
 * root has a clip player. The last one plays a real room by taps. The steps add up within a test,
 * so an extra frame in one place shifts the checks after it.
 */
#include "desktop/progress/launch/scene_transition.h"

#include "engine/animation/clip_player.h"
#include "engine/media/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::Player;

/// A room whose root leans in while "closeup" arrives on top of it, with the game's own zoom clips, which darken the
/// root's "ZoomShade". `rootExtras` is added to the root's keys.
Player Room(const std::string& zoneType, const std::string& rootExtras) {
  // The text goes through fmt, so braces meant for YAML are doubled. The two single pairs are
  // filled in the order of the text: first rootExtras, then zoneType, the reverse of the
  // parameters.
  return Player::InYaml(
      fmt::format(R"(
  - use: kit/camera
  - use: desktop/zoom
  - name: Room
    tag: ParentScene
    {}
    children:
      - {{name: ZoomShade, SpriteRenderer: {{color: "#00000000"}}}}
      - name: Triggers
        children:
          - {{use: kit/zone, name: Desk, ZoneTriggerControl: {{zoneType: {}, ID: "Desktest*closeup"}}, SceneTransition: {{}}}}
)",
                  rootExtras, zoneType),
      {.files = {{"scenes/closeup.yaml", "objects: []"}, {"scenes/other.yaml", "objects: []"}}, .bare = true});
}

/// Of the root that leans.
float Scale() { return FindWithTag("ParentScene")->LocalScale().x; }
// Needs a root with a ClipPlayer, so it is of use only where rootExtras adds one.
bool Zooming() { return Find<ClipPlayer>("Room")->IsPlaying(); }
float Shade() { return Find<SpriteRenderer>("ZoomShade")->color.a; }

TEST(SceneTransition, TheRoomLeansInForItsCloseUpAndBackForAnyUnload) {
  Player player = Room("zoomZone", "ClipPlayer: {}");
  const float darkest = 0.45f;
  // The lean takes sixteen frames, about 0.27 seconds at 60 frames a second. A shorter clip would
  // have ended by then, and a second play could not be told from a late first one.
  ASSERT_GT(SceneTransitionInfo::Instance()->zoomInSceneAnimation->Length(), 16.0f / 60)
      << "the clips outlast the change, so the second play must begin them again";
  Scenes::Load("other", LoadMode::Additive);
  player.Step(2);
  EXPECT_EQ(Scale(), 1) << "another scene";

  Scenes::Load("closeup", LoadMode::Additive);
  player.Step();
  EXPECT_TRUE(Zooming());
  EXPECT_EQ(Find<ClipPlayer>("Room")->clip, SceneTransitionInfo::Instance()->zoomInSceneAnimation)
      << "the zoom's clip becomes the root's own";
  // One frame has passed since the load, so this makes fifteen and the next step is the sixteenth.
  player.Step(14);
  EXPECT_LT(Scale(), 1.2f);
  EXPECT_GT(Shade(), 0.3f) << "the first play is nearly over";
  player.Step();
  EXPECT_EQ(Scale(), 1.2f) << "on the sixteenth frame";
  EXPECT_TRUE(Zooming());
  EXPECT_LT(Shade(), 0.1f) << "the clip begins again";
  player.Step(25);
  EXPECT_FALSE(Zooming());
  EXPECT_FLOAT_EQ(Shade(), darkest);
  EXPECT_EQ(Scale(), 1.2f);

  // "closeup" is still loaded at this point; it is the unload of the unrelated scene that sends
  // the room back.
  Scenes::Unload("other");
  player.Step(16);
  EXPECT_EQ(Scale(), 1) << "any unload";
  EXPECT_TRUE(Zooming());
  EXPECT_EQ(Find<ClipPlayer>("Room")->clip, SceneTransitionInfo::Instance()->zoomOutSceneAnimation);
  EXPECT_GT(Shade(), 0.35f) << "the clip back begins again as the room stands upright";
  player.Step(25);
  EXPECT_FALSE(Zooming());
  EXPECT_EQ(Shade(), 0);
}

TEST(SceneTransition, AnExitLeansOnlyBackAndARootWithoutClipsOnlyScales) {
  Player player = Room("direction", "");
  Scenes::Load("closeup", LoadMode::Additive);
  // Twenty frames are more than the sixteen of a full lean, so a lean that had begun would show.
  player.Step(20);
  EXPECT_EQ(Scale(), 1);

  Scenes::Unload("closeup");
  player.Step();
  // The way back starts at 1.2 although the room never leaned in. An even change of 0.2 over
  // sixteen frames leaves 1.1875 after the first, just above the bound.
  EXPECT_GT(Scale(), 1.18f) << "from leaning in, towards upright";
  player.Step(15);
  EXPECT_EQ(Scale(), 1);
}

TEST(SceneTransition, TheParlourLeansIntoItsSideboardAndBack) {
  Player player = Player::In("keepsake_room", {.edition = "desktop", .bare = true});
  EXPECT_EQ(Find<SpriteRenderer>("Painting")->sprite->Name(), "painting") << "from the bundle";
  EXPECT_TRUE(FindObject("flowers"));
  player.WaitFor("Sideboard");
  player.Screenshot("keepsake-room");

  player.Tap("Sideboard");
  player.WaitForScene("keepsake_room_ZZ_sideboard");
  // Two times eight frames make up the sixteen of the lean, with a picture taken halfway.
  player.Step(8);
  player.Screenshot("keepsake-room-leaning");
  player.Step(8);
  EXPECT_EQ(Scale(), 1.2f);
  player.Wait(0.5f);
  player.Screenshot("keepsake-sideboard");

  player.Tap("MusicBox");
  const AudioSource& tune = *Find<AudioSource>("MusicBox");
  EXPECT_TRUE(tune.IsPlaying());
  EXPECT_EQ(tune.clip->Name(), "musicbox");

  player.Tap("Shut");
  player.WaitForScene("keepsake_room");
  player.Step(16);
  EXPECT_EQ(Scale(), 1);
  // The scale alone would not show that the close-up is gone, so the list of scenes is asked too.
  EXPECT_FALSE(Scenes::Find("keepsake_room_ZZ_sideboard"));
}

}  // namespace
}  // namespace game
