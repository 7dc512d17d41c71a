/*
 * Finds pictures by address and makes sprites and atlases of them. Opening a sprite looks up its
 * entry in the folder's index, then its texture, from a glyph or a file, and last applies the
 * entry's settings over the defaults. Textures are shared through one map of weak pointers, so
 * sprites own them and the map does not. An atlas lists the addresses in its folder and opens each
 * as a sprite asset.
 */
#include "engine/render/sprite.h"

#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "engine/content/reader.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_files.h"
#include "engine/render/silhouette.h"

namespace engine {
namespace {

constexpr std::string_view kGlyphFolder = "emoji/";
constexpr std::string_view kIndexEnding = "/index.yaml";
const std::initializer_list<std::string_view> kEndings{".svg", ".png", ".jpg", ".jpeg"};

/// Textures never change, so all who show one picture share it, in any run of the process, while any of them holds
/// it. Once none does, it goes, and with it what the window keeps of it.
std::shared_ptr<Texture> TextureOf(const std::string& name, const std::function<PictureSource()>& open) {
  // The map and its keys stay for the life of the process; only the textures go.
  static auto* const known = new std::map<std::string, std::weak_ptr<Texture>>;
  std::weak_ptr<Texture>& entry = (*known)[name];
  std::shared_ptr<Texture> texture = entry.lock();
  try {
    // If opening throws, the entry stays empty, and the next request tries again.
    if (!texture) entry = texture = std::make_shared<Texture>(open(), name);
  } catch (const std::runtime_error& error) {
    throw ContentError(error.what());
  }
  return texture;
}

std::shared_ptr<Texture> GlyphTexture(const std::string& glyph) {
  return TextureOf(glyph, [&] { return OpenGlyph(glyph); });
}

/// The index's entry for a picture: its own, or else the first like "button*" that fits.
const Node* IndexEntry(const std::string& address) {
  // For "buttons/red" this looks for "red" in "pictures/buttons/index.yaml". An address without a
  // slash has no index.
  const size_t slash = address.rfind('/');
  const std::string index = "pictures/" + address.substr(0, slash) + std::string(kIndexEnding);
  if (slash == address.npos || !Content::Current().Has(index)) return nullptr;
  const std::string name = address.substr(slash + 1);
  const Node& entries = Content::Current().ReadYaml(index);
  if (const Node* own = entries.Find(name)) return own;
  for (const Node& entry : entries.Entries()) {
    // "button*" fits "button" as well as "buttonRed". Entries are tried in order, so a narrower
    // pattern must come before a wider one.
    if (entry.key.ends_with('*') && name.starts_with(entry.key.substr(0, entry.key.size() - 1))) return &entry;
  }
  return nullptr;
}

// A glyph, whether named by the address or by the index entry, wins over a file of the same name.
// Null when there is neither.
std::shared_ptr<Texture> FindTexture(const std::string& address, const Node* entry) {
  if (address.starts_with(kGlyphFolder)) return GlyphTexture(address.substr(kGlyphFolder.size()));
  if (const Node* glyph = entry ? entry->Find("glyph") : nullptr) return GlyphTexture(glyph->Text());
  const std::optional<std::string> path = Content::Current().PathOf("pictures", address, kEndings);
  if (!path) return nullptr;
  const std::filesystem::path file = Content::Current().OnDisk(*path);
  // Keyed by the file on disk, not by the address, so that addresses leading to one file share its
  // texture.
  return TextureOf(file, [&] { return OpenPicture(file); });
}

/// The pictures at or below `folder` ("" for all of them): files, and the glyphs that index files name. An atlas
/// looks only in its own folder, since the whole list is long and an atlas is opened for every picture of the map.
std::vector<std::string> PictureAddressesIn(std::string_view folder) {
  constexpr std::string_view kRoot = "pictures/";
  const Content& content = Content::Current();
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  const std::string root = folder.empty() ? "pictures" : std::string(kRoot) + std::string(folder);
  std::vector<std::string> addresses;
  for (const std::string& address : content.AddressesIn(root, kEndings)) addresses.push_back(prefix + address);
  for (const std::string& path : content.FilesIn(root)) {
    // An index directly under "pictures/" is skipped, since IndexEntry finds none for an address
    // without a slash. "pictures/index.yaml" has 19 characters, within the limit of 9 + 11;
    // "pictures/a/index.yaml" has 21 and leaves "a" as the folder.
    if (!path.ends_with(kIndexEnding) || path.size() <= kRoot.size() + kIndexEnding.size()) continue;
    const std::string indexFolder = path.substr(kRoot.size(), path.size() - kRoot.size() - kIndexEnding.size());
    for (const Node& entry : content.ReadYaml(path).Entries()) {
      // Entries without a glyph only add settings to pictures and are no addresses of their own.
      if (entry.Find("glyph")) addresses.push_back(indexFolder + "/" + entry.key);
    }
  }
  return addresses;
}

}  // namespace

DESCRIBE_ENUM(DrawMode, Simple, Sliced, Tiled);

// Null when no picture has this address. Without an index entry, the sprite keeps its default
// pivot, border and density.
std::shared_ptr<Sprite> Sprite::Open(const std::string& address) {
  const Node* entry = IndexEntry(address);
  const std::shared_ptr<Texture> texture = FindTexture(address, entry);
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>(texture);
  if (!entry) return sprite;
  entry->AllowOnly({"glyph", "pivot", "pixelsPerUnit", "border"});
  if (const Node* pivot = entry->Find("pivot")) sprite->pivot = Reader().Read<Vec2>(*pivot);
  if (const Node* border = entry->Find("border")) sprite->border = Reader().Read<Vec4>(*border);
  // Size() divides by this, so a zero or negative density is raised to 0.01.
  if (const Node* density = entry->Find("pixelsPerUnit")) sprite->pixelsPerUnit = std::max(density->Float(), 0.01f);
  return sprite;
}

std::vector<std::string> Sprite::Addresses() { return PictureAddressesIn(""); }

std::vector<std::vector<Vec2>> Sprite::Outline() const {
  std::vector<std::vector<Vec2>> paths = TraceSilhouette(*texture->Pixels());
  for (std::vector<Vec2>& path : paths) {
    // From fractions of the picture to units around the pivot: for 200 by 100 pixels at 100 per
    // unit and a centred pivot, the corner (1, 1) becomes (1, 0.5).
    for (Vec2& point : path) point = (point - pivot) * Size();
  }
  return paths;
}

void Sprite::Draw(DrawList& list, DrawMode mode, const Rect& rect, Color color, float unitsPerPixel) const {
  if (mode == DrawMode::Tiled) return list.AddTiled(texture.get(), rect, color, PixelSize() * unitsPerPixel);
  if (mode == DrawMode::Simple || border == Vec4(0)) return list.AddRect(texture.get(), rect, color);
  // The border is passed twice: as its size in `rect`, and as a fraction of the texture. 10 pixels
  // of a picture 40 wide, at 0.01 units per pixel, are 0.1 units and 0.25 of the width.
  list.AddSliced(texture.get(), rect, color, border * unitsPerPixel, border / Vec4(PixelSize(), PixelSize()));
}

std::shared_ptr<Atlas> Atlas::Open(const std::string& address) {
  auto atlas = std::make_shared<Atlas>();
  // An empty folder name would list every picture there is.
  if (address.empty()) return nullptr;
  std::vector<std::string> addresses = PictureAddressesIn(address);
  // Gives the sprites a fixed order by address, whatever order files and glyphs were listed in.
  std::ranges::sort(addresses);
  for (const std::string& sprite : addresses) {
    if (std::shared_ptr<Sprite> found = FindAsset<Sprite>(sprite)) atlas->sprites.push_back(std::move(found));
  }
  return atlas->sprites.empty() ? nullptr : atlas;
}

std::vector<std::string> Atlas::Addresses() {
  // The set names each folder once, in sorted order.
  std::set<std::string> folders;
  for (const std::string& sprite : Sprite::Addresses()) folders.insert(sprite.substr(0, sprite.rfind('/')));
  return {folders.begin(), folders.end()};
}

std::shared_ptr<Sprite> Atlas::Find(std::string_view name) const {
  const auto found = std::ranges::find(sprites, name, &Sprite::Name);
  return found != sprites.end() ? *found : nullptr;
}

// Counts rather than stopping at the first sprite that is not ready, so that each call prepares
// all of them.
bool Atlas::Prepare() { return std::ranges::count_if(sprites, &Sprite::Prepare) == std::ssize(sprites); }

}  // namespace engine
