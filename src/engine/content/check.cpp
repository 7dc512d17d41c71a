#include "engine/content/check.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/content/assets.h"
#include "engine/content/expansion.h"
#include "engine/content/loads.h"
#include "engine/content/scene_builder.h"
#include "engine/content/templates.h"

namespace engine {

std::vector<std::string> CheckContent() {
  std::vector<std::string> mistakes;
  const auto check = [&](const std::vector<std::string>& names, const auto& open) {
    for (const std::string& name : names) {
      try {
        open(name);
      } catch (const ContentError& error) {
        for (std::string& line : Split(error.what(), '\n')) {
          if (!Contains(mistakes, line)) mistakes.push_back(std::move(line));
        }
      }
    }
  };

  const Content& content = Content::Current();
  check(content.AddressesIn("data", {".yaml"}), OpenDataFile);
  // A template may name objects of the scenes that use it, so by itself it only has to expand. It is built wherever it
  // is used or referred to.
  check(content.AddressesIn("templates", {".yaml"}),
        [&](const std::string& address) { ExpandTemplate(content, "templates/" + address + ".yaml"); });
  check(content.SceneNames(), [&](const std::string& name) {
    Scene scene(name);
    BuildObjects(scene, ExpandScene(content, content.ScenePath(name).value_or("")));
  });
  // Building those that are loaded by address may bring further addresses to light.
  for (std::vector<std::string> seen; seen != AddressedTemplates();) check(seen = AddressedTemplates(), OpenTemplate);
  return mistakes;
}

}  // namespace engine
