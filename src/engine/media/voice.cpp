/*
 * Starts voices in the mixer and moves them on by the frame's time.
 */
#include "engine/media/voice.h"

#include "engine/media/audio_clip.h"
#include "engine/media/mixer.h"

namespace engine {

std::shared_ptr<Voice> Voice::Start(const std::shared_ptr<AudioClip>& clip) {
  if (!clip || clip->Length() <= 0) return nullptr;
  auto voice = std::make_shared<Voice>(clip->Length());
  Mixer::Get().Add(voice, *clip);
  return voice;
}

bool Voice::Advance(float seconds) {
  if (paused) return true;
  if (IsAtEnd()) return false;
  // At length 2, a step of 0.5 from 1.75 takes a loop to 0.25 and another voice to 2.
  position = loop ? std::fmod(position + seconds, length) : std::min(position + seconds, length);
  return true;
}

}  // namespace engine
