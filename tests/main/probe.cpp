// A program for the shared test main to run whole, whose verdicts the check beside it knows: each test
// must get a process of its own, and a failure or a crash must fail the run.

#include <gtest/gtest.h>

#include <csignal>

namespace {

int leftBehind = 0;

TEST(Probe, LeavesStateBehind) {
  ++leftBehind;
  EXPECT_EQ(leftBehind, 1);
}

TEST(Probe, FindsNoneLeftBehind) { EXPECT_EQ(leftBehind, 0); }

TEST(Probe, Fails) { EXPECT_EQ(leftBehind, 2); }

TEST(Probe, Crashes) { std::raise(SIGSEGV); }

TEST(Probe, DISABLED_StaysOut) { FAIL(); }

}  // namespace
