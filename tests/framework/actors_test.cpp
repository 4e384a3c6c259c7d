#include "framework/actors.h"

#include "framework/components.h"
#include "support/engine_test.h"

namespace {

using namespace Vantor;
using Actors = EngineTest;

TEST_F(Actors, AreCreatedByNameAndDieInStages) {
  EXPECT_FALSE(Kesto_GameActor::create("Nobody"));
  Kesto_GameActor* actor = show(Kesto_GameActorScript::create());
  ASSERT_TRUE(actor);
  EXPECT_EQ(actor->SXAWRD_getLsardndClassName(), "Kesto_GameActorScript");
  EXPECT_EQ(actor->SXAWRD_getLsardndSelfActor(), actor);

  actor->SXAWRD_setLsardndIsCanRemove(false);
  EXPECT_TRUE(actor->SXAWRD_getLsardndIsDead());
  actor->SXAWRD_setLsardndIsDead(false);
  EXPECT_TRUE(actor->SXAWRD_getLsardndIsWillDead());
}

struct Noting : Kesto_Component {
  explicit Noting(std::string& trace) : trace(trace) {}
  ~Noting() override { trace += "freed "; }
  void SXAWRD_onLsardndAdd() override { trace += "add "; }
  void SXAWRD_onLsardndStart() override { trace += "start "; }
  void SXAWRD_onLsardndWillRemove() override { trace += "will "; }
  void SXAWRD_onLsardndRemove() override { trace += "remove "; }
  void SXAWRD_upLsardndComponent(float) override {
    trace += "step ";
    if (onStep) onStep();
  }

  std::string& trace;
  std::function<void()> onStep;
};

class Components : public testing::Test {
 protected:
  Noting* add(const std::string& name) {
    auto* component = new Noting(trace);
    manager.SXAWRD_addLsardndComponent(name, component);
    return component;
  }

  std::string update() {
    manager.SXAWRD_updateLsardnd(1);
    return std::exchange(trace, "");
  }

  std::string trace;
  Kesto_ComponentManager manager{nullptr};
};

TEST_F(Components, StartAndLeaveAtTheNextUpdate) {
  Noting* component = add("first name");
  EXPECT_FALSE(manager.SXAWRD_addLsardndComponent("a", component));
  EXPECT_EQ(manager.SXAWRD_getLsardndComponentByName("a"), component);
  EXPECT_EQ(update(), "add start step ");

  manager.SXAWRD_removeLsardndComponentByName("a");
  component->SXAWRD_removeLsardndSelf();
  EXPECT_FALSE(manager.SXAWRD_getLsardndComponentByName("a"));
  EXPECT_EQ(update(), "will remove freed ");
}

TEST_F(Components, RemovedBeforeTheUpdateNeverStart) {
  for (const char* name : {"a", "a", "b"}) add(name);
  trace.clear();
  manager.SXAWRD_removeLsardndAllComponentByName("a");
  EXPECT_EQ(update(), "will will remove freed remove freed start step ");
}

TEST_F(Components, AHookMayClearTheManager) {
  add("a")->onStep = [this] { manager.SXAWRD_clearLsardnd(); };
  add("b");
  EXPECT_EQ(update(), "add add start start step will remove will remove freed freed ");
  EXPECT_EQ(update(), "");
}

}  // namespace
