#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/node.h"

namespace engine {

/// The index of a content folder. Names are only ever looked up in it, so one that comes from a saved file cannot
/// reach outside. Paths are relative to the folder, with "/". Any thread may read.
class Content {
 public:
  /// Indexes `folder`, unless it is ""; `extraFiles` (path and text) lie over it. Throws ContentError when there is no
  /// such folder.
  explicit Content(std::filesystem::path folder, std::map<std::string, std::string> extraFiles = {});

  /// Beside the program when it is installed, and above it when it runs where it was built.
  static std::filesystem::path FindFolder();

  /// The content of this run. Main thread only: hand other threads the shared pointer.
  static const Content& Current() { return *Shared(); }
  static std::shared_ptr<const Content> Shared();
  static void Use(std::shared_ptr<const Content> content);

  bool Has(std::string_view path) const { return files.contains(path); }
  /// The paths of all files in `folder` and below it, sorted.
  std::vector<std::string> FilesIn(std::string_view folder) const;
  /// The same, without the folder and the ending, of the files that have one of `endings`.
  std::vector<std::string> AddressesIn(std::string_view folder, std::initializer_list<std::string_view> endings) const;
  /// The path of the file that has this address.
  std::optional<std::string> PathOf(std::string_view folder, std::string_view address,
                                    std::initializer_list<std::string_view> endings) const;

  /// These throw ContentError when the file is missing or cannot be read.
  std::string ReadFile(std::string_view path) const;
  /// Parsed once, and kept as long as this content.
  const Node& ReadYaml(std::string_view path) const;
  /// For libraries that want to open the file themselves.
  std::filesystem::path OnDisk(std::string_view path) const;

  /// A scene is named by its file alone, wherever under scenes/ it lies.
  std::vector<std::string> SceneNames() const;
  std::optional<std::string> ScenePath(std::string_view name) const;

 private:
  std::filesystem::path root;
  /// The text of the extra files; none for those on disk.
  std::map<std::string, std::optional<std::string>, std::less<>> files;
  std::multimap<std::string, std::string, std::less<>> scenes;
  mutable std::mutex parsing;
  mutable std::map<std::string, Node, std::less<>> parsed;
};

}  // namespace engine
