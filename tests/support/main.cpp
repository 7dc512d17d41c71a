/*
 * Runs the test program: GoogleTest takes its own options first, the rest must set the pace, and
 * then the log is captured and a listener supervises each test. The listener compares the faults
 * counted during a test with those announced.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "engine/scene/fault.h"
#include "support/log_watch.h"
#include "support/player.h"

namespace {

/// Fails any test during which a fault occurred, and shows a test's log only when it fails.
class Supervisor : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    support::ClearLog();
    faultsBefore = engine::FaultCount();
    // Drops announcements made outside a test, which would otherwise be asked of this one.
    support::TakeExpectedFaults();
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    EXPECT_EQ(engine::FaultCount() - faultsBefore, support::TakeExpectedFaults()) << "faults occurred; see the log";
    if (!test.result()->Failed()) return;
    constexpr size_t kTail = 40;
    const std::vector<std::string> lines = support::LoggedLines();
    for (size_t i = 0; i < lines.size(); ++i) {
      // Of 100 lines this prints those from index 60 on, and before them just the ones that start
      // with "Fault".
      if (i + kTail >= lines.size() || lines[i].starts_with("Fault")) std::cout << "  log: " << lines[i] << '\n';
    }
  }

  int faultsBefore = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (!support::Pace::Take(argv[i])) {
      std::cerr << "unknown option " << argv[i] << "; the pace is --pace=FRAMES_PER_SECOND or --pace=uneven\n";
      return 2;
    }
  }
  support::CaptureLog();
  // GoogleTest owns the listener from here on and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new Supervisor);
  return RUN_ALL_TESTS();
}
