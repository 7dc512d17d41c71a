/*
 * Builds a ustar archive in memory: for each entry a header block and padded contents, then two
 * zero blocks as the end mark.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace support {

struct TarEntry {
  std::string path;
  std::string bytes;
  char type = '0';
};

/// A tar archive as the usual tools write it, such as a bundle.
inline std::string Tar(const std::vector<TarEntry>& entries) {
  constexpr size_t kBlock = 512;
  std::string archive;
  for (const TarEntry& entry : entries) {
    std::string header(kBlock, '\0');
    header.replace(0, std::min<size_t>(entry.path.size(), 100), entry.path.substr(0, 100));
    const auto octal = [&](size_t at, size_t width, uint64_t value) {
      // One digit fewer than the field is wide leaves its last byte NUL: a size of 10 becomes
      // 00000000012.
      const std::string digits = fmt::format("{:0{}o}", value, width - 1);
      header.replace(at, digits.size(), digits);
    };
    octal(100, 8, 0644);
    octal(124, 12, entry.bytes.size());
    header[156] = entry.type;
    header.replace(257, 8,
                   std::string("ustar\0"
                               "00",
                               8));
    // The checksum is taken with its own field full of spaces.
    header.replace(148, 8, std::string(8, ' '));
    uint64_t sum = 0;
    for (const char byte : header) sum += static_cast<uint8_t>(byte);
    octal(148, 7, sum);
    // The outer remainder adds nothing to full blocks; 700 bytes get 324.
    archive += header + entry.bytes + std::string((kBlock - entry.bytes.size() % kBlock) % kBlock, '\0');
  }
  return archive + std::string(2 * kBlock, '\0');
}

}  // namespace support
