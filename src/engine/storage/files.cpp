#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/percent_encoding.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file or folder. When an operation fails, errno says why.
class Descriptor {
 public:
  explicit Descriptor(int handle) : handle(handle) {}
  Descriptor(const fs::path& path, int flags) : handle(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(handle);
  }

  bool IsOpen() const { return handle >= 0; }
  bool Sync() const { return fsync(handle) == 0; }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(handle, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  }

  bool ReadAll(std::string& bytes) const {
    std::array<char, 16384> block;
    while (bytes.size() <= kMaxStoredSize) {
      const ssize_t count = read(handle, block.data(), block.size());
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.append(block.data(), count);
    }
    errno = EFBIG;
    return false;
  }

 private:
  int handle;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Logs the error, if there is one.
bool Succeeded(std::error_code error, std::string_view action, const fs::path& path) {
  if (error) LogError("Could not {} {}: {}", action, path.string(), error.message());
  return !error;
}

/// A new name is only safe from a power cut once its folder has reached the disk.
void SyncFolder(const fs::path& path) {
  const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
  if (!folder.IsOpen() || !folder.Sync()) LogWarning("Could not sync {}: {}", path.string(), LastError().message());
}

/// Drafts of files and folders on their way out are named so. PathComponent never yields "%p", so a draft that a crash
/// leaves behind is not mistaken for a saved file, and nothing else in a folder of the game bears such a name.
constexpr std::string_view kDraftPrefix = "%partial-";
/// The random end that mkstemp and mkdtemp give the name.
constexpr size_t kDraftSuffixLength = 6;
/// A writer is done with its draft within one call; one this old was left by a run that was stopped.
constexpr time_t kStaleDraftSeconds = 60;

std::string DraftPattern(const fs::path& folder) {
  return (folder / (std::string(kDraftPrefix) + std::string(kDraftSuffixLength, 'X'))).string();
}

bool IsDraftName(std::string_view name) {
  return name.size() == kDraftPrefix.size() + kDraftSuffixLength && name.starts_with(kDraftPrefix);
}

/// Removes the stale drafts in the folder: files and folders of this user under a draft's name, long untouched. Links
/// and anything else are left alone.
void SweepStaleDrafts(const fs::path& folder) {
  std::vector<fs::path> stale;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!IsDraftName(entry->path().filename().string())) continue;
    struct stat found{};
    if (lstat(entry->path().c_str(), &found) != 0 || found.st_uid != geteuid()) continue;
    if (!S_ISREG(found.st_mode) && !S_ISDIR(found.st_mode)) continue;
    if (time(nullptr) - found.st_mtime >= kStaleDraftSeconds) stale.push_back(entry->path());
  }
  for (const fs::path& draft : stale) {
    std::error_code failure;
    fs::remove_all(draft, failure);
    if (failure) LogWarning("Could not remove the stale draft {}: {}", draft.string(), failure.message());
  }
}

std::error_code Replace(const fs::path& path, std::string_view bytes) {
  SweepStaleDrafts(path.parent_path());
  std::string draftPath = DraftPattern(path.parent_path());
  const Descriptor draft(mkostemp(draftPath.data(), O_CLOEXEC));
  if (!draft.IsOpen()) return LastError();

  if (!draft.WriteAll(bytes) || !draft.Sync() || rename(draftPath.c_str(), path.c_str()) != 0) {
    const std::error_code error = LastError();
    unlink(draftPath.c_str());
    return error;
  }
  SyncFolder(path.parent_path());
  return {};
}

/// Moves the folder out of the way in one step before removing what it holds, so that a crash leaves it whole or
/// gone. Like a draft, what a crash leaves of it is never listed.
std::error_code RemoveAtOnce(const fs::path& path) {
  std::error_code error;
  // A link goes in one step anyway, and what it points at stays.
  if (fs::is_symlink(fs::symlink_status(path, error))) {
    return unlink(path.c_str()) == 0 ? std::error_code() : LastError();
  }
  SweepStaleDrafts(path.parent_path());
  std::string doomedPath = DraftPattern(path.parent_path());
  if (!mkdtemp(doomedPath.data())) return LastError();
  if (rename(path.c_str(), doomedPath.c_str()) != 0) {
    const std::error_code failure = LastError();
    rmdir(doomedPath.c_str());
    return failure;
  }
  SyncFolder(path.parent_path());
  fs::remove_all(doomedPath, error);
  return error;
}

/// The folder is made under a draft's name, given the file, and then named.
std::error_code ReplaceMakingFolder(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.parent_path(), parent = folder.parent_path();
  std::error_code error;
  if (fs::is_directory(folder, error)) return Replace(path, bytes);
  SweepStaleDrafts(parent);
  std::string draftPath = DraftPattern(parent);
  if (!mkdtemp(draftPath.data())) return LastError();
  error = Replace(fs::path(draftPath) / path.filename(), bytes);
  if (!error && rename(draftPath.c_str(), folder.c_str()) != 0) error = LastError();
  if (error) {
    std::error_code ignored;
    fs::remove_all(draftPath, ignored);
    return error;
  }
  SyncFolder(parent);
  return {};
}

std::error_code CreateWithParents(const fs::path& path) {
  std::error_code error;
  if (path.empty() || fs::is_directory(path, error)) return {};
  if (error = CreateWithParents(path.parent_path()); error) return error;
  if (mkdir(path.c_str(), S_IRWXU) == 0) return {};
  const std::error_code failure = LastError();
  return fs::is_directory(path, error) ? std::error_code() : failure;
}

std::vector<std::string> List(const Path& folder, fs::file_type type) {
  std::vector<std::string> names;
  std::error_code error, ignored;
  for (fs::directory_iterator entry(folder.Native(), error), end; !error && entry != end; entry.increment(error)) {
    const std::string stored = entry->path().filename().string();
    std::string name = PercentDecode(stored);
    if (entry->status(ignored).type() == type && PathComponent(name) == stored) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace

bool FileExists(const Path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file.Native(), ignored);
}

bool FolderExists(const Path& folder) {
  std::error_code ignored;
  return fs::is_directory(folder.Native(), ignored);
}

std::optional<std::string> ReadFile(const Path& file) {
  if (!FileExists(file)) return std::nullopt;
  const fs::path path = file.Native();
  const Descriptor source(path, O_RDONLY);
  std::string bytes;
  if (source.IsOpen() && source.ReadAll(bytes)) return bytes;
  Succeeded(LastError(), "read", path);
  return std::nullopt;
}

bool WriteFile(const Path& file, std::string_view bytes) {
  const fs::path path = file.Native();
  const bool named = !file.Name().empty();
  return Succeeded(named ? Replace(path, bytes) : std::make_error_code(std::errc::is_a_directory), "write", path);
}

bool WriteFileMakingFolder(const Path& file, std::string_view bytes) {
  const fs::path path = file.Native();
  const bool named = !file.Name().empty();
  return Succeeded(named ? ReplaceMakingFolder(path, bytes) : std::make_error_code(std::errc::is_a_directory), "write",
                   path);
}

bool AppendLine(const Path& file, std::string_view line) {
  const fs::path path = file.Native();
  const Descriptor journal(path, O_WRONLY | O_CREAT | O_APPEND);
  if (journal.IsOpen() && journal.WriteAll(std::string(line) + '\n')) return true;
  return Succeeded(LastError(), "add to", path);
}

bool DeleteFile(const Path& file) {
  const fs::path path = file.Native();
  if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  return Succeeded(LastError(), "delete", path);
}

void SetAside(const Path& file, std::string_view reason) {
  Path kept = file.WithSuffix(".damaged");
  for (int number = 2; FileExists(kept); ++number) kept = file.WithSuffix(fmt::format(".damaged{}", number));

  LogError("{} cannot be used ({}); it is kept as {}", file.Native().string(), reason, kept.Name());
  std::error_code error;
  fs::rename(file.Native(), kept.Native(), error);
  Succeeded(error, "set aside", file.Native());
}

bool CreateFolder(const Path& folder) {
  return Succeeded(CreateWithParents(folder.Native()), "create", folder.Native());
}

bool DeleteFolder(const Path& folder) {
  std::error_code error;
  if (folder.Name().empty()) {
    error = std::make_error_code(std::errc::operation_not_permitted);
  } else if (FolderExists(folder)) {
    error = RemoveAtOnce(folder.Native());
  }
  return Succeeded(error, "delete", folder.Native());
}

std::vector<std::string> ListFolders(const Path& folder) { return List(folder, fs::file_type::directory); }
std::vector<std::string> ListFiles(const Path& folder) { return List(folder, fs::file_type::regular); }

}  // namespace engine
