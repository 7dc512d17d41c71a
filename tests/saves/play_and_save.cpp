// Plays one edition on a data folder, a little at a time, closing and starting the game after every step, until it is
// killed or has taken its steps. A journal beside the data tells what the progress was and what the step under way
// aimed at, so that each start can check what it finds: every file as it was or as it was becoming, never broken,
// emptied or lost.
//
// usage: play-and-save EDITION DATA_FOLDER JOURNAL SEED [STEPS]
#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "saves/saving_play.h"

namespace {

using support::Progress;

/// What the journal said last: the progress that a start found, and what the step after it aimed at, if one began.
struct Known {
  std::optional<Progress> found, aimedAt;
};

constexpr std::string_view kFound = "found ", kAiming = "aiming ", kMixed = "mixed ";

Known Read(const std::filesystem::path& journal) {
  Known known;
  std::ifstream lines(journal);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kFound)) known = {support::FromLine(line.substr(kFound.size())), std::nullopt};
    if (line.starts_with(kAiming)) known.aimedAt = support::FromLine(line.substr(kAiming.size()));
  }
  return known;
}

/// Each line reaches the system at once, so that it outlives a kill that comes right after it.
void Write(const std::filesystem::path& journal, std::string_view mark, const Progress& progress) {
  std::ofstream(journal, std::ios::app) << mark << support::ToLine(progress) << std::endl;
}

/// Which files of a step came back as they were and which as they were becoming.
std::string Halves(const Progress& found, const Progress& old, const Progress& aimedAt) {
  std::vector<std::string> olds, news;
  const auto oldFiles = support::ByFile(old), newFiles = support::ByFile(aimedAt);
  for (const auto& [file, part] : support::ByFile(found)) {
    if (oldFiles.contains(file) && oldFiles.at(file) == part) {
      if (!newFiles.contains(file) || newFiles.at(file) != part) olds.push_back(file);
    } else {
      news.push_back(file);
    }
  }
  return fmt::format("old {}; new {}", fmt::join(olds, ", "), fmt::join(news, ", "));
}

void Note(const std::filesystem::path& journal, const std::string& line) {
  std::ofstream(journal, std::ios::app) << kMixed << line << std::endl;
}

/// Empty when every file is as it was or as it was becoming.
std::string Mismatch(const Progress& found, const Progress& old, const Progress& aimedAt) {
  const std::vector<std::string> files = support::NeitherOldNorNew(found, old, aimedAt);
  if (files.empty()) return "";
  return fmt::format("{} came back neither old nor new:\n  found  {}\n  old    {}\n  new    {}", fmt::join(files, ", "),
                     support::ToLine(found), support::ToLine(old), support::ToLine(aimedAt));
}

int Play(const std::string& edition, const std::filesystem::path& data, const std::filesystem::path& journal,
         uint64_t seed, int64_t steps) {
  const Known known = Read(journal);
  const auto play = support::SavingPlay::For(edition, data, seed);
  Progress found = play->Start();
  if (known.found) {
    const std::string mismatch = Mismatch(found, *known.found, known.aimedAt.value_or(*known.found));
    if (!mismatch.empty()) throw std::runtime_error("after the last start: " + mismatch);
    // Every file is whole, old or new; but where one step wrote several, a kill between them leaves some old and
    // some new, which the journal notes.
    if (found != *known.found && found != known.aimedAt) Note(journal, Halves(found, *known.found, *known.aimedAt));
  }
  Write(journal, kFound, found);

  for (int64_t step = 0; step != steps; ++step) {
    const Progress aimedAt = play->Choose(found);
    Write(journal, kAiming, aimedAt);
    play->Act();
    found = play->Start();
    // Nothing was killed here, so the step must have been kept whole.
    const std::string mismatch = Mismatch(found, aimedAt, aimedAt);
    if (!mismatch.empty()) throw std::runtime_error(fmt::format("after step {}: {}", step + 1, mismatch));
    Write(journal, kFound, found);
  }
  play->Quit();
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: play-and-save EDITION DATA_FOLDER JOURNAL SEED [STEPS]\n";
    return 2;
  }
  try {
    return Play(argv[1], argv[2], argv[3], std::stoull(argv[4]), argc == 6 ? std::stoll(argv[5]) : -1);
  } catch (const std::exception& error) {
    std::cerr << "play-and-save: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
