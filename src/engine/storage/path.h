#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The three folders in which the game may keep files.
struct Roots {
  std::filesystem::path data;         ///< The player's saves and settings.
  std::filesystem::path application;  ///< What belongs to the installation.
  std::filesystem::path documents;    ///< Where the player finds exported pictures and music.
};

/// Done once at the start of a run.
void SetRoots(Roots roots);

/// Turns any text (an e-mail address, a profile name) into a single file name. Ordinary names stay as they are;
/// separators, control characters, "%" and the names "." and ".." are percent-encoded, so no two texts share a name.
std::string PathComponent(std::string_view text);

/// A file or folder under one of the roots: `Path::Data() / "Profiles" / name / (name + ".svq")`.
/// Each step is exactly one name, whatever its text, so a path cannot leave its root. An empty step leads nowhere new.
/// The root is looked up on use, which makes a Path safe to keep in a constant.
class Path {
 public:
  /// The data folder.
  Path() = default;

  static Path Data() { return Path(&Roots::data); }
  static Path Application() { return Path(&Roots::application); }
  static Path Documents() { return Path(&Roots::documents); }

  Path operator/(std::string_view name) const;

  /// The last step as it was given; empty for a root.
  std::string Name() const { return names.empty() ? std::string() : names.back(); }
  /// The same place under a longer name: "user_data" with ".damaged".
  Path WithSuffix(std::string_view suffix) const;

  /// Where this is on the machine.
  std::filesystem::path Native() const;

  bool operator==(const Path&) const = default;

 private:
  using Root = std::filesystem::path Roots::*;
  explicit Path(Root root) : root(root) {}

  Root root = &Roots::data;
  std::vector<std::string> names;
};

}  // namespace engine
