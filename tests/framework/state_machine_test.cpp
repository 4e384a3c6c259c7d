/*
 * Checks the state machine by comparing strings. The fixture's callbacks append to one shared
 * trace, run() advances the machine and hands that trace over while emptying it, and the tests
 * compare it with the order of events they expect. A request shows nothing until the next update,
 * so a test makes its requests first and calls run() afterwards.
 */
#include <gtest/gtest.h>

#include "framework/state_manager.h"

namespace {

using namespace Vantor;

// States A, B and C note their start (+), frames (.) and end (-); A is running.
class StateMachine : public testing::Test {
 protected:
  StateMachine() {
    for (const std::string name : {"A", "B", "C"}) {
      Kesto_State* state = machine.SXAWRD_createLsardndState(name);
      state->SXAWRD_setLsardndStartState([this, name](Kesto_State*) { trace += "+" + name; });
      state->SXAWRD_setLsardndUpState([this, name](Kesto_State*, float) { trace += "." + name; });
      state->SXAWRD_setLsardndEndState(this, &StateMachine::noteEnd);
    }
    machine.SXAWRD_startLsardndState("A");
    // Drops the trace of A's own start, so that a test sees only what it causes itself.
    run(1);
  }

  void noteEnd(Kesto_State* state) { trace += "-" + state->SXAWRD_getLsardndStateName(); }
  Kesto_State* state(const char* name) { return machine.SXAWRD_getLsardndStateWithName(name); }

  // What happens in so many updates of half a second, each ended by a bar.
  std::string run(int updates) {
    for (int i = 0; i < updates; ++i, trace += "|") machine.SXAWRD_upLsardndState(0.5f);
    return std::exchange(trace, "");
  }

  Kesto_StateManager machine;
  std::string trace;
};

TEST_F(StateMachine, HandlesOneRequestAnUpdate) {
  machine.SXAWRD_changeLsardndState("B", Kesto_StateUserData(7.0));
  machine.SXAWRD_changeLsardndState("C");
  // B gets its first frame in the update that starts it; C waits for the next update.
  EXPECT_EQ(run(1), "-A+B.B|");
  EXPECT_EQ(state("B")->SXAWRD_getLsardndUserDate().SXAWRD_getLsardndUserNumber(), 7);
  EXPECT_EQ(run(2), "-B+C.C|.C|");
  // User data lasts as long as the state runs: 7 during B, 0 once B has ended.
  EXPECT_EQ(state("B")->SXAWRD_getLsardndUserDate().SXAWRD_getLsardndUserNumber(), 0);
}

TEST_F(StateMachine, ADelayCountsDownAndOutlastsAStartRequest) {
  state("A")->SXAWRD_setLsardndDelayState([this](Kesto_State*, Kesto_State* to, Kesto_StateTime time) {
    trace += to->SXAWRD_getLsardndStateName() + " in " +
             std::to_string(time.SXAWRD_getLsardndRemainderTime()).substr(0, 3);
  });
  // With updates of 0.5, a delay of 1 takes four: one accepts the request, two report 0.5 and 0.0
  // left, and the fourth changes the state. A gets no frames meanwhile.
  machine.SXAWRD_changeLsardndState("B", 1);
  machine.SXAWRD_changeLsardndState("nowhere");
  EXPECT_EQ(run(2), "|B in 0.5|");
  machine.SXAWRD_startLsardndState("C");
  // C follows B directly: the queued "nowhere" no longer gets an update of its own.
  EXPECT_EQ(run(4), "B in 0.0|-A+B|-B+C.C|.C|");
}

TEST_F(StateMachine, OnlyAStateThatIsNotSingleStartsAgain) {
  machine.SXAWRD_changeLsardndState("B");
  run(1);
  machine.SXAWRD_changeLsardndState("B");
  EXPECT_EQ(run(1), ".B|");

  state("B")->SXAWRD_setLsardndIsSingleState(false);
  machine.SXAWRD_changeLsardndState("B");
  EXPECT_EQ(run(1), "-B+B.B|");
  EXPECT_EQ(state("B")->SXAWRD_getLsardndBeforState(), state("B"));
  EXPECT_EQ(state("B")->SXAWRD_getLsardndBeforDifState(), state("A"));
  machine.SXAWRD_removeLsardndState(state("A"));
  // Removing a state must also clear the links that other states hold to it.
  EXPECT_EQ(state("B")->SXAWRD_getLsardndBeforDifState(), nullptr);
}

TEST_F(StateMachine, AFinalStateIgnoresQueuedAndNewRequests) {
  state("B")->SXAWRD_setLsardndIsFinalState(true);
  machine.SXAWRD_changeLsardndState("B");
  machine.SXAWRD_changeLsardndState("C");
  EXPECT_EQ(run(2), "-A+B.B|.B|");
  machine.SXAWRD_startLsardndState("A");
  EXPECT_EQ(run(1), ".B|");
}

TEST_F(StateMachine, AnUnknownNameOnlyStopsTheRunningState) {
  machine.SXAWRD_changeLsardndState("nowhere", 1);
  EXPECT_EQ(run(4), "||||");
  machine.SXAWRD_changeLsardndState("nowhere");
  // Without a delay A is ended, yet it stays the current state by name because nothing replaces
  // it.
  EXPECT_EQ(run(2), "-A||");
  EXPECT_EQ(machine.SXAWRD_getLsardndNowStateName(), "A");
}

TEST_F(StateMachine, AStartCallbackMayRestartTheMachine) {
  state("B")->SXAWRD_setLsardndStartState([this](Kesto_State*) { machine.SXAWRD_startLsardndState("C"); });
  machine.SXAWRD_changeLsardndState("B");
  // B gets no frame after its callback asks for C, but it is still ended properly.
  EXPECT_EQ(run(2), "-A|-B+C.C|");
}

}  // namespace
