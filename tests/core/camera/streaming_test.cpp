/*
 * Checks that pictures are loaded as they come into view and let go when they are out of it. The
 * first tests move the camera over a map and watch its queue, whose limit `amountToLoad` sets how
 * many loads may run at once. The StreamedSprite tests load single pictures through a chunk,
 * directly or with the loader. Loads end some frames after they begin, so the tests step the
 * player before they look at the results.
 */
#include "core/camera/camera_controller.h"
#include "core/launch/game_manager_mobile.h"
#include "core/map/addressables_loader.h"
#include "core/map/chunk_controller.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::Logged;
using support::Player;
using enum SpriteAddressable::State;

std::string PictureOn(const char* name) {
  // A streamed picture has no sprite until its load has ended, hence the check.
  const auto sprite = Find<SpriteRenderer>(name)->sprite;
  return sprite ? sprite->Name() : "";
}

TEST(Streaming, EveryPictureInViewIsHeldAndFarOnesAreNot) {
  Player player = Player::In("countryside", {.bare = true});
  const auto camera = CameraController::Instance();
  for (const Vec3 place : {Vec3(-20, 20, -40), Vec3(0, 20, -20), Vec3(20, 20, 0)}) {
    camera->SetPosition(place);
    player.Step();
    player.WaitUntil([&] { return camera->IsAllLoaded(); });
    int released = 0;
    for (const auto& picture : FindAll<SpriteAddressable>()) {
      if (picture->renderer->sprite) continue;
      ++released;
      // An empty renderer has nothing to be seen, so the picture is put on for a moment to ask
      // whether it would be in view, and taken off again before the next place.
      picture->renderer->sprite = FindAsset<Sprite>(picture->spriteReference.address);
      EXPECT_FALSE(picture->renderer->IsSeen()) << picture->Name();
      picture->renderer->sprite = nullptr;
    }
    // At the two outer places many pictures must be missing, or the check in the loop would have
    // had nothing to test.
    if (place.x != 0) EXPECT_GT(released, 10);
    EXPECT_NE(PictureOn("Fountain"), "");
  }
  EXPECT_TRUE(camera->IsSpriteVisible("emoji/🌲"));
  EXPECT_FALSE(camera->IsSpriteVisible("emoji/🌻"));
}

TEST(Streaming, LoadsBeginOneAFrameUpToTheLimitAndALostOneIsNotWaitedFor) {
  Player player = Player::In("countryside", {.bare = true});
  const auto camera = CameraController::Instance();
  player.Step(3);
  // With a limit of 1, a destroyed picture that kept its slot would let no other load begin, and
  // the wait below would not end.
  camera->amountToLoad = 1;
  player.WaitUntil([&] { return camera->currentLoading == 1; });
  // Destroys the picture whose load is under way. The count must still return to 0 after it.
  for (const auto& picture : FindAll<SpriteAddressable>()) {
    if (picture->state == loading) DestroyNow(&picture->Owner());
  }
  player.WaitUntil([&] {
    EXPECT_LE(camera->currentLoading, 1);
    return camera->IsAllLoaded();
  });
  EXPECT_EQ(camera->currentLoading, 0);
}

TEST(Streaming, ChunksLoadInTheOrderInWhichTheyCameIntoView) {
  // The limit of 0 lets chunks come into view without starting a load. At x = 10 the view spans 2
  // to 18 and holds only the east chunk, from 2 to 10; at x = 0 it spans -8 to 8 and touches both.
  // The west one stands first in the scene, so loading in scene order would give the wrong result.
  Player player = Player::InYaml(R"(
- use: map/camera
  with: {east: 30}
  position: [10, 20, -20]
  CameraController: {chunkParent: /Chunks, amountToLoad: 0}
- {name: West, SpriteRenderer: {}, SpriteAddressable: {spriteReference: emoji/🌲}}
- {name: East, SpriteRenderer: {}, SpriteAddressable: {spriteReference: emoji/🌻}}
- name: Chunks
  rotation: [45, 0, 0]
  children:
    - name: WestChunk
      position: [-6, 0]
      SpriteRenderer: {sprite: shapes/square, size: [8, 6], enabled: false}
      ChunkController: {sprites: [{spriteAddressable: /West}]}
    - name: EastChunk
      position: [6, 0]
      SpriteRenderer: {sprite: shapes/square, size: [8, 6], enabled: false}
      ChunkController: {sprites: [{spriteAddressable: /East}]}
)",
                                 {.bare = true});
  const auto camera = CameraController::Instance();
  player.Step(2);
  camera->SetPosition({0, 20, -20});
  player.Step(2);
  // Raising the limit to 1 starts a single load, which shows who is first in the queue.
  camera->amountToLoad = 1;
  player.WaitUntil([&] { return camera->currentLoading == 1; });
  EXPECT_EQ(Find<SpriteAddressable>("East")->state, loading);
  EXPECT_EQ(Find<SpriteAddressable>("West")->state, unloaded);
  player.WaitUntil([&] { return camera->IsAllLoaded(); });
}

class StreamedSprite : public testing::Test {
 protected:
  Player player = Player::InYaml(R"(
- {name: Gem, SpriteRenderer: {}, SpriteAddressable: {atlasReference: shapes, atlasedSpriteName: gem}}
- {name: Card, Image: {enabled: false}, SpriteAddressable: {image: ., isOnMap: false, spriteReference: shapes/star}}
- {name: Chunk, ChunkController: {sprites: [{spriteAddressable: Gem}]}, AddressablesLoader: {}}
)",
                                 {.bare = true});
  // Gem is drawn by a sprite renderer and comes from an atlas; Card is drawn by an image that
  // starts disabled and has an address of its own.
  Ref<SpriteAddressable> gem = Find<SpriteAddressable>("Gem"), card = Find<SpriteAddressable>("Card");
};

TEST_F(StreamedSprite, IsReleasedWhenDroppedOnItsWayAndWhileItsObjectIsOff) {
  const auto chunk = Find<ChunkController>("Chunk");
  chunk->Show();
  // Hidden before the load has ended, so the picture that arrives later must not be kept.
  chunk->Hide();
  player.Step(3);
  EXPECT_EQ(std::pair(gem->state, PictureOn("Gem")), std::pair(unloaded, std::string()));

  gem->Owner().SetActive(false);
  // While the object is off, the state becomes `loaded` at once although no picture is held. From
  // here on the state stays as it is, and the picture comes and goes with the object.
  chunk->Show();
  EXPECT_EQ(gem->state, loaded);
  for (const bool active : {true, false, true}) {
    gem->Owner().SetActive(active);
    player.Step(3);
    EXPECT_EQ(PictureOn("Gem"), active ? "gem" : "");
    EXPECT_EQ(gem->state, loaded);
  }
}

TEST_F(StreamedSprite, ReportsWhatItCannotShow) {
  gem->atlasedSpriteName = "opal";
  gem->LoadSprite(true);
  player.Step(3);
  EXPECT_TRUE(Logged("Gem"));

  // An atlas that cannot be found puts the state back to `unloaded`.
  gem->atlasReference = "nowhere";
  gem->LoadSprite(false);
  player.Step(3);
  EXPECT_EQ(gem->state, unloaded);

  gem->atlasReference = "";
  gem->LoadSprite(true);
  EXPECT_TRUE(Logged("Gem: There is no valid asset reference!"));
  EXPECT_EQ(gem->state, loaded);
}

TEST_F(StreamedSprite, ATaskImageIsWaitedForUntilItArrivesOrCannot) {
  auto& awaited = *GameManagerMobile::currentlyLoadingTasksImages;
  for (const char* address : {"shapes/star", "shapes/missing", ""}) {
    // Drops the picture of the round before, so that each address is loaded afresh.
    card->UnloadSprite(true, false);
    card->spriteReference.address = address;
    awaited = {card};
    card->LoadSprite(true);
    player.Step(3);
    // A failed load must leave the waiting list too, or whoever waits for the task images would
    // wait for ever.
    EXPECT_TRUE(awaited.empty()) << address;
    EXPECT_EQ(card->image->Enabled(), address == std::string("shapes/star"));
  }
  card->spriteReference.address = "shapes/star";
  card->LoadSprite(true);
  player.Step(3);
  // The picture is on the card by now, so the next call has to clear the list itself, without a
  // frame in between.
  awaited = {card};
  card->LoadSprite(true);
  EXPECT_TRUE(awaited.empty()) << "a picture that is there already";
}

TEST_F(StreamedSprite, EachOfTwoOverlappingLoadsShowsItsPictureAsItEnds) {
  const auto shown = [&] { return std::pair(card->state, card->image->sprite ? card->image->sprite->Name() : ""); };
  card->LoadSprite(true);
  player.Step(1);
  // Unloading does not call off the load of the star. It arrives first and is shown, with the
  // state already `loaded`, and the heart replaces it one step later.
  card->UnloadSprite(true, false);
  card->spriteReference.address = "shapes/heart";
  card->LoadSprite(true);
  player.WaitUntil([&] { return card->image->sprite != nullptr; });
  EXPECT_EQ(shown(), std::pair(loaded, std::string("star")));
  player.Step(1);
  EXPECT_EQ(shown(), std::pair(loaded, std::string("heart")));
}

TEST_F(StreamedSprite, TheLoaderFillsBothDisplays) {
  const auto loader = AddressablesLoader::Instance();
  loader->LoadAtlasedSprite("shapes", "heart", Find<SpriteRenderer>("Gem"), card->image);
  // This call and the next fail on the image that the first one fills. The heart that is still
  // there at the end shows that a failed load does not clear the display.
  loader->LoadAtlasedSprite("nowhere", "opal", nullptr, card->image);
  loader->LoadSprite({}, nullptr, card->image);
  player.Step(3);
  EXPECT_EQ(PictureOn("Gem"), "heart");
  EXPECT_EQ(card->image->sprite->Name(), "heart");
  EXPECT_TRUE(Logged("neuspesno opal") && Logged("Sprite address invalid!"));
}

}  // namespace
}  // namespace game
