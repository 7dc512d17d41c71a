#include "engine/services/local/folder_storage.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/base/date.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

ObjectStorage::Result Listing(const Path& folder, const std::vector<std::string>& names) {
  ObjectStorage::Result result;
  for (const std::string& name : names) {
    struct stat status{};
    stat((folder / name).Native().c_str(), &status);
    result.entries.push_back({name, DateTime(1970, 1, 1).AddSeconds(static_cast<double>(status.st_mtime)).ToIsoText()});
  }
  return result;
}

}  // namespace

void FolderStorage::GetObject(const std::string& bucket, const std::string& key, Done done) {
  Serve({bucket, key}, done, [&]() -> Result {
    const Path file = Folder() / bucket / key;
    if (std::optional<std::string> body = ReadFile(file)) return {.body = *std::move(body)};
    std::error_code doubt;
    if (std::filesystem::exists(file.Native(), doubt) || doubt) return Failure("The object cannot be read");
    return {Status::NoSuchObject, "There is no such object"};
  });
}

void FolderStorage::PutObject(const std::string& bucket, const std::string& key, std::string body, Done done) {
  Serve({bucket, key}, done, [&] {
    const bool stored = CreateFolder(Folder() / bucket) && WriteFile(Folder() / bucket / key, body);
    return stored ? Result() : Failure("The object cannot be written");
  });
}

void FolderStorage::DeleteObject(const std::string& bucket, const std::string& key, Done done) {
  Serve({bucket, key}, done,
        [&] { return DeleteFile(Folder() / bucket / key) ? Result() : Failure("The object cannot be deleted"); });
}

void FolderStorage::ListObjects(const std::string& bucket, Done done) {
  Serve({bucket}, done, [&] { return Listing(Folder() / bucket, ListFiles(Folder() / bucket)); });
}

void FolderStorage::ListBuckets(Done done) {
  Serve({}, done, [] { return Listing(Folder(), ListFolders(Folder())); });
}

void FolderStorage::Serve(std::initializer_list<std::string_view> names, const Done& done,
                          const std::function<Result()>& work) {
  if (conduct.fails) return Answer(done, Failure("The storage cannot be reached"));
  if (std::ranges::any_of(names, &std::string_view::empty)) return Answer(done, Failure("A bucket or key has no name"));
  Answer(done, work());
}

}  // namespace engine
