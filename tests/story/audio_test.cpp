/*
 * Checks the game's sound by playing scenes and then reading the audio sources, their volumes and
 * the log. Tests on the Mixer fixture steer AudioManagerMobile directly, while the others load a
 * bare scene and show what sound objects, the title's AudioManager or video subtitles do by
 * themselves. Results depend on timing: a wait picks the moment that an expectation sees, so
 * changing its length changes what is tested.
 */
#include "core/launch/game_manager_mobile.h"
#include "core/profile/xml_loader.h"
#include "engine/content/assets.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "story/audio/audio_manager.h"
#include "story/audio/audio_manager_mobile.h"
#include "story/audio/tq_object_sound.h"
#include "story/audio/tq_sound.h"
#include "story/video/video_subtitles.h"
#include "support/log_watch.h"
#include "support/player.h"

namespace game {
namespace {

using enum AudioSourceType;
using support::Find;
using support::Player;
using support::TimesLogged;

std::shared_ptr<AudioClip> Clip(const std::string& address) { return FindAsset<AudioClip>(address); }

// Clips are matched by pointer, which relies on FindAsset giving the same object for the same
// address. A silent source that holds the clip is not counted.
int TimesPlaying(const std::string& address) {
  return static_cast<int>(std::ranges::count_if(FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
    return source->clip == Clip(address) && source->IsPlaying();
  }));
}

class Mixer : public testing::Test {
 protected:
  // The order of these members matters: loading the scene creates the mixer, so the player must
  // come before the references taken from it.
  Player player = Player::In("sounds");
  AudioManagerMobile& mixer = *AudioManagerMobile::Instance();
  AudioSource& music = *mixer.musicAudioSource;

  Mixer() { player.Wait(1.1f); }

  void Enter(const std::string& scene) {
    Scenes::Load(scene);
    player.Wait(1.2f);
  }
};

TEST_F(Mixer, StartsAtTheProfilesVolumes) {
  const float musicVolume = XmlLoader::profile->MusicVolume;
  EXPECT_EQ(music.volume, musicVolume);
  mixer.SetEffectsVolume(0.77f);
  EXPECT_EQ(mixer.ambientAudioSources.back()->volume, musicVolume);
  EXPECT_EQ(mixer.SFXAudioSources.back()->volume, 0.77f);
  EXPECT_EQ(mixer.GetVolume(SFX), 0.77f);
  EXPECT_EQ(mixer.GetVolume(AMBIENT), 0.2f);
}

TEST_F(Mixer, AFullPoolDropsTheSoundAndAStopFindsOneSource) {
  // Takes up every effects source, so the bell finds none free. One stop then frees one source,
  // which is enough for the next tap.
  for (size_t i = 0; i < mixer.SFXAudioSources.size(); ++i) mixer.PlaySound(SFX, Clip("effects/spin"), true);
  player.Tap("Bell0");
  EXPECT_EQ(TimesPlaying("effects/note1"), 0);
  mixer.StopPlayingSound(Clip("effects/spin"));
  player.Tap("Bell0");
  EXPECT_EQ(TimesPlaying("effects/note1"), 1);

  // With, say, 5 effects sources, 4 still play the clip here. The music source now holds it too
  // without playing, and the stop ends at that match, so the count stays 4.
  music.SetClip(Clip("effects/spin"));
  mixer.StopPlayingSound(Clip("effects/spin"));
  EXPECT_EQ(TimesPlaying("effects/spin"), Count(mixer.SFXAudioSources) - 1)
      << "the silent music source ends the search";
}

TEST_F(Mixer, OverlappingFadesRestoreTheFirstVolume) {
  mixer.SetVolumeToSource(MUSIC, 0.8f);
  mixer.PlaySound(MUSIC, Clip("music/map"), true);
  mixer.FadeOutMusic(1);
  player.Wait(0.3f);
  EXPECT_LT(music.volume, 0.4f);
  EXPECT_EQ(mixer.GetVolume(MUSIC), 0.8f);
  // This fade starts when the first has already lowered the volume. Taking the lowered value as
  // the one to restore would leave the music below 0.8.
  mixer.FadeOutAll(1);
  player.Wait(1.2f);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.volume, 0.8f);
}

TEST_F(Mixer, ANewPlayEndsAFadeAtTheVolumeLastSet) {
  mixer.PlaySound(MUSIC, Clip("music/map"), true);
  mixer.FadeOutMusic(1);
  player.Wait(0.3f);
  // Set in the middle of the fade, 0.6 becomes the volume to return to. The wait after the new
  // play would let a fade that went on stop the new clip or lower it.
  mixer.SetVolumeToSource(MUSIC, 0.6f);
  mixer.PlaySound(MUSIC, Clip("music/title"), true);
  player.Wait(1);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.volume, 0.6f);
}

TEST_F(Mixer, ScenesChangeTheMusicAndLeaveTheAmbience) {
  const AudioManagerMobile::AmbinetSoundMobile night{Clip("ambience/night"), true, true};
  mixer.sceneMusic = {{"lanterns", Clip("music/puzzle"), true, true, std::vector(7, night)},
                      {"hooks", nullptr, false, false, {{Clip("effects/pop"), true, false}}}};
  for (int visit = 0; visit < 2; ++visit) Enter("lanterns");
  EXPECT_EQ(TimesPlaying("music/puzzle"), 1);
  EXPECT_EQ(TimesPlaying("ambience/night"), 7) << "the second visit reuses the extra channels";
  EXPECT_TRUE(support::IsShown("Ambience/Channel_07"));

  // This scene has no entry in sceneMusic: the music stops and the ambience plays on.
  Enter("drawing");
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(TimesPlaying("ambience/night"), 7);
  Enter("hooks");
  EXPECT_TRUE(mixer.ambientAudioSources[0]->loop) << "an entry switches looping on, never off";
  EXPECT_TRUE(FindObject("New Ambient Object"));
}

TEST_F(Mixer, AHeldInstrumentLoopsAndFadesWhenReleased) {
  player.Press("Accordion");
  player.Wait(Clip("effects/spin")->Length() + 1);
  player.Release();
  EXPECT_EQ(TimesPlaying("effects/spin"), 1);
  player.Wait(0.6f);
  EXPECT_EQ(TimesPlaying("effects/spin"), 0);
}

TEST_F(Mixer, RepeatsKeepTheirFirstClipAndNothingStartsDuringALoad) {
  TqSound& sound = *Find<TqSound>("Bell0");
  // Plays at 0, 0.5 and 1 s fall within the 1.2 s wait, hence three ticks. The second call neither
  // swaps the clip nor adds a play, and the delayed pop, due at 2 s, must not come after the stop
  // at 1.2 s.
  sound.PlayAudioInterval(Clip("effects/tick"), 0.5f);
  sound.PlayAudioInterval(Clip("effects/pop"), 0.5f);
  sound.PlayWithDelay(Clip("effects/pop"), 2);
  player.Wait(1.2f);
  sound.StopAudioInterval();
  player.Wait(2);
  GameManagerMobile::Instance()->isLoading = true;
  sound.PlayAudio(Clip("effects/pop"));
  EXPECT_EQ(TimesLogged("TQ: Playing tick"), 3);
  EXPECT_EQ(TimesLogged("TQ: Playing pop"), 0);
}

TEST(Sounds, NeedNoMixer) {
  Player player = Player::In("sounds", {.bare = true});
  player.Tap("Accordion");
  player.Tap("Drum");
  EXPECT_EQ(Find<AudioSource>("Drum")->volume, 1);

  // In clip lengths from the first tap: the second tap comes at 1, the status is Finished at 2.5
  // though a source still plays, and at 3.5 it is silent. That fits three repetitions, with
  // Finished set once the last has begun.
  const float length = Clip("effects/hammer")->Length();
  player.Wait(length);
  player.Tap("Drum");  // Refused: the last repetition has not begun.
  player.Wait(1.5f * length);
  EXPECT_EQ(Find<TqObjectSound>("Drum")->status, TqObjectSound::Status::Finished);
  EXPECT_EQ(TimesPlaying("effects/hammer"), 1);
  player.Wait(length);
  EXPECT_EQ(TimesPlaying("effects/hammer"), 0);
}

TEST(Sounds, RepeatTheirClipFromTheFrameAfterThePlay) {
  Player player = Player::In("sounds", {.bare = true});
  TqObjectSound& drum = *Find<TqObjectSound>("Drum");
  const AudioSource& source = *Find<AudioSource>("Drum");
  ASSERT_FALSE(source.IsPlaying());
  drum.Play();
  EXPECT_FALSE(source.IsPlaying()) << "the wait for a silent source still takes a frame";
  EXPECT_EQ(drum.status, TqObjectSound::Status::Playing);
  player.Step();
  EXPECT_TRUE(source.IsPlaying());
}

TEST(TitleAudio, TheBackgroundMusicRestsForAnExtraAndReturnsWhenItEnds) {
  Player player = Player::In("sounds", {.bare = true});
  AudioManager& audio = *AudioManager::Instance();
  audio.extrasMusicClips[1] = Clip("effects/win");
  audio.PlaySound(AudioTypes::MUSIC, Clip("music/puzzle"));
  // The first round lets the extra run out, 1.5 lengths after its tap; the second stops it
  // halfway. The music has to come back either way.
  for (const bool toItsEnd : {true, false}) {
    player.Tap("Stroll");
    player.Wait(Clip("effects/win")->Length() / 2);
    EXPECT_EQ(TimesPlaying("music/puzzle"), 0);
    EXPECT_NEAR(audio.extrasAudioProgressIndicator->fillAmount, 0.5f, 0.1f);
    toItsEnd ? player.Wait(Clip("effects/win")->Length()) : player.Tap("Stop");
    EXPECT_EQ(TimesPlaying("music/puzzle"), 1);
  }
  EXPECT_EQ(audio.extrasAudioProgressIndicator->fillAmount, 0);
}

TEST(TitleAudio, TheDefaultMusicStartsOnlyInTheMenuScene) {
  Player player = Player::InYaml("  - {use: audio/manager, AudioManager: {useDefaultMusic: true}}", {.bare = true});
  EXPECT_EQ(TimesPlaying("music/title"), 0);
  // The menu is known by this name, so naming the scene in play and loading it again turns it into
  // the menu.
  GameManagerMobile::menu = Scenes::ActiveName();
  Scenes::Load(Scenes::ActiveName());
  player.Step(3);
  EXPECT_EQ(TimesPlaying("music/title"), 1);
}

TEST(Subtitles, FollowTheVideoAtAnyFrameRate) {
  for (const float rate : {60.f, 25.f}) {
    Player player = Player::InYaml(R"(
  - name: Film
    VideoPlayer: {clip: intro, playOnEnable: true}
    Text: {enabled: false}
    VideoSubtitles:
      subtitlesList: [{startTime: 0.5, endTime: 1, subtitleText: One}, {startTime: 1.5, endTime: 2, subtitleText: Two}]
)",
                                   {.frameSeconds = 1 / rate, .bare = true});
    const Ref<Text> label = Find<Text>("Film");
    const Ref<VideoPlayer> video = Find<VideoPlayer>("Film");
    Find<VideoSubtitles>("Film")->StartSubtitles(label, video);
    // std::map keeps the times rising, as the film runs forward. At 25 frames a second a frame
    // lasts 0.04 s, so the check at 0.55 is made by about 0.59, at least one frame after One is
    // due, and the one at 1.9 comes before Two ends.
    for (const auto& [time, text] :
         std::map<double, std::string>{{0.4, ""}, {0.55, "One"}, {1.2, ""}, {1.9, "Two"}, {2.1, ""}}) {
      player.WaitUntil([&] { return video->Position() >= time; });
      EXPECT_EQ(label->Enabled() ? label->text : "", text) << time << " s at " << rate;
    }
  }
}

}  // namespace
}  // namespace game
