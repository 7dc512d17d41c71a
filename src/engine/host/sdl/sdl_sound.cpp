/*
 * Plays sound through SDL's audio subsystem. SDL calls Fill on a thread of its own whenever it
 * needs a buffer, and Fill passes that buffer to the feed last given to SetFeed. A failure to open
 * travels as an exception to OpenSdlSoundDevice, which turns it into a warning and null.
 */
#include "engine/host/sdl/sdl_sound.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace engine {
namespace {

/// About 23 ms: prompt enough for a tap, and long enough for a busy machine.
constexpr int kBufferFrames = 1024;

class SdlSoundDevice : public SoundDevice {
 public:
  SdlSoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_AudioSpec form{};
    form.freq = kFrequency;
    form.format = AUDIO_F32SYS;
    form.channels = 2;
    form.samples = kBufferFrames;
    form.callback = Fill;
    form.userdata = this;
    id = SDL_OpenAudioDevice(nullptr, 0, &form, nullptr, 0);
    if (id == 0) {
      // Copied first, since quitting the subsystem may change SDL's message. The destructor does
      // not run after a throw here, so the subsystem is released by hand.
      const std::string why = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw std::runtime_error(why);
    }
    SDL_PauseAudioDevice(id, 0);
  }
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  ~SdlSoundDevice() override {
    SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void SetFeed(Feed newFeed) override {
    // SDL holds this lock while Fill runs, so the swap waits for a running feed to finish.
    SDL_LockAudioDevice(id);
    feed = std::move(newFeed);
    SDL_UnlockAudioDevice(id);
  }

 private:
  static void Fill(void* self, Uint8* bytes, int size) {
    const std::span out(reinterpret_cast<float*>(bytes), size / sizeof(float));
    // Feeds add to what is there, so the buffer must start at zero.
    std::ranges::fill(out, 0.f);
    if (const Feed& feed = static_cast<SdlSoundDevice*>(self)->feed) feed(out);
  }

  SDL_AudioDeviceID id = 0;
  Feed feed;
};

}  // namespace

std::unique_ptr<SoundDevice> OpenSdlSoundDevice() {
  try {
    return std::make_unique<SdlSoundDevice>();
  } catch (const std::runtime_error& error) {
    LogWarning("Playing without sound: {}", error.what());
    return nullptr;
  }
}

}  // namespace engine
