/*
 * Plays small scenes written in YAML against two tar bundles held in memory, and checks which
 * pictures, sounds and objects reach the components that ask for them. One set of archives serves
 * each scene here, and the first two tests share a gallery in which some requests fit and others
 * cannot be met. Results are read from the components, from the log and from the list of open
 * bundles, which outlives a single component and shows how often a bundle was opened. The last
 * test covers a component that keeps its settings and acts on none of them.
 */
#include "desktop/progress/launch/apply_asset_from_bundle.h"
#include "desktop/progress/launch/apply_loaded_assets.h"
#include "desktop/progress/launch/load_asset_bundle.h"
#include "engine/media/audio_source.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "support/player.h"
#include "support/tar.h"

namespace game {
namespace {

using support::Find;
using support::Logged;
using support::Player;
using support::Tar;

// The keys are paths in the content folder, so each archive stands in for a bundle file there. The
// picture is twice as wide as high, which would show up swapped sides. Only "extras" has all three
// kinds of asset, while "spare" has just the sound.
std::map<std::string, std::string> BundleFiles() {
  const std::string sound = Content(Content::FindFolder()).ReadFile("sounds/effects/tap.ogg");
  return {{"AssetBundles/extras", Tar({{"wide.png", EncodePng(Bitmap(512, 256))},
                                       {"tap.ogg", sound},
                                       {"lamp.yaml", "SpriteRenderer: {sprite: emoji/🏮}\n"}})},
          {"AssetBundles/spare", Tar({{"tap.ogg", sound}})}};
}

/// Whoever asks for "wide", "tap" or "lamp" of "extras".
Player Gallery() {
  // The bundle "missing" has no archive, and "wide" is listed among the objects to instantiate
  // although it is a picture, so the loader meets both failures. Painting's assetNameId counts
  // from zero: 1 in [tap, wide] picks "wide". Wrong, Mute and Bare each lack one thing: a fitting
  // asset, an audio source, or something to show a picture on.
  return Player::InYaml(R"(
  - use: kit/camera
  - name: Loader
    LoadAssetBundle:
      bundleNames: [extras, missing]
      objectsToInstantiate:
        - {bundleNames: [extras], assetNames: [lamp]}
        - {bundleNames: [extras], assetNames: [wide]}
  - {name: Painting, SpriteRenderer: {}, ApplyAssetFromBundle: {bundleNames: [extras], assetNames: [tap, wide], assetNameId: 1}}
  - {name: Radio, AudioSource: {}, ApplyAssetFromBundle: {bundleNames: [extras], assetNames: [tap], assetType: AudioClip}}
  - {name: Wrong, SpriteRenderer: {}, ApplyAssetFromBundle: {bundleNames: [extras], assetNames: [tap]}}
  - {name: Mute, ApplyAssetFromBundle: {bundleNames: [extras], assetNames: [tap], assetType: AudioClip}}
  - {name: Bare, ApplyAssetFromBundle: {bundleNames: [extras], assetNames: [wide]}}
  - name: Canvas
    Canvas: {}
    children:
      - {name: Poster, Widget: {size: 100}, Image: {}, ApplyAssetFromBundle: {bundleNames: [extras], assetNames: [wide]}}
      - {name: Both, Widget: {size: 100}, Image: {}, SpriteRenderer: {}, ApplyAssetFromBundle: {bundleNames: [extras], assetNames: [wide]}}
)",
                        {.files = BundleFiles(), .bare = true});
}

TEST(AssetBundles, PicturesSoundsAndObjectsComeFromTheirBundles) {
  Player player = Gallery();
  // The components are read without a step first, so the assets must be in place by the time the
  // player is returned.
  const std::shared_ptr<Sprite> painting = Find<SpriteRenderer>("Painting")->sprite;
  ASSERT_TRUE(painting);
  EXPECT_EQ(painting->PixelSize(), Vec2(512, 256));
  EXPECT_EQ(painting->pivot, Vec2(0.5f));
  EXPECT_EQ(painting->Name(), "wide");
  EXPECT_EQ(Find<Image>("Poster")->sprite->Name(), "wide");
  // Both has a renderer and an image, and just one of them gets the sprite.
  EXPECT_TRUE(Find<SpriteRenderer>("Both")->sprite && !Find<Image>("Both")->sprite) << "the renderer comes first";

  const AudioSource& radio = *Find<AudioSource>("Radio");
  EXPECT_EQ(radio.clip->Name(), "tap");
  // The clip is put on the source but not started.
  EXPECT_FALSE(radio.IsPlaying());

  EXPECT_TRUE(FindObject("lamp")->Get<SpriteRenderer>()) << "a copy in the scene";
  EXPECT_TRUE(Logged("Invalid cast.\n\"wide\" of the bundle \"extras\" is no object"));
  // The loader and the applying objects all name "extras", yet they share one open bundle, and the
  // failed "missing" adds no entry.
  EXPECT_EQ(Bundle::Loaded().size(), 1u) << "opened once for all";
}

TEST(AssetBundles, WhatCannotBeAppliedIsLoggedAndTheLoaderTakesItsBundlesAlong) {
  Player player = Gallery();
  // Wrong names no assetType and "tap" is a sound, so the renderer is left with no sprite instead
  // of a wrong one.
  EXPECT_FALSE(Find<SpriteRenderer>("Wrong")->sprite);
  EXPECT_TRUE(Logged("\"tap\" of the bundle \"extras\" is of another kind than was asked for"));
  EXPECT_TRUE(Logged("AudioSource is missing!"));
  EXPECT_TRUE(Logged("Sprite renderer and image scripts are missing!"));

  const Ref<LoadAssetBundle> loader = LoadAssetBundle::Instance();
  loader->LoadBundles();
  EXPECT_TRUE(Logged("There is no bundle \"missing\""));
  // No asset has an empty name, so the variant comes back holding nothing. The lookup still opens
  // "spare", which the loader's own bundleNames do not mention, and so there are two bundles to
  // close below.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(loader->GetObjectFromBundle("spare", "")));
  EXPECT_TRUE(Bundle::Find("spare")) << "opened all the same";

  engine::Destroy(ObjectOf(loader));
  // The frame lets the destruction run before the open bundles are counted.
  player.Step();
  EXPECT_TRUE(Bundle::Loaded().empty());
  EXPECT_TRUE(FindObject("lamp")) << "the copy stays";
  // A picture still shown and a sound still on its source stay with them.
  const std::shared_ptr<Sprite> painting = Find<SpriteRenderer>("Painting")->sprite;
  ASSERT_TRUE(painting);
  // Reading the width from the pixels shows that the picture's data is still there, and not just
  // the sprite that refers to it.
  EXPECT_EQ(painting->GetTexture()->Pixels()->width, 512);
  AudioSource& radio = *Find<AudioSource>("Radio");
  ASSERT_TRUE(radio.clip);
  radio.Play();
  EXPECT_TRUE(radio.IsPlaying());
}

TEST(AssetBundles, AChoiceOfLoadedAssetsIsOnlyKeptAsTheSceneWroteIt) {
  Player player = Player::InYaml(R"(
  - name: Speaker
    AudioSource: {}
    ApplyLoadedAssets:
      objectType: AudioSource
      pair: {asset: {assetName: chime, currentNameId: 2, bundleNames: [extras], assetNames: [tap]}, audioSource: /Speaker}
  - {name: Lamp, LoadAssetBundle: {objectsToInstantiate: [{bundleNames: [spare], assetNames: [none]}]}}
)",
                                 {.files = BundleFiles(), .bare = true});
  const ApplyLoadedAssets& choice = *Find<ApplyLoadedAssets>("Speaker");
  EXPECT_EQ(choice.objectType, ApplyLoadedAssets::ObjectType::AudioSource);
  EXPECT_EQ(choice.pair.asset.assetName, "chime");
  EXPECT_EQ(choice.pair.asset.currentNameId, 2);
  // The path /Speaker in the scene is resolved to the object itself.
  EXPECT_EQ(choice.pair.audioSource, engine::FindObject("Speaker"));
  EXPECT_FALSE(Find<AudioSource>("Speaker")->clip) << "it puts nothing on the source";
  EXPECT_FALSE(Bundle::Find("extras")) << "and opens no bundle";
  // The scene gives no currentNameId here, so the entry shows the default, -1, where the choice
  // above has the 2 that was written.
  EXPECT_EQ(Find<LoadAssetBundle>("Lamp")->objectsToInstantiate[0].currentNameId, -1);
}

}  // namespace
}  // namespace game
