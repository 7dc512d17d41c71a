/*
 * Plays sounds and films in a small scene and compares what comes out with levels, times and
 * counts worked out beforehand. The WAV files made here hold steady levels, so a single frame of
 * the mix tells which sources are in it. A test that listens hands a device to Media, starts a
 * source, moves the player on so that the mixer learns of it, and then pulls the mix. Waiting
 * moves the game on and listening moves the sound on, independently of each other.
 */
#include <fstream>
#include <thread>

#include "ear.h"
#include "engine/content/assets.h"
#include "engine/host/sdl/sdl_sound.h"
#include "engine/media/audio_source.h"
#include "engine/media/media.h"
#include "engine/media/video_player.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "support/player.h"

namespace engine {
namespace {

using support::Find;
using support::Player;
using testing::ElementsAre;
using testing::FloatNear;

/// A WAV file of half a second in which each channel holds one value.
std::string SteadyWav(std::vector<float> channels, int frequency) {
  // The argument's type sets the width of the field, hence the int16_t casts below. Memory is
  // copied as it lies, which matches WAV only on a little-endian machine.
  const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
  std::string frame;
  // A level of 0.5 becomes 16384. Levels must stay below 1, since 32768 does not fit in 16 signed
  // bits.
  for (const float value : channels) frame += bytes(static_cast<int16_t>(value * 32768));
  const int frameSize = static_cast<int>(frame.size());
  // Half a second at 22050 in one channel is 11025 frames of 2 bytes, so 22050 bytes. The
  // frequency must be even, or this size and the loop below disagree.
  const int size = frameSize * frequency / 2;
  // The 36 bytes are what follows the first size besides the samples: 4 for "WAVE", 24 for the
  // format chunk and 8 for the head of the data chunk.
  std::string file = "RIFF" + bytes(36 + size) + "WAVEfmt " + bytes(16) + bytes(int16_t{1}) +
                     bytes(static_cast<int16_t>(channels.size())) + bytes(frequency) + bytes(frequency * frameSize) +
                     bytes(static_cast<int16_t>(frameSize)) + bytes(int16_t{16}) + "data" + bytes(size);
  for (int i = 0; i < frequency / 2; ++i) file += frame;
  return file;
}

std::string SampleFile(std::string_view path) { return Content(Content::FindFolder()).ReadFile(path); }

Player Studio(support::Setup setup = {}) {
  setup.bare = true;
  setup.files["sounds/mono.wav"] = SteadyWav({0.5f}, 22050);
  setup.files["sounds/stereo.wav"] = SteadyWav({0.25f, -0.25f}, 48000);
  return Player::InYaml(R"(
  - {name: Speaker, AudioSource: {clip: mono}}
  - {name: Film, VideoPlayer: {clip: intro, audioSource: /Speaker}}
  - name: Canvas
    Canvas: {}
    children: [{name: Screen, Widget: {}, RawImage: {}, AspectFitter: {aspectRatio: 1.7778}}]
)",
                        std::move(setup));
}

auto Levels(float left, float right) { return ElementsAre(FloatNear(left, 0.001f), FloatNear(right, 0.001f)); }

// Waits for the decoding, so that a mix pulled after the next step holds the sound and not
// silence.
std::shared_ptr<AudioClip> Decoded(const std::string& address) {
  std::shared_ptr<AudioClip> clip = FindAsset<AudioClip>(address);
  clip->Decoding().wait();
  return clip;
}

TEST(Sound, PlayRestartsAPlayingSourceButResumesAPausedOne) {
  Player player = Studio();
  const auto source = Find<AudioSource>("Speaker");
  source->Play();
  player.Wait(0.2f);
  source->Pause();
  player.Wait(1);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Position(), 0.2f, 0.001f);
  source->Play();
  EXPECT_EQ(source->Position(), 0);

  // Setting a clip, even the same one, ends the playback, so Resume finds nothing to take up.
  source->SetClip(source->clip);
  source->Resume();
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  source->Owner().SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST(Sound, KeepsRealTimeWithoutADevice) {
  Player player = Studio();
  const auto source = Find<AudioSource>("Speaker");
  Time::SetScale(0);
  source->loop = true;
  source->Play();
  player.Wait(1.2f);
  // The time scale of 0 does not hold the sound back: 1.2 seconds of a looping half-second clip
  // are two rounds and 0.2.
  EXPECT_NEAR(source->Position(), 0.2f, 0.001f);

  // From here 0.3 seconds are left. The source reaches its full length while it still counts as
  // playing, and the next step ends it.
  source->loop = false;
  player.WaitUntil([&] { return source->Position() == source->Length(); }, 0.35f);
  EXPECT_TRUE(source->IsPlaying());
  player.Step();
  EXPECT_FALSE(source->IsPlaying());

  source->PlayOneShot(source->clip);
  player.Wait(0.45f);
  EXPECT_TRUE(source->IsPlaying());
  player.Wait(0.1f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(Sound, TheMixFollowsTheSources) {
  // Media is given a bare pointer, so the Ear is declared before the player and outlives it.
  Ear ear;
  Player player = Studio();
  Media::UseSoundDevice(&ear);
  const auto source = Find<AudioSource>("Speaker");
  source->SetClip(Decoded("mono"));
  source->Play();
  source->PlayOneShot(Decoded("stereo"));
  source->volume = 0.5f;
  source->loop = true;
  player.Step();
  // The mono clip goes to both sides and the volume scales the one-shot too: left is 0.5 * (0.5 +
  // 0.25), right is 0.5 * (0.5 - 0.25).
  EXPECT_THAT(ear.After(0.001f), Levels(0.375f, 0.125f));

  source->Pause();
  player.Step();
  EXPECT_THAT(ear.After(1), Levels(0, 0));
  source->Resume();
  player.Minimise(true);
  EXPECT_THAT(ear.After(1), Levels(0, 0));
  player.Minimise(false);
  // The seconds heard while paused and minimised used nothing up. The one-shot is now about 0.48
  // into its 0.5 seconds, and the next 0.04 pass its end, which leaves 0.5 * 0.5 on both sides.
  EXPECT_THAT(ear.After(0.48f), Levels(0.375f, 0.125f));
  EXPECT_THAT(ear.After(0.04f), Levels(0.25f, 0.25f)) << "the one-shot is over and the loop goes on";

  // A destroyed source glides down instead of breaking off: after 1 ms something is left of its
  // 0.25, and 10 ms later nothing.
  Destroy(ObjectOf(source));
  player.Step();
  EXPECT_GT(ear.After(0.001f)[0], 0.1f) << "no click";
  EXPECT_THAT(ear.After(0.01f), Levels(0, 0));
}

// The game runs for a full second while the device asks for nothing. The half-second sound must
// still be whole when it is pulled at last: there at 0.49, gone at 0.51.
TEST(Sound, ALaggingDevicePlaysASoundToItsEnd) {
  Ear ear;
  Player player = Studio();
  Media::UseSoundDevice(&ear);
  Find<AudioSource>("Speaker")->PlayOneShot(Decoded("mono"));
  player.Wait(1);
  EXPECT_THAT(ear.After(0.49f), Levels(0.5f, 0.5f));
  EXPECT_THAT(ear.After(0.02f), Levels(0, 0));
}

TEST(Sound, ReachesTheSystemsDevice) {
  const support::TemporaryFolder folder;
  const std::filesystem::path recording = folder.path / "mix.raw";
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  EXPECT_FALSE(OpenSdlSoundDevice());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  const std::unique_ptr<SoundDevice> device = OpenSdlSoundDevice();
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(device);

  Player player = Studio();
  Media::UseSoundDevice(device.get());
  Find<AudioSource>("Speaker")->PlayOneShot(FindAsset<AudioClip>("stereo"));
  player.Step();
  // Reads the recording from its start at each call and counts the frames at the clip's two
  // levels, so silence around the sound does not count. A frame only partly written ends the
  // reading.
  const auto framesHeard = [&] {
    std::ifstream file(recording, std::ios::binary);
    int count = 0;
    for (std::array<float, 2> frame{}; file.read(reinterpret_cast<char*>(frame.data()), sizeof frame);) {
      // Sounds are kept in 16 bits.
      count += std::abs(frame[0] - 0.25f) < 1e-4f && std::abs(frame[1] + 0.25f) < 1e-4f;
    }
    return count;
  };
  constexpr int kHalfASecond = SoundDevice::kFrequency / 2;
  // The game goes on meanwhile: the mixer takes up a decoded sound at a frame.
  for (int tries = 0; tries < 200 && framesHeard() < kHalfASecond; ++tries) {
    player.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_NEAR(framesHeard(), kHalfASecond, 1);
}

TEST(Sound, EverySampleDecodesToItsLength) {
  const Player player = Studio();
  const auto clips = FindAssetsIn<AudioClip>("");
  EXPECT_GT(clips.size(), 2);
  for (const auto& clip : clips) {
    const Samples samples = clip->Decode();
    // A loop must be exact. A file of one Ogg page may decode up to a block longer or shorter than it says.
    const int slack = clip->Length() > 2 ? 1 : 1024;
    EXPECT_NEAR(samples.Frames(), clip->Length() * samples.frequency, slack) << clip->Address();
    const auto heard = [](int16_t value) { return Samples::LevelOf(value) > 0.05f; };
    EXPECT_TRUE(std::ranges::any_of(samples.values, heard)) << clip->Address();
  }
}

TEST(Video, ShowsItsPicturesInTimeAndEndsOnce) {
  for (const Resolution window : {Resolution{1280, 720}, {960, 720}, {1584, 720}}) {
    Player player = Studio({.window = window, .frameSeconds = 0.1f});
    const auto film = Find<VideoPlayer>("Film");
    int ends = 0;
    film->onEnd.AddListener(film, [&] { ++ends; });
    Find<RawImage>("Screen")->texture = film->GetTexture();
    // A whole 16:9 picture in the 960 by 720 window is 540 high with 90 free above and below, so a
    // point at height 250 still lies on it.
    const auto sky = [&] { return player.Picture().At(window.width * 3 / 5, 250); };

    film->Play();
    player.Wait(1);
    EXPECT_GT(sky().b, sky().r + 20) << "night";
    player.Wait(5.5f);
    EXPECT_GT(sky().r, sky().b + 20) << "dawn";
    EXPECT_NEAR(film->Position(), 6.5, 0.001);
    player.Screenshot(fmt::format("video_{}", window.width));

    // The film is at 6.5, so this wait stops 0.1 short of its end and the next one passes it.
    player.Wait(static_cast<float>(film->Length()) - 6.6f);
    EXPECT_EQ(ends, 0);
    player.Wait(0.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(film->IsPlaying());

    film->Play();
    player.Wait(1);
    EXPECT_GT(sky().b, sky().r + 20) << "night again";
    film->Stop();
    player.Wait(10);
    EXPECT_EQ(ends, 1);
  }
}

TEST(Video, SoundsAtItsSourcesVolumeUntilStopped) {
  Ear ear;
  Player player = Studio();
  Media::UseSoundDevice(&ear);
  const auto loudness = [&] { return std::ranges::max(ear.Listen(0.1f)); };
  // The step hands the change to the mixer, and the 10 ms thrown away take up the glide from the
  // old level, which would spoil a comparison with exactly 0.
  const auto settle = [&] {
    player.Step();
    ear.Listen(0.01f);
  };
  const auto film = Find<VideoPlayer>("Film");
  film->Play();
  settle();
  // The sound is decoded beside the frame, so under load it may come late or with a gap: what was heard counts.
  float heard = 0;
  for (int tries = 0; tries < 500 && (heard = loudness()) <= 0.02f; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_GT(heard, 0.02f);

  film->audioSource->volume = 0;
  settle();
  EXPECT_EQ(loudness(), 0);
  // Back to full volume first, so that the silence below can only come from Stop.
  film->audioSource->volume = 1;
  film->Stop();
  settle();
  EXPECT_EQ(loudness(), 0);
}

TEST(Media, AFileThatIsNotWhatItsEndingSaysStillPlays) {
  const std::string ogg = SampleFile("sounds/voices/high.ogg"), wav = SteadyWav({0.5f}, 22050);
  Player player = Studio(
      {.files = {{"sounds/ogg_as_wav.wav", ogg}, {"sounds/wav_as_ogg.ogg", wav}, {"sounds/wav_as_mp3.mp3", wav}}});
  const std::map<std::string, std::string> originals{
      {"ogg_as_wav", "voices/high"}, {"wav_as_ogg", "mono"}, {"wav_as_mp3", "mono"}};
  for (const auto& [misnamed, original] : originals) {
    SCOPED_TRACE(misnamed);
    EXPECT_EQ(Decoded(misnamed)->Decode().Frames(), Decoded(original)->Decode().Frames());
  }
}

TEST(Media, AnUnreadableFileIsNamedAndEndsAtOnce) {
  for (const std::string& bytes :
       {std::string(), std::string("not media"), SampleFile("videos/intro.ogv").substr(0, 900)}) {
    support::ClearLog();
    Player player = Studio({.files = {{"sounds/bad.ogg", bytes}, {"videos/bad.ogv", bytes}}});
    const auto source = Find<AudioSource>("Speaker");
    source->SetClip(FindAsset<AudioClip>("bad"));
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(support::TimesLogged("sounds/bad.ogg"), 1);
    EXPECT_EQ(source->clip->Decode().Frames(), 0);

    const auto film = Find<VideoPlayer>("Film");
    int ends = 0;
    film->onEnd.AddListener(film, [&] { ++ends; });
    // An address without a file is treated like a broken file: both raise onEnd by the next step,
    // so a game that waits for the end is not left hanging.
    for (const char* address : {"bad", "missing"}) {
      film->SetClip(FindAsset<VideoClip>(address));
      film->Play();
      player.Step();
    }
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(support::TimesLogged("videos/bad.ogv"), 1);
    EXPECT_TRUE(support::Logged("no video to play"));
  }
}

TEST(Media, AFileDamagedOnTheWayStillEnds) {
  std::string bytes = SampleFile("videos/intro.ogv");
  // The first quarter stays whole, so the damage comes after the film has begun. XOR with a value
  // other than 0 changes every byte it touches.
  for (size_t i = bytes.size() / 4; i < bytes.size() / 2; i += 997) bytes[i] ^= 0x55;
  Ear ear;
  Player player = Studio({.files = {{"videos/bad.ogv", bytes}}, .frameSeconds = 0.25f});
  Media::UseSoundDevice(&ear);
  const auto film = Find<VideoPlayer>("Film");
  film->SetClip(FindAsset<VideoClip>("bad"));
  film->Play();
  // The Ear is never asked for sound here, so the film must reach its end without anyone taking
  // its sound.
  player.WaitUntil([&] { return !film->IsPlaying(); }, 9);
}

}  // namespace
}  // namespace engine
