/*
 * Opens everything in the content and gathers the complaints. The helper `check` calls a function
 * for each name of a list and turns any ContentError into lines of one shared list, so a mistake
 * in one item does not hide those in the next. Other exceptions pass through to the caller.
 */
#include "engine/content/check.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/content/assets.h"
#include "engine/content/expansion.h"
#include "engine/content/loads.h"
#include "engine/content/scene_builder.h"
#include "engine/content/templates.h"
#include "engine/edition.h"
#include "engine/media/audio_clip.h"
#include "engine/media/track_reader.h"
#include "engine/media/video_clip.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// An empty list makes check pass over a file that is optional.
Names IfPresent(const std::string& path) { return Content::Current().Has(path) ? Names{path} : Names(); }

void CheckPicture(const std::string& address) { Sprite::Open(address)->GetTexture()->Verify(); }
void CheckSound(const std::string& address) {
  TrackReader::Verify(AudioClip::Open(address)->File(), TrackReader::Kind::Sound);
}
void CheckVideo(const std::string& address) {
  TrackReader::Verify(VideoClip::Open(address)->File(), TrackReader::Kind::Pictures);
}

void CheckEditions(const std::string& path) {
  for (const Node& entry : Content::Current().ReadYaml(path).Entries()) {
    const Edition edition = Edition::Named(Content::Current(), entry.key);
    // ScenePath gives nothing for an unknown name and itself throws when two files share the name.
    if (!Content::Current().ScenePath(edition.firstScene))
      entry.Fail(fmt::format("there is no scene \"{}\"", edition.firstScene));
    // An empty shortcut is allowed and not looked up.
    if (!edition.shortcut.empty() && !OpenTemplate(edition.shortcut))
      entry.Fail(fmt::format("there is no template \"{}\"", edition.shortcut));
  }
}

}  // namespace

std::vector<std::string> CheckContent() {
  std::vector<std::string> mistakes;
  // A line is kept once, however often it comes up: a broken template used by three scenes gives
  // one mistake.
  const auto check = [&](const std::vector<std::string>& names, const auto& open) {
    for (const std::string& name : names) {
      try {
        open(name);
      } catch (const ContentError& error) {
        // One error may carry several lines, each a mistake of its own.
        for (std::string& line : Split(error.what(), '\n')) {
          if (!Contains(mistakes, line)) mistakes.push_back(std::move(line));
        }
      }
    }
  };

  const Content& content = Content::Current();
  check(IfPresent("editions.yaml"), CheckEditions);
  // The list of pictures is itself read from files.
  check({"pictures"}, [&](const std::string&) { check(Sprite::Addresses(), CheckPicture); });
  check(AudioClip::Addresses(), CheckSound);
  check(VideoClip::Addresses(), CheckVideo);
  check(content.AddressesIn("data", {".yaml"}), OpenDataFile);
  // A template may name objects of the scenes that use it, so by itself it only has to expand. It is built wherever it
  // is used or referred to.
  check(content.AddressesIn("templates", {".yaml"}),
        [&](const std::string& address) { ExpandTemplate(content, "templates/" + address + ".yaml"); });
  // Each scene is built into a Scene that is dropped again before the next. Two files of one name
  // list it twice, and ScenePath then throws for both with the same line.
  check(content.SceneNames(), [&](const std::string& name) {
    Scene scene(name);
    BuildObjects(scene, ExpandScene(content, content.ScenePath(name).value_or("")));
  });
  // Building those that are loaded by address may bring further addresses to light.
  for (std::vector<std::string> seen; seen != AddressedTemplates();) check(seen = AddressedTemplates(), OpenTemplate);
  // Reached once a pass over the addressed templates has added none. If only "a" is known and
  // building it brings up "b", a second pass opens both, and the unchanged list ends the loop.
  return mistakes;
}

}  // namespace engine
