// A program for the shared test main to run whole, whose verdicts the check beside it knows: each test
// must get a process of its own, a skipped test must count as skipped, and a failure, a crash or a
// process that ends before it writes its results must fail the run.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

int leftBehind = 0;

TEST(Probe, LeavesStateBehind) {
  ++leftBehind;
  EXPECT_EQ(leftBehind, 1);
}

TEST(Probe, FindsNoneLeftBehind) { EXPECT_EQ(leftBehind, 0); }

TEST(Probe, Fails) { EXPECT_EQ(leftBehind, 2); }

TEST(Probe, Crashes) { std::raise(SIGSEGV); }

TEST(Probe, Skips) { GTEST_SKIP() << "not on this machine"; }

TEST(Probe, EndsEarly) { std::exit(0); }

TEST(Probe, DISABLED_StaysOut) { FAIL(); }

}  // namespace
