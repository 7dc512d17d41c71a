/*
 * Makes its folder as the member is initialised, and deletes it with all its contents in the
 * destructor.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace support {

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() = default;
  // A copy would delete the same folder a second time.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path path = Make();

 private:
  static std::filesystem::path Make() {
    std::string name = (std::filesystem::temp_directory_path() / "larkhollow-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder can be made");
    return name;
  }
};

}  // namespace support
