/*
 * Indexes a content folder once and answers every lookup from that index. The constructor lists
 * the files on disk, lays the extra ones over them and files the scenes by name. After that only
 * the cache of parsed YAML changes, under a mutex, which is what lets several threads read. The
 * content in use is a per-run pointer, which Use must set before Shared or Current is called.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

PerRun<std::shared_ptr<const Content>> current;

// The span points into the content's cache of parsed files and is valid as long as that content.
// Without the file there are simply no layers.
std::span<const Node> LayerNames() {
  constexpr std::string_view kFile = "layers.yaml";
  if (!Content::Current().Has(kFile)) return {};
  return Content::Current().ReadYaml(kFile).Entries();
}

}  // namespace

Content::Content(fs::path folder, std::map<std::string, std::string> extraFiles) : root(std::move(folder)) {
  std::error_code error;
  for (fs::recursive_directory_iterator file(root, error); !error && file != end(file); file.increment(error)) {
    // The subscript adds the path with no text, which marks a file on disk.
    if (file->is_regular_file()) files[file->path().lexically_relative(root).generic_string()];
  }
  // An empty root also sets the error, but there it only means that no folder was wanted.
  if (error && !root.empty())
    throw ContentError(fmt::format("cannot read the content folder {}: {}", root.string(), error.message()));
  for (auto& [path, text] : extraFiles) files[path] = std::move(text);
  for (const std::string& path : FilesIn("scenes")) {
    // "scenes/old/attic.yaml" is filed as "attic". Files of the same name are all kept, so that
    // ScenePath can name two of them.
    if (path.ends_with(".yaml")) scenes.emplace(fs::path(path).stem(), path);
  }
}

fs::path Content::FindFolder() {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  // Tries the program's folder and then each one above it. The file system's root is its own
  // parent and ends the loop.
  for (fs::path folder = program.parent_path(); folder != folder.parent_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / "content" / "editions.yaml")) return folder / "content";
  }
  throw ContentError("cannot find the content folder; name it with --content");
}

std::shared_ptr<const Content> Content::Shared() {
  if (!*current) throw std::logic_error("there is no content outside a run");
  return *current;
}

void Content::Use(std::shared_ptr<const Content> content) { current = std::move(content); }

std::vector<std::string> Content::FilesIn(std::string_view folder) const {
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::vector<std::string> paths;
  // Paths are sorted, so those of one folder lie side by side. The slash in the prefix keeps
  // "scenes2/" out of "scenes".
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
    paths.push_back(file->first);
  }
  return paths;
}

std::vector<std::string> Content::AddressesIn(std::string_view folder,
                                              std::initializer_list<std::string_view> endings) const {
  std::vector<std::string> addresses;
  for (const std::string& path : FilesIn(folder)) {
    for (const std::string_view ending : endings) {
      // In "texts", "texts/menu/en.txt" becomes "menu/en". One more character than the folder's
      // length is cut for the slash, so the folder must not be empty.
      if (path.ends_with(ending))
        addresses.push_back(path.substr(0, path.size() - ending.size()).substr(folder.size() + 1));
    }
  }
  return addresses;
}

std::optional<std::string> Content::PathOf(std::string_view folder, std::string_view address,
                                           std::initializer_list<std::string_view> endings) const {
  // Endings are tried in the order given, and the first that exists wins.
  for (const std::string_view ending : endings) {
    std::string path = fmt::format("{}/{}{}", folder, address, ending);
    if (Has(path)) return path;
  }
  return std::nullopt;
}

fs::path Content::OnDisk(std::string_view path) const {
  if (!Has(path)) throw ContentError(fmt::format("{}: there is no such file in the content", path));
  return root / path;
}

std::string Content::ReadFile(std::string_view path) const {
  const fs::path onDisk = OnDisk(path);
  // OnDisk has thrown if the path is unknown, so find always succeeds here. Extra text comes
  // before a file on disk.
  if (const std::optional<std::string>& extra = files.find(path)->second) return *extra;
  std::ifstream file(onDisk, std::ios::binary);
  if (!file) throw ContentError(fmt::format("{}: the file cannot be read", path));
  return {std::istreambuf_iterator<char>(file), {}};
}

const Node& Content::ReadYaml(std::string_view path) const {
  // Held while parsing too, so two threads cannot parse the same file. The reference stays valid
  // after unlocking, since std::map does not move its elements. A failed parse stores nothing.
  const std::scoped_lock lock(parsing);
  const auto known = parsed.find(path);
  return known != parsed.end() ? known->second : parsed.emplace(path, Node::Parse(ReadFile(path), path)).first->second;
}

std::vector<std::string> Content::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, path] : scenes) names.push_back(name);
  return names;
}

std::optional<std::string> Content::ScenePath(std::string_view name) const {
  const auto [first, last] = scenes.equal_range(name);
  if (first == last) return std::nullopt;
  // A shared name is an error only once it is asked for.
  if (std::next(first) != last) {
    throw ContentError(fmt::format("{}: {} has the same name", first->second, std::next(first)->second));
  }
  return first->second;
}

int LayerNamed(std::string_view name) {
  for (const Node& layer : LayerNames()) {
    if (layer.key == name) return layer.Int();
  }
  // No layer has that name.
  return -1;
}

}  // namespace engine
