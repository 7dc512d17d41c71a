/*
 * Plays music, ambience, effects, button sounds and voices, and changes music and ambience with
 * the scene. Music, buttons and voices have one source each, whose clip a new sound replaces;
 * effects and ambience have pools, from which PlaySound takes an idle source. Channel gives both
 * kinds as spans, so that other methods can loop over them alike. `fades` remembers the volume to
 * which a fading source must return, so volume settings go through SetVolume, and new clips
 * through Load, which ends the fade first. Loading a scene starts PlaySceneMusic, which fades the
 * old music out before it loads the next.
 */
#include "story/audio/audio_manager_mobile.h"

#include "core/profile/xml_loader.h"
#include "engine/content/templates.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scenes.h"

namespace game {
namespace {

using enum AudioSourceType;

// GetVolume answers this for ambience whatever its sources are set to, and for a channel without
// sources.
constexpr float kAmbientVolume = 0.2f;
constexpr float kMusicChangeSeconds = 1;
/// The child under which channels are added for ambience that the pool has no room for.
constexpr int kExtraChannelsChild = 4;

}  // namespace

DESCRIBE_ENUM(AudioSourceType, SFX, MUSIC, AMBIENT, UI, DIALOG);
DESCRIBE_RECORD(AudioManagerMobile::AmbinetSoundMobile, FIELDS(ambinetSound, playOnAwake, loop));
DESCRIBE_RECORD(AudioManagerMobile::SceneMusicMobile, FIELDS(sceneName, sceneMusic, playOnAwake, loop, ambientSounds));
DESCRIBE(AudioManagerMobile, Component,
         FIELDS(musicAudioSource, uiAudioSource, dialogAudioSource, SFXAudioSources, ambientAudioSources, hintSound,
                skipSound, pickItemSound, pickHOItem, inventorySelectSound, zoomZoneOpenSound, zoomZoneCloseSound,
                mouseClick, mouseOver, levelWon, achievementNotification, newTaskNotification, shopPurchase,
                sceneMusic),
         ACTIONS(StopAll, FadeOutMusic, FadeOutAll, PlayBackgroundMusic, PauseBackgroundMusic, UnpauseBackgroundMusic,
                 StopBackgroundMusic, MouseClickSound, MouseOverSound));

void AudioManagerMobile::OnCreate() {
  if (ClaimInstance(SecondCopy::DestroyObject)) StartRoutine(TakeProfileVolumes());
}

void AudioManagerMobile::OnEnable() {
  Scenes::SceneLoaded().Connect(this,
                                [this](const std::string& scene, LoadMode) { StartRoutine(PlaySceneMusic(scene)); });
}

void AudioManagerMobile::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

// The pointer to member picks the clip, so a caller needs neither the manager nor a check that
// there is one.
void AudioManagerMobile::Notify(Clip AudioManagerMobile::* clip) {
  if (AudioManagerMobile* manager = Instance().Get()) manager->PlaySound(UI, manager->*clip, false);
}

void AudioManagerMobile::PlaySound(AudioSourceType type, const Clip& clip, bool loop) {
  if (!clip) return;
  const bool isPool = type == SFX || type == AMBIENT;
  // A single source is taken even while it plays. Of a pool with its first two sources busy the
  // third is taken, and when all are busy the sound is dropped.
  for (const Ref<AudioSource>& source : Channel(type)) {
    if (!isPool || !source->IsPlaying()) return Load(*source, clip, loop, true);
  }
}

void AudioManagerMobile::StopPlayingSound(const Clip& clip) {
  for (const Ref<AudioSource>& source : SourcesOf(clip, Match::Playing)) source->Stop();
}

void AudioManagerMobile::PausePlayingSound(const Clip& clip) {
  for (const Ref<AudioSource>& source : SourcesOf(clip, Match::Playing)) source->Pause();
}

void AudioManagerMobile::UnPausePlayingSound(const Clip& clip) {
  for (const Ref<AudioSource>& source : SourcesOf(clip, Match::Holding)) source->Resume();
}

void AudioManagerMobile::FadeOutSound(const Clip& clip, float fadeDuration) {
  for (const Ref<AudioSource>& source : SourcesOf(clip, Match::Playing)) FadeOut(source, fadeDuration);
}

void AudioManagerMobile::SetVolumeToClip(const Clip& clip, float volume) {
  for (const Ref<AudioSource>& source : SourcesOf(clip, Match::Holding)) SetVolume(*source, volume);
}

void AudioManagerMobile::SetVolumeToSource(AudioSourceType audType, float volume) {
  for (const Ref<AudioSource>& source : Channel(audType)) SetVolume(*source, volume);
}

void AudioManagerMobile::SetMusicVolume(float volume) {
  // With a profile loaded the music follows the profile, and `volume` reaches only the ambience.
  SetVolumeToSource(MUSIC, XmlLoader::profile ? XmlLoader::profile->MusicVolume : volume);
  SetVolumeToSource(AMBIENT, volume);
}

void AudioManagerMobile::SetEffectsVolume(float volume) {
  for (const AudioSourceType type : {DIALOG, UI, SFX}) SetVolumeToSource(type, volume);
}

float AudioManagerMobile::GetVolume(AudioSourceType type) const {
  // SetEffectsVolume sets effects and buttons together, so the button source answers for the
  // effects pool.
  const auto sources = Channel(type == SFX ? UI : type);
  return type == AMBIENT || sources.empty() ? kAmbientVolume : RestingVolume(*sources.front());
}

void AudioManagerMobile::StopAll() {
  for (const Ref<AudioSource>& source : AllSources()) {
    if (source->IsPlaying()) source->Stop();
  }
}

void AudioManagerMobile::FadeOutMusic(float fadeDuration) { FadeOut(musicAudioSource, fadeDuration); }

void AudioManagerMobile::FadeOutAll(float fadeDuration) {
  for (const Ref<AudioSource>& source : AllSources()) FadeOut(source, fadeDuration);
}

void AudioManagerMobile::PlayBackgroundMusic() {
  // A fade still running would take the volume down again and stop the music just started.
  EndFade(*musicAudioSource);
  musicAudioSource->Play();
}

void AudioManagerMobile::PauseBackgroundMusic() { musicAudioSource->Pause(); }

void AudioManagerMobile::UnpauseBackgroundMusic() { musicAudioSource->Resume(); }

void AudioManagerMobile::StopBackgroundMusic() { musicAudioSource->Stop(); }

std::span<const Ref<AudioSource>> AudioManagerMobile::Channel(AudioSourceType type) const {
  switch (type) {
    case SFX:
      return SFXAudioSources;
    case AMBIENT:
      return ambientAudioSources;
    case MUSIC:
      return {&musicAudioSource, 1};
    case UI:
      return {&uiAudioSource, 1};
    case DIALOG:
      return {&dialogAudioSource, 1};
  }
  return {};
}

AudioManagerMobile::Sources AudioManagerMobile::AllSources() const {
  Sources all;
  for (const AudioSourceType type : {MUSIC, UI, DIALOG, AMBIENT, SFX})
    std::ranges::copy(Channel(type), std::back_inserter(all));
  return all;
}

// A single source that holds the clip ends the search, even when it is silent. Each pool gives at most one.
AudioManagerMobile::Sources AudioManagerMobile::SourcesOf(const Clip& clip, Match match) const {
  if (!clip) return {};
  const auto fits = [&](const Ref<AudioSource>& source) {
    return source->clip == clip && (match == Match::Holding || source->IsPlaying());
  };
  for (const Ref<AudioSource>& single : {musicAudioSource, uiAudioSource, dialogAudioSource}) {
    if (single->clip == clip) return fits(single) ? Sources{single} : Sources{};
  }
  Sources found;
  for (const auto pool : {Channel(AMBIENT), Channel(SFX)}) {
    if (const auto first = std::ranges::find_if(pool, fits); first != pool.end()) found.push_back(*first);
  }
  return found;
}

void AudioManagerMobile::Load(AudioSource& source, const Clip& clip, bool loop, bool play) {
  // Gives the source its resting volume back, and keeps an old fade from silencing the new clip.
  EndFade(source);
  source.SetClip(clip);
  source.loop = loop;
  if (play) source.Play();
}

void AudioManagerMobile::SetVolume(AudioSource& source, float volume) {
  // A running fade writes the source's volume at each step, so a new volume is only noted here and
  // EndFade applies it.
  const auto fade = std::ranges::find(fades, Ref<AudioSource>(&source), &Fade::source);
  if (fade != fades.end()) {
    fade->restingVolume = Clamp01(volume);
  } else {
    source.SetVolume(volume);
  }
}

// The volume set for the source, not the passing one of a fade.
float AudioManagerMobile::RestingVolume(const AudioSource& source) const {
  const auto fade = std::ranges::find_if(fades, [&](const Fade& each) { return each.source.Get() == &source; });
  return fade != fades.end() ? fade->restingVolume : source.volume;
}

void AudioManagerMobile::FadeOut(Ref<AudioSource> source, float duration) {
  if (!source->IsPlaying()) return;
  auto fade = std::ranges::find(fades, source, &Fade::source);
  // A source already fading keeps its entry. One that rests at 0.8 and has sunk to 0.3 when a
  // second fade begins still returns to 0.8; reading its volume anew would leave it at 0.3.
  if (fade == fades.end()) fade = fades.insert(fade, {source, source->volume});
  fade->routine.Stop();
  // A fade that takes no time has left the list by the time it returns.
  if (const RoutineHandle routine = StartRoutine(VolumeDown(source, duration))) fade->routine = routine;
}

// Each step starts from the volume that the last one left, so the sound dies away faster than in a straight line.
Routine AudioManagerMobile::VolumeDown(Ref<AudioSource> source, float duration) {
  // With t at 0.25 and then 0.5, a volume of 0.8 goes to 0.6 and then 0.3, where a straight line
  // would be at 0.4.
  co_await Over(duration, [&](float t) { source->SetVolume(Lerp(source->volume, 0.f, t)); },
                {.endOfFrame = true, .skipInstant = true});
  // Stopped first, so that the volume restored by EndFade is not heard.
  if (source->IsPlaying()) source->Stop();
  EndFade(*source);
}

// Without a fade it changes nothing. The routine stops before the volume is set, so that no later
// step can lower it again.
void AudioManagerMobile::EndFade(AudioSource& source) {
  const auto fade = std::ranges::find(fades, Ref<AudioSource>(&source), &Fade::source);
  if (fade == fades.end()) return;
  fade->routine.Stop();
  source.SetVolume(fade->restingVolume);
  fades.erase(fade);
}

Routine AudioManagerMobile::TakeProfileVolumes() {
  while (!XmlLoader::profile) co_await NextFrame();
  SetEffectsVolume(XmlLoader::profile->EffectsVolume);
  SetMusicVolume(XmlLoader::profile->MusicVolume);
}

// Ambience plays on from scene to scene until an entry gives its channel another clip.
Routine AudioManagerMobile::PlaySceneMusic(std::string scene) {
  FadeOutMusic(kMusicChangeSeconds);
  co_await Seconds(kMusicChangeSeconds);
  const Ref<Object> channelTemplate = Object::Create("New Ambient Object");
  // A scene without an entry has lost its music by now, and keeps the ambience that was playing.
  for (const SceneMusicMobile& entry : sceneMusic) {
    if (entry.sceneName != scene) continue;
    // Without playOnAwake the clip is only put in place, and PlayBackgroundMusic can start it.
    Load(*musicAudioSource, entry.sceneMusic, entry.loop, entry.playOnAwake);
    for (int i = 0; i < Count(entry.ambientSounds); ++i) {
      const AmbinetSoundMobile& sound = entry.ambientSounds[i];
      // The sound's place picks its channel: with a pool of 3, sounds 0 to 2 go to the pool and
      // sound 3 to an added channel, Channel_04. An empty sound leaves its pool channel as it is.
      if (!HasIndex(ambientAudioSources, i)) {
        Load(ExtraChannel(i, channelTemplate), sound.ambinetSound, sound.loop, sound.playOnAwake);
      } else if (sound.ambinetSound) {
        // An entry switches looping on, but never off.
        AudioSource& source = *ambientAudioSources[i];
        Load(source, sound.ambinetSound, source.loop || sound.loop, sound.playOnAwake);
      }
    }
  }
}

// A later visit takes the channel of the same name again, instead of adding one that would sound beside it.
AudioSource& AudioManagerMobile::ExtraChannel(int index, const Ref<Object>& channelTemplate) {
  const Ref<Object> parent = Owner().Child(kExtraChannelsChild);
  const std::string name = fmt::format("Channel_0{}", index + 1);
  Ref<Object> channel = parent->FindChild(name);
  if (!channel) {
    channel = Instantiate(channelTemplate, parent);
    channel->SetName(name);
  }
  AudioSource& extra = *channel->GetOrAdd<AudioSource>();
  // An added channel is outside the pool, so SetVolumeToSource passes it by and it copies the
  // first pool source on each visit. The pool must have at least one source, or `at` throws.
  extra.SetVolume(RestingVolume(*ambientAudioSources.at(0)));
  return extra;
}

}  // namespace game
