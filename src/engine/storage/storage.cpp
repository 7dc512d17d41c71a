/*
 * Derives the file roots from the host and starts a run's storage. The roots are set before any
 * path is built from them.
 */
#include "engine/storage/storage.h"

#include "engine/content/content.h"
#include "engine/host/host.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace engine {

Roots RootsOf(const Host& host) {
  return {host.DataFolder(), host.DataFolder() / "Application", host.DocumentsFolder()};
}

void OpenStorage(const Roots& roots, const Content* content) {
  constexpr const char* kSettingsFile = "settings.yaml";
  SetRoots(roots);
  if (content && content->Has(kSettingsFile))
    Settings::Read(content->ReadFile(kSettingsFile), "the content's settings");
  // Only after the content's settings, which thus apply to a run without a data folder too.
  if (roots.data.empty()) return;

  CreateFolder(Path::Data());
  const Path file = Path::Data() / kSettingsFile;
  if (const std::optional<std::string> text = ReadFile(file)) Settings::Read(*text, file.Native().string());
}

}  // namespace engine
