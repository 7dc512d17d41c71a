#include <filesystem>
#include <ranges>
#include <thread>

#include "ear.h"
#include "engine/content/assets.h"
#include "engine/media/audio_source.h"
#include "engine/media/media.h"
#include "engine/media/wav.h"
#include "support/player.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::Find;
using support::Player;

constexpr float kHumSeconds = 6.5f;

/// A long sound at the device's frequency, so that the mix holds its values as they are. No value is 0, so that
/// silence stands out: the left rises through every second and the right falls.
std::string Hum() {
  Samples hum{.frequency = SoundDevice::kFrequency, .channels = 2};
  for (int frame = 0; frame < static_cast<int>(kHumSeconds * SoundDevice::kFrequency); ++frame) {
    const float phase = static_cast<float>(frame % SoundDevice::kFrequency) / SoundDevice::kFrequency;
    hum.values.push_back(Samples::ValueOf(0.1f + 0.5f * phase));
    hum.values.push_back(Samples::ValueOf(-0.1f - 0.5f * phase));
  }
  return EncodeWav(hum);
}

Player Studio(std::map<std::string, std::string> files = {}) {
  files["sounds/hum.wav"] = Hum();
  return Player::InYaml("- {name: Speaker, AudioSource: {clip: hum}}", {.files = std::move(files), .bare = true});
}

/// Follows the mix of one sound, over and over, against its whole decode. A stream that has run dry must be silent
/// after what it gave, and go on from there the next time. Where the sound holds silence itself, the mix may have
/// stopped anywhere in it, so each place that it may have reached is followed.
class Follower {
 public:
  Follower(const Ear& ear, Samples whole) : ear(ear), whole(std::move(whole)) {}

  void Listen(float seconds) {
    const std::vector<float> mix = ear.Listen(seconds);
    const auto quietFrom =
        static_cast<size_t>(std::ranges::find_if(mix | std::views::reverse, IsHeard).base() - mix.begin());
    Reach next{.low = SIZE_MAX, .high = 0};
    for (size_t from = reach.low; from <= reach.high; ++from) {
      const size_t same = Same(mix, from);
      if (same < quietFrom) continue;
      next = {.low = std::min(next.low, from + quietFrom), .high = std::max(next.high, from + same)};
    }
    ASSERT_LE(next.low, next.high) << "a value other than the sound's after " << reach.low;
    reach = next;
  }
  /// Until the sound has surely played this long, giving the stream time to catch up.
  void ListenUntil(float seconds) {
    for (int tries = 0; Seconds() < seconds && tries < 10000 && !testing::Test::HasFailure(); ++tries) {
      const size_t before = reach.high;
      Listen(0.05f);
      if (reach.high == before) std::this_thread::sleep_for(1ms);
    }
    EXPECT_GE(Seconds(), seconds);
  }
  float Seconds() const { return static_cast<float>(reach.low / 2) / SoundDevice::kFrequency; }

 private:
  struct Reach {
    size_t low = 0;
    size_t high = 0;
  };
  static bool IsHeard(float value) { return value != 0; }

  size_t Same(const std::vector<float>& mix, size_t from) const {
    size_t same = 0;
    while (same < mix.size() && mix[same] == Level(from + same)) ++same;
    return same;
  }
  /// Of the value at this place in the mix, left and right in turn.
  float Level(size_t value) const {
    const size_t frame = value / 2 % static_cast<size_t>(whole.Frames());
    return Samples::LevelOf(whole.values[frame * whole.channels + std::min<size_t>(value % 2, whole.channels - 1)]);
  }

  const Ear& ear;
  Samples whole;
  Reach reach;
};

size_t Threads() {
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST(Stream, IsSilentUntilReadyThenPlaysAsTheWholeSoundAcrossTheLoopsSeam) {
  for (const char* address : {"hum", "ambience/night"}) {
    Ear ear;
    Player player = Studio();
    Media::UseSoundDevice(&ear);
    const auto source = Find<AudioSource>("Speaker");
    source->SetClip(FindAsset<AudioClip>(address));
    ASSERT_TRUE(source->clip->IsStreamed()) << address;
    source->loop = true;
    source->Play();
    player.Step();
    Follower follower(ear, source->clip->Decode());

    follower.Listen(2);
    EXPECT_LT(follower.Seconds(), 1) << address << ": more than a stream holds ahead runs it dry";
    const float length = source->clip->Length();
    follower.ListenUntil(length - 0.1f);
    // Given time, the stream decodes its start again before its end is heard.
    std::this_thread::sleep_for(300ms);
    const float before = follower.Seconds();
    follower.Listen(0.2f);
    EXPECT_NEAR(follower.Seconds() - before, 0.2f, 0.01f) << address << ": a gap at the seam";
    follower.ListenUntil(length + 2);
  }
}

TEST(Stream, ADamagedFilePlaysWhatComesBeforeTheDamageAndIsLoggedOnce) {
  // Its form changes on the way: a short sound in one channel, then a long one in two.
  const Content content(Content::FindFolder());
  const std::string bytes = content.ReadFile("sounds/voices/high.ogg") + content.ReadFile("sounds/ambience/night.ogg");
  Ear ear;
  Player player = Studio({{"sounds/bad.ogg", bytes}});
  Media::UseSoundDevice(&ear);
  const auto source = Find<AudioSource>("Speaker");
  source->SetClip(FindAsset<AudioClip>("bad"));
  ASSERT_TRUE(source->clip->IsStreamed());
  const Samples whole = source->clip->Decode();
  ASSERT_GT(whole.Frames(), 0);
  support::ClearLog();
  source->loop = true;
  source->Play();
  player.Step();
  Follower follower(ear, whole);
  follower.ListenUntil(3.5f * static_cast<float>(whole.Frames()) / SoundDevice::kFrequency);
  EXPECT_EQ(support::TimesLogged("sounds/bad.ogg"), 1);
}

TEST(Stream, IsFreedWhenStoppedOrPlayedOut) {
  for (const bool stopped : {true, false}) {
    Ear ear;
    Player player = Studio();
    Media::UseSoundDevice(&ear);
    const size_t before = Threads();
    const auto source = Find<AudioSource>("Speaker");
    source->Play();
    player.Step();
    EXPECT_EQ(Threads(), before + 1);
    Follower follower(ear, source->clip->Decode());
    if (stopped) {
      follower.ListenUntil(1);
      // Stopped while it has run dry, so that it has nothing to glide down with.
      follower.Listen(1);
      source->Stop();
    } else {
      follower.ListenUntil(kHumSeconds);
      player.Wait(kHumSeconds);
    }
    player.Step();
    ear.Listen(0.05f);
    player.Step();
    EXPECT_EQ(Threads(), before) << (stopped ? "stopped" : "played out");
  }
}

}  // namespace
}  // namespace engine
