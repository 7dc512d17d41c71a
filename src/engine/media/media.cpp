/*
 * Keeps rosters of the sources and video players that have joined, and moves them through the
 * frame in two steps. BeginFrame advances them by real time, and EndFrame passes on what the game
 * has changed since.
 */
#include "engine/media/media.h"

#include "engine/base/per_run.h"
#include "engine/media/audio_source.h"
#include "engine/media/mixer.h"
#include "engine/media/video_player.h"
#include "engine/scene/fault.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

PerRun<Roster<AudioSource>> sources;
PerRun<Roster<VideoPlayer>> players;

}  // namespace

bool Media::HasSoundDevice() { return Mixer::Get().HasDevice(); }
void Media::UseSoundDevice(SoundDevice* device) { Mixer::Get().UseDevice(device); }
void Media::SetSuspended(bool suspended) { Mixer::Get().SetSuspended(suspended); }

void Media::BeginFrame(float realSeconds) {
  sources->ForEach([&](AudioSource& source) { source.Advance(realSeconds); });
  players->ForEach([&](VideoPlayer& player) { Guarded(&player, "the video", [&] { player.Advance(realSeconds); }); });
}

void Media::EndFrame() {
  // The voices must have their new settings before the mixer copies them in FollowVoices, or a
  // change would be heard a frame late.
  sources->ForEach([](AudioSource& source) { source.TuneVoices(); });
  players->ForEach([](VideoPlayer& player) { player.TuneVoice(); });
  Mixer::Get().FollowVoices();
}

// The place is kept in the source itself, and Leave hands it back to the roster.
void Media::Join(AudioSource* source) { sources->Add(source, &source->mediaPlace); }
void Media::Leave(AudioSource* source) { sources->Remove(source, source->mediaPlace); }
void Media::Join(VideoPlayer* player) { players->Add(player, &player->mediaPlace); }
void Media::Leave(VideoPlayer* player) { players->Remove(player, player->mediaPlace); }

}  // namespace engine
