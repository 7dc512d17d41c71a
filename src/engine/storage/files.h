// Whole-file reads and safe writes. Nothing here throws: a failure is logged and reported by the result.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/path.h"

namespace engine {

/// No saved file or downloaded object may be larger than this many bytes.
inline constexpr size_t kMaxStoredSize = size_t{16} << 20;

bool FileExists(const Path& file);
bool FolderExists(const Path& folder);

/// The file's bytes. None when it is missing (which is not logged), unreadable or larger than kMaxStoredSize.
std::optional<std::string> ReadFile(const Path& file);

/// Replaces the file in one step, readable by its owner only: after a crash, a power cut or a failure the file is
/// either whole and old or whole and new. Its folder must exist.
bool WriteFile(const Path& file, std::string_view bytes);

/// The same, but a missing folder is made with the file already in it: it appears in one step, so that after a crash
/// it is there holding the file, or not there at all. Its parent must exist.
bool WriteFileMakingFolder(const Path& file, std::string_view bytes);

/// Adds a line to a journal, where losing the last lines to a power cut does no harm.
bool AppendLine(const Path& file, std::string_view line);

/// True when the file is gone afterwards, also if it never was there.
bool DeleteFile(const Path& file);

/// Logs why a file cannot be used and renames it to "NAME.damaged" (then ".damaged2"...), so that it counts as
/// missing but can still be rescued.
void SetAside(const Path& file, std::string_view reason);

/// Creates the folder and its parents, as far as they are missing.
bool CreateFolder(const Path& folder);

/// Deletes the folder with all it holds. Refuses a root and a path whose last step is empty.
bool DeleteFolder(const Path& folder);

/// The names in a folder, sorted, as `folder / name` takes them. None when the folder is missing.
std::vector<std::string> ListFolders(const Path& folder);
std::vector<std::string> ListFiles(const Path& folder);

}  // namespace engine
