/*
 * Opens tar archives as bundles and makes their contents on request. Load reads the file and
 * constructs the bundle, whose constructor walks the archive, sorts the entries by ending and
 * copies their bytes into a private Content. LoadAsset makes an entry on its first request and
 * remembers the result, even a failed one. Loaded bundles sit in a per-run list that keeps them
 * alive until Unload.
 */
#include "engine/content/bundle.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/content/expansion.h"
#include "engine/content/scene_builder.h"
#include "engine/media/audio_clip.h"
#include "engine/render/picture_files.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

PerRun<std::vector<std::shared_ptr<Bundle>>> loaded;

// The parts of a tar header that matter here, as offsets and lengths in its block of 512 bytes.
constexpr size_t kBlock = 512;
constexpr std::pair<size_t, size_t> kName{0, 100}, kSize{124, 12}, kChecksum{148, 8}, kPrefix{345, 155};
constexpr size_t kType = 156;
constexpr char kExtendedHeader = 'x', kLongName = 'L';
// The entry types that count as plain files. A zero byte does too, but it would end this literal,
// so ReadArchive tests for it separately.
constexpr std::string_view kFiles = "07";

// Ends at the first zero byte; a field without one, such as a name of exactly 100 bytes, is taken
// whole.
std::string_view Field(std::string_view header, std::pair<size_t, size_t> field) {
  const std::string_view text = header.substr(field.first, field.second);
  return text.substr(0, text.find('\0'));
}

// "00000001750" gives 1000. Blanks are skipped, and a field without digits throws instead of
// counting as zero. Twelve digits make at most 36 bits, so the value cannot overflow.
uint64_t Octal(std::string_view header, std::pair<size_t, size_t> field) {
  uint64_t value = 0;
  bool any = false;
  for (const char digit : Field(header, field)) {
    if (digit == ' ') continue;
    if (digit < '0' || digit > '7') throw std::runtime_error("a number in a header is not octal");
    value = value * 8 + static_cast<uint64_t>(digit - '0');
    any = true;
  }
  if (!any) throw std::runtime_error("a header lacks a number");
  return value;
}

void CheckSum(std::string_view header) {
  uint64_t sum = 0;
  for (size_t i = 0; i < kBlock; ++i) {
    const bool inChecksum = i >= kChecksum.first && i < kChecksum.first + kChecksum.second;
    // The sum is defined with its own field read as eight blanks. The other bytes count as
    // unsigned, or those above 127 would be subtracted where char is signed.
    sum += inChecksum ? ' ' : static_cast<uint8_t>(header[i]);
  }
  if (sum != Octal(header, kChecksum)) throw std::runtime_error("a header's checksum is wrong");
}

/// The "path" of an extended header, whose records read "LENGTH key=value\n".
std::string PathOf(std::string_view records) {
  std::string path;
  while (!records.empty()) {
    const size_t blank = records.find(' ');
    const std::optional<int> length = ParseInt(records.substr(0, blank));
    if (blank == records.npos || !length || *length <= 0 || static_cast<size_t>(*length) > records.size())
      throw std::runtime_error("an extended header is malformed");
    // LENGTH counts the whole record with its own digits, the blank and the line break. In "13
    // path=ab/c\n" the blank is at 2, so 13 - 2 - 2 leaves the nine characters "path=ab/c".
    const std::string_view record = records.substr(blank + 1, *length - blank - 2);
    if (record.starts_with("path=")) path = record.substr(5);
    records.remove_prefix(*length);
  }
  return path;
}

/// The files of a tar archive, by their paths. Folders, links and devices are passed over.
std::vector<std::pair<std::string, std::string_view>> ReadArchive(std::string_view archive) {
  std::vector<std::pair<std::string, std::string_view>> files;
  std::string longName;
  for (size_t at = 0; at + kBlock <= archive.size();) {
    const std::string_view header = archive.substr(at, kBlock);
    // A block of zeros marks the end. Running out of bytes without one throws, so an archive cut
    // off between two files is noticed.
    if (header.find_first_not_of('\0') == header.npos) return files;
    CheckSum(header);
    const uint64_t size = Octal(header, kSize);
    // The loop condition keeps this subtraction from going below zero, and comparing this way
    // round avoids a sum that a huge size could overflow.
    if (size > archive.size() - at - kBlock) throw std::runtime_error("it ends within a file");
    // A view into the archive, which must therefore outlive the returned list.
    const std::string_view body = archive.substr(at + kBlock, size);
    // Bodies are padded to whole blocks: 1000 bytes take 1024, so with the header the next entry
    // starts 1536 bytes further on. An empty body takes none.
    at += kBlock + (size + kBlock - 1) / kBlock * kBlock;

    const char type = header[kType];
    if (type == kExtendedHeader) {
      longName = PathOf(body);
    } else if (type == kLongName) {
      longName = body.substr(0, body.find('\0'));
    } else {
      std::string path(Field(header, kName));
      if (const std::string_view prefix = Field(header, kPrefix); !prefix.empty())
        path = fmt::format("{}/{}", prefix, path);
      // A long name belongs to the next entry alone. It is used up before the type is tested, so
      // that one given to a folder does not pass to the file after it.
      if (!longName.empty()) path = std::exchange(longName, {});
      if (type == '\0' || kFiles.find(type) != kFiles.npos) files.emplace_back(std::move(path), body);
    }
  }
  throw std::runtime_error("it has no end");
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Load(const std::string& name) {
  const std::string path = fmt::format("{}/{}", kFolder, name);
  if (!Content::Current().Has(path)) {
    LogError("There is no bundle \"{}\"", name);
    return nullptr;
  }
  try {
    // The bundle is constructed before the list grows, so a damaged archive is never listed.
    return loaded->emplace_back(std::make_shared<Bundle>(name, Content::Current().ReadFile(path)));
  } catch (const std::runtime_error& failure) {
    LogError("The bundle \"{}\" cannot be read: {}", name, failure.what());
    return nullptr;
  }
}

std::shared_ptr<Bundle> Bundle::Find(std::string_view name) {
  for (const std::shared_ptr<Bundle>& bundle : *loaded) {
    if (bundle->name == name) return bundle;
  }
  return nullptr;
}

// A copy, so the caller may unload bundles while walking through it.
std::vector<std::shared_ptr<Bundle>> Bundle::Loaded() { return *loaded; }

void Bundle::UnloadAll() {
  while (!loaded->empty()) loaded->back()->Unload();
}

Bundle::Bundle(std::string name, std::string_view archive) : name(std::move(name)) {
  static const std::map<std::string, Kind, std::less<>> kinds = {
      {".svg", Kind::picture},  {".png", Kind::picture}, {".jpg", Kind::picture},
      {".jpeg", Kind::picture}, {".ogg", Kind::sound},   {".wav", Kind::sound},
      {".mp3", Kind::sound},    {".flac", Kind::sound},  {".yaml", Kind::object}};
  std::map<std::string, std::string> contents;
  for (auto& [path, bytes] : ReadArchive(archive)) {
    const std::filesystem::path file(path);
    const auto kind = kinds.find(Lowercase(file.extension().string()));
    if (kind == kinds.end()) continue;
    // The first entry of a name wins, even across kinds: after "a/lamp.png", "b/lamp.ogg" is
    // passed over.
    if (!entries.try_emplace(file.stem().string(), Entry{path, kind->second}).second) {
      // The parameter `name` has been moved from by now, hence this->name.
      LogWarning("The bundle \"{}\" holds more than one \"{}\"; {} is passed over", this->name, file.stem().string(),
                 path);
      continue;
    }
    contents[path] = bytes;
  }
  // The empty folder means that nothing on disk is indexed. The Content is shared because Make
  // hands it to sound clips, which may outlast the bundle.
  files = std::make_shared<const Content>("", std::move(contents));
}

// Defined here, where Scene is a complete type, as the unique_ptr to it needs.
Bundle::~Bundle() = default;

std::vector<std::string> Bundle::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [assetName, entry] : entries) names.push_back(assetName);
  return names;
}

Bundle::Asset Bundle::LoadAsset(std::string_view assetName) {
  if (const auto known = made.find(assetName); known != made.end()) return known->second;
  const auto entry = entries.find(assetName);
  if (entry == entries.end()) return {};
  try {
    return made[entry->first] = Make(entry->first, entry->second);
  } catch (const std::runtime_error& failure) {
    LogError("\"{}\" of the bundle \"{}\" cannot be used: {}", assetName, name, failure.what());
    // Remembering the empty result means that a damaged entry is tried and logged once, not on
    // every request.
    return made[entry->first] = {};
  }
}

Bundle::Asset Bundle::Make(const std::string& assetName, const Entry& entry) {
  switch (entry.kind) {
    case Kind::picture:
      return std::make_shared<Texture>(ReadPicture(files->ReadFile(entry.path), entry.path), assetName);
    case Kind::sound: {
      auto clip = std::make_shared<AudioClip>(MediaFile{files, entry.path});
      clip->SetAddress(fmt::format("{}/{}", name, assetName));
      return clip;
    }
    case Kind::object: {
      // All objects of the bundle share one scene, made when the first of them is asked for.
      if (!objects) objects = std::make_unique<Scene>(fmt::format("{} {}", kFolder, name));
      const Node root = ExpandTemplate(*files, entry.path);
      BuildObjects(*objects, std::span(&root, 1));
      // The object just built is the last root.
      const Ref<Object> object = objects->Roots().back();
      object->SetName(assetName);
      return object;
    }
  }
  return {};
}

void Bundle::Unload() {
  // The made assets may refer to objects of the scene, so they go first. Entries and files stay: a
  // bundle still held elsewhere can make its assets afresh.
  made.clear();
  objects.reset();
  // The list may hold the last claim on this bundle, so nothing may follow.
  std::erase_if(*loaded, [this](const std::shared_ptr<Bundle>& bundle) { return bundle.get() == this; });
}

}  // namespace engine
