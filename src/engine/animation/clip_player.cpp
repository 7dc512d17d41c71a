/*
 * Runs one clip playback at a time for its component. PlayClip puts a new ClipPlayback in
 * `playback`, Advance moves it on by scaled time, and Stop and OnDisable abandon it. A null
 * `playback` means that nothing plays.
 */
#include "engine/animation/clip_player.h"

#include "engine/content/describe.h"

namespace engine {

DESCRIBE(ClipPlayer, Component, FIELDS(clip, clips, playOnEnable, speed),
         ACTIONS(Play, PlayNamed, PlayClip, Stop, SetClip));

bool ClipPlayer::PlayNamed(const std::string& name) {
  // Passes over null entries and an unset default clip. `clips` is searched first, so it wins over
  // a default clip of the same name.
  const auto isWanted = [&](const auto& candidate) { return candidate && candidate->Name() == name; };
  const auto found = std::ranges::find_if(clips, isWanted);
  return found != clips.end() ? PlayClip(*found) : isWanted(clip) && Play();
}

bool ClipPlayer::PlayClip(const std::shared_ptr<AnimationClip>& wanted) {
  if (!wanted) return false;
  if (playback && playback->Clip() == wanted && !playback->IsOver()) return true;
  Stop();
  playback = std::make_shared<ClipPlayback>(wanted, Owner(), speed < 0 ? wanted->Length() : 0);
  return true;
}

void ClipPlayer::Stop() {
  if (const std::shared_ptr<ClipPlayback> stopped = std::exchange(playback, nullptr)) stopped->Abandon();
}

void ClipPlayer::OnEnable() {
  Animated::OnEnable();
  if (playOnEnable) Play();
}

void ClipPlayer::OnDisable() {
  Animated::OnDisable();
  Stop();
}

void ClipPlayer::Advance(float seconds) {
  // An event may stop the clip or begin another.
  const std::shared_ptr<ClipPlayback> playing = playback;
  if (!playing) return;
  playing->Advance(seconds * speed);
  // Drops the playback only if it is still the current one; otherwise a clip that an event has
  // just begun would be lost.
  if (playback == playing && playing->IsOver()) playback = nullptr;
}

}  // namespace engine
