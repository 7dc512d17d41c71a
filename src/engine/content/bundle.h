#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class AudioClip;
class Content;
class Object;
class Scene;
class Texture;

/// Pictures, sounds and objects that the game opens by name while it runs, such as a studio's painted extras. A bundle
/// is a tar archive under the content's "AssetBundles" folder, named like the file. Its entries are found by their file
/// name without folder and ending: "wallpaper1920" is "pictures/wallpaper1920.png". Pictures are SVG, PNG or JPEG;
/// sounds are what content/sounds takes; an object is a YAML file written like a template, and it names the game's own
/// pictures and sounds.
class Bundle {
 public:
  /// What a bundle holds under one name; std::monostate when it holds nothing usable.
  using Asset = std::variant<std::monostate, std::shared_ptr<Texture>, std::shared_ptr<AudioClip>, Ref<Object>>;

  static constexpr std::string_view kFolder = "AssetBundles";

  /// Reads the archive and lists it as loaded. Null, and logged, when there is no such file or it is no archive.
  static std::shared_ptr<Bundle> Load(const std::string& name);
  /// The loaded bundle of that name, or null.
  static std::shared_ptr<Bundle> Find(std::string_view name);
  /// Every loaded bundle, oldest first.
  static std::vector<std::shared_ptr<Bundle>> Loaded();
  static void UnloadAll();

  Bundle(std::string name, std::string_view archive);
  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  const std::string& Name() const { return name; }
  /// Sorted.
  std::vector<std::string> AssetNames() const;
  /// Made on the first request and shared afterwards, and named as asked. A damaged entry is logged and gives nothing.
  /// An object is dormant, like a template: copy it into a scene.
  Asset LoadAsset(std::string_view assetName);
  /// Takes the bundle off the list. Its objects go with it; pictures and sounds stay with those who hold them.
  void Unload();

 private:
  enum class Kind { picture, sound, object };
  struct Entry {
    std::string path;
    Kind kind;
  };

  Asset Make(const std::string& assetName, const Entry& entry);

  std::string name;
  std::shared_ptr<const Content> files;
  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, Asset, std::less<>> made;
  std::unique_ptr<Scene> objects;
};

}  // namespace engine
