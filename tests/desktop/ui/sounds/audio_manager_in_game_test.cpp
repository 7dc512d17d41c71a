/*
 * Loads scenes one after another and checks that the lasting sound manager takes its volumes from
 * the options at a play scene, but not at one whose name begins with 00. The two scenes hold no
 * objects, so what still sounds after a load is the manager kept from the start.
 */
#include "desktop/ui/sounds/audio_manager_in_game.h"

#include "desktop/progress/menu_options.h"
#include "engine/content/assets.h"
#include "engine/media/audio_source.h"
#include "support/player.h"

namespace game {
namespace {

using support::Player;

// Music, interface, voices: the expected list in the test follows this order.
std::vector<float> Volumes(const AudioManagerInGame& audio) {
  return {audio.backgroundMusicAudioSource->volume, audio.uiButtonAudioSource->volume, audio.dialogVoices->volume};
}

TEST(InGameSound, FollowsTheOptionsAtEachLoadOfAPlayScene) {
  Player player =
      Player::InYaml("  - use: desktop/managers\n  - use: desktop/sounds\n",
                     {.edition = "desktop",
                      .files = {{"scenes/00_01_Credits.yaml", "objects: []"}, {"scenes/cellar.yaml", "objects: []"}},
                      .bare = true});
  AudioManagerInGame& audio = *AudioManagerInGame::Instance();
  EXPECT_TRUE(audio.backgroundMusicAudioSource->IsPlaying());
  EXPECT_EQ(audio.backgroundMusicAudioSource->clip, FindAsset<AudioClip>("music/map"));

  MenuOptions& options = *MenuOptions::Instance();
  options.music = 0.7f;
  options.sound = 0.6f;
  options.voices = 0.5f;
  // The options have already changed here, so equality after the credits shows that this load
  // passed them by.
  const std::vector<float> before = Volumes(audio);
  Scenes::Load("00_01_Credits");
  player.Step(2);
  EXPECT_EQ(Volumes(audio), before) << "a scene marked 00 sets its own";
  Scenes::Load("cellar");
  player.Step(2);
  EXPECT_EQ(AudioManagerInGame::Instance().Get(), &audio);
  EXPECT_EQ(Volumes(audio), (std::vector<float>{0.7f, 0.6f, 0.5f}));

  audio.PlayButtonSoundOnMouseEnter();
  EXPECT_EQ(audio.uiButtonAudioSource->clip, FindAsset<AudioClip>("effects/hover"));
  EXPECT_TRUE(audio.uiButtonAudioSource->IsPlaying());
  audio.uiButtonAudioSource->Stop();
  // With the default sounds off, a click must leave the source silent; it was stopped just before
  // so that the hover sound cannot be mistaken for one.
  audio.useDefaultButtonSounds = false;
  audio.PlayButtonSoundOnClick();
  EXPECT_FALSE(audio.uiButtonAudioSource->IsPlaying());
}

}  // namespace
}  // namespace game
