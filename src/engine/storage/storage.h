#pragma once

#include "engine/storage/path.h"

namespace engine {

class Content;
class Host;

/// The host's data and documents folders. An installation may be read-only, so the application's own files are kept
/// in "Application" within the data folder.
Roots RootsOf(const Host& host);

/// Begins a run's use of files: sets the roots, creates the data folder, and reads the content's "settings.yaml" and
/// then the player's over it. A run without a data folder can use no files.
void OpenStorage(const Roots& roots, const Content* content);

}  // namespace engine
