#include "engine/render/texture.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/content/node.h"

namespace engine {
namespace {

/// In octaves: a thirty-second of the size.
constexpr int kLowestOctave = -5;
/// A picture that draws at any scale has levels this close, so that it is never made much finer than the screen
/// shows it: without a graphics card, every pixel of it lies in the game's memory.
constexpr int kLevelsPerOctave = 4;
constexpr int kLargestSide = 4096;
/// A picture may be stretched by this many octaves, 7 %, before the next level is worth the memory. Levels a quarter
/// octave apart come to that stretch no further than levels an octave apart did, only more often, and are otherwise
/// closer to what the screen shows; a stretch half as long would hold 20 MB more over a round of scene changes.
constexpr float kStretchAllowed = 0.1f;
constexpr Pixel kDamaged{255, 0, 255, 255};

uint64_t lastId = 0;

float ScaleAt(int level) { return std::exp2(static_cast<float>(level) / kLevelsPerOctave); }

/// As the decoders make it: a scalable picture is drawn at the size rounded up, another is halved with its odd pixel.
int SideAt(int side, int level, bool scalable) {
  if (scalable) return static_cast<int>(std::ceil(static_cast<float>(side) * ScaleAt(level)));
  for (int reached = 0; reached > level; --reached) side = std::max(1, (side + 1) / 2);
  return side;
}

/// A few threads that decode pictures in the order asked.
class Decoders {
 public:
  static void Add(std::function<void()> job) {
    static Decoders decoders;
    const std::lock_guard lock(decoders.mutex);
    decoders.jobs.push_back(std::move(job));
    decoders.changed.notify_one();
  }

 private:
  Decoders() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    while (threads.size() < count) threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }

  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [&] { return !jobs.empty(); }) && !stop.stop_requested()) {
      const std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<std::function<void()>> jobs;
  std::vector<std::jthread> threads;
};

}  // namespace

/// Shared with the thread that decodes it, which may outlive the texture.
struct Texture::Level {
  PictureSource source;
  Part part;
  bool requested = false;
  std::once_flag once;
  std::atomic<bool> ready = false;
  Bitmap bitmap;
  std::string error;

  /// Whichever thread comes first does the work; the other waits for it.
  void Decode() {
    std::call_once(once, [this] {
      try {
        bitmap = DecodeNow();
      } catch (const std::exception& failure) {
        error = failure.what();
        bitmap = Bitmap(1, 1, kDamaged);
      }
      ready = true;
    });
  }

 private:
  Bitmap DecodeNow() const {
    const float scale = source.scalable ? ScaleAt(part.level) : 1.0f;
    if (part.area.width > 0) return source.decodeArea(scale, part.area);
    Bitmap decoded = source.decode(scale);
    for (int reached = 0; !source.scalable && reached > part.level; --reached) decoded = Halved(decoded);
    return decoded;
  }
};

Texture::Texture(Bitmap bitmap, std::string name)
    : name(std::move(name)), editable(std::make_shared<Bitmap>(std::move(bitmap))), id(++lastId) {}

Texture::Texture(PictureSource source, std::string name)
    : name(std::move(name)), source(std::move(source)), id(++lastId) {}

Bitmap& Texture::Edit() {
  if (!editable) throw std::logic_error(fmt::format("The picture \"{}\" cannot be edited", name));
  ++version;
  return *editable;
}

std::shared_ptr<const Bitmap> Texture::Pixels(int level) const {
  if (editable) return editable;
  return Decoded(PartAt({level}));
}

int Texture::LevelFor(float density) const {
  if (editable) return 0;
  const float steps = source.scalable ? kLevelsPerOctave : 1;
  const float room = std::log2(static_cast<float>(kLargestSide) / static_cast<float>(std::max(Width(), Height())));
  const float highest = source.scalable ? std::floor(room * steps) : 0;
  const float lowest = kLowestOctave * steps;
  const float wanted = density > 0 ? std::ceil((std::log2(density) - kStretchAllowed) * steps) : lowest;
  return static_cast<int>(std::clamp(wanted, lowest, highest));
}

bool Texture::Prepare(int level) const { return Prepare(Part{level}); }

bool Texture::Prepare(Part part) const {
  if (!source.anyThread) return true;
  const std::shared_ptr<Level>& found = PartAt(part);
  if (!std::exchange(found->requested, true)) {
    Decoders::Add([weak = std::weak_ptr(found)] {
      if (const auto stillWanted = weak.lock()) stillWanted->Decode();
    });
  }
  return found->ready;
}

void Texture::Forget(int level) const {
  std::erase_if(levels, [level](const auto& entry) { return entry.first.level == level; });
}

void Texture::Forget(int level, PixelArea area) const { levels.erase({level, area}); }

void Texture::ForgetAreasBut(std::span<const int> levelsKept) const {
  std::erase_if(levels, [levelsKept](const auto& entry) {
    return entry.first.area.width > 0 && std::ranges::find(levelsKept, entry.first.level) == levelsKept.end();
  });
}

int Texture::WidthAt(int level) const {
  return editable ? editable->width : SideAt(source.width, level, source.scalable);
}

int Texture::HeightAt(int level) const {
  return editable ? editable->height : SideAt(source.height, level, source.scalable);
}

bool Texture::PrepareArea(int level, PixelArea area) const {
  return editable || Prepare(CanDecodeAreas() ? Part{level, area} : Part{level});
}

std::shared_ptr<const Bitmap> Texture::TakeArea(int level, PixelArea area) const {
  if (!CanDecodeAreas()) return std::make_shared<const Bitmap>(Cut(*Pixels(level), area));
  std::shared_ptr<Level> found = PartAt({level, area});
  levels.erase({level, area});
  return Decoded(std::move(found));
}

std::shared_ptr<const Bitmap> Texture::Decoded(std::shared_ptr<Level> found) const {
  found->Decode();
  if (!found->error.empty()) LogError("Cannot decode the picture \"{}\": {}", name, std::exchange(found->error, {}));
  return {found, &found->bitmap};
}

void Texture::Verify() const {
  constexpr float kThumbnail = 0.125f;
  try {
    if (!editable) source.decode(source.scalable ? kThumbnail : 1);
  } catch (const std::runtime_error& failure) {
    throw ContentError(fmt::format("{}: the picture cannot be decoded: {}", name, failure.what()));
  }
}

const std::shared_ptr<Texture::Level>& Texture::PartAt(Part part) const {
  std::shared_ptr<Level>& found = levels[part];
  if (!found) {
    found = std::make_shared<Level>();
    found->source = source;
    found->part = part;
  }
  return found;
}

}  // namespace engine
