/*
 * Reads editions from editions.yaml and starts the game as one of them. Named and Owning look an
 * edition up by its key or by a scene's folder; Launch then loads a scene directly or instantiates
 * the shortcut template. What Launch records for the run is what RequestedScene and
 * IsTakingShortcut report.
 */
#include "engine/edition.h"

#include <fmt/core.h>

#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/content/describe.h"
#include "engine/content/reader.h"
#include "engine/content/templates.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

PerRun<std::string> requestedScene;
PerRun<Ref<Object>> runningShortcut;

}  // namespace

DESCRIBE_RECORD(Edition, FIELDS(firstScene, shortcut, sceneFolder, handheld));

Edition Edition::Named(const Content& content, const std::string& name) {
  const Node& editions = content.ReadYaml("editions.yaml");
  if (const Node* wanted = editions.Find(name)) return Reader().Read<Edition>(*wanted);
  std::vector<std::string> names;
  for (const Node& edition : editions.Entries()) names.push_back(edition.key);
  throw ContentError(fmt::format("there is no edition \"{}\"; the content has: {}", name, Join(names, ", ")));
}

std::string Edition::Owning(const Content& content, const std::string& scene) {
  // A scene without a path matches no folder and so falls to the edition without one.
  const std::string path = content.ScenePath(scene).value_or("");
  std::string rest;
  for (const Node& entry : content.ReadYaml("editions.yaml").Entries()) {
    const std::string folder = Reader().Read<Edition>(entry).sceneFolder;
    if (folder.empty()) {
      rest = entry.key;
    } else if (path.starts_with(fmt::format("scenes/{}/", folder))) {
      return entry.key;
    }
  }
  return rest;
}

void Edition::Launch(const std::string& scene) const {
  const std::string& wanted = scene.empty() ? firstScene : scene;
  if (!Scenes::Exists(wanted)) throw ContentError(fmt::format("there is no scene \"{}\"", wanted));
  // Stores the argument and not `wanted`, so it stays empty when the run begins at the first
  // scene.
  requestedScene = scene;
  if (scene.empty() || shortcut.empty()) return Scenes::Load(wanted);
  const Ref<Object> starter = OpenTemplate(shortcut);
  if (!starter) throw ContentError(fmt::format("there is no template \"{}\"", shortcut));
  runningShortcut = Instantiate(starter);
}

const std::string& Edition::RequestedScene() { return *requestedScene; }
bool Edition::IsTakingShortcut() { return static_cast<bool>(*runningShortcut); }

}  // namespace engine
