// A program for the shared test main to run whole, whose verdicts the check beside it knows: each test
// must get a process of its own, a skipped test must count as skipped, and a failure, a crash, a
// process that ends before it writes its results or one that leaves them cut short must fail the run.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

int leftBehind = 0;

TEST(Probe, LeavesStateBehind) {
  ++leftBehind;
  EXPECT_EQ(leftBehind, 1);
}

TEST(Probe, FindsNoneLeftBehind) { EXPECT_EQ(leftBehind, 0); }

// Its output holds what looks like another test's verdict before its own failure.
TEST(Probe, Fails) {
  std::printf("[       OK ] Probe.Other (0 ms)\n");
  EXPECT_EQ(leftBehind, 2);
}

TEST(Probe, Crashes) { std::raise(SIGSEGV); }

TEST(Probe, Skips) { GTEST_SKIP() << "not on this machine"; }

TEST(Probe, EndsEarly) { std::exit(0); }

// Its results end just after its own verdict, as on a full disk.
TEST(Probe, CutsItsResultsShort) {
  static const std::string output = GTEST_FLAG_GET(output);
  std::atexit([] {
    if (output.rfind("xml:", 0) != 0) return;
    const std::string path = output.substr(4);
    std::ifstream whole(path);
    const std::string xml{std::istreambuf_iterator<char>(whole), {}};
    std::ofstream(path) << xml.substr(0, xml.find("/>", xml.find("<testcase ")) + 2);
  });
}

TEST(Probe, DISABLED_StaysOut) { FAIL(); }

}  // namespace
