/*
 * Checks the node tree, scene changes, updates, actions, events, menus and the view's coordinate
 * conversions without looking at pixels. Several tests keep a Diary into which callbacks write,
 * and compare its order with the expected one after a number of frames from step() or advance().
 * Much of the rest is about changes made in the middle of a walk: callbacks that remove nodes,
 * replace the scene, or add and remove listeners while these are being visited.
 */
#include "engine/actions/actions.h"
#include "engine/scene/events.h"
#include "engine/scene/menu.h"
#include "engine/scene/scheduler.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SceneTest = EngineTest;
using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Writes down what happens to it.
template <class Base>
class Witness : public Base {
 public:
  Witness(std::string name, Diary& diary) : diary_(diary) { this->setName(std::move(name)); }
  void update(float) override { note("update"); }
  void cleanup() override {
    note("cleanup");
    // Noted first, then passed on, so that the base class still does its own cleanup.
    Base::cleanup();
  }

 private:
  void onEnter() override { note("enter"); }
  void onEntered() override { note("entered"); }
  void onStart() override { note("start"); }
  void onExiting() override { note("exiting"); }
  void onExit() override { note("exit"); }
  void note(const std::string& what) { diary_.push_back(this->name() + " " + what); }

  Diary& diary_;
};

TEST_F(SceneTest, PointsTravelThroughAnchorScaleAndRotation) {
  Node* parent = show(make<Node>());
  parent->setPosition(100, 50);
  parent->setScale(2);
  Node* child = make<Node>();
  parent->addChild(child);
  child->setSize({40, 20});
  child->setAnchor(kCentre);
  child->setPosition(10, 10);
  child->setRotation(90);

  // From the anchor at (20, 10) the point lies 20 to the right. The clockwise turn makes that 20
  // down, the child's position gives (10, -10), and the parent's scale of 2 and position give
  // (120, 30).
  EXPECT_THAT(child->toWorld({40, 10}), IsAt({120, 30})) << "the right edge turns to the bottom";
  EXPECT_THAT(child->toLocal({120, 30}), IsAt({40, 10}));
  EXPECT_THAT(child->worldBounds().size.toVec(), IsAt({40, 80}));

  Layer* layer = show(make<Layer>());
  // A layer scales about its middle, so its bounds stay centred on the design.
  layer->setScale(0.5f);
  EXPECT_THAT(layer->worldBounds().centre(), IsAt(stage().designSize().centre()));
}

TEST_F(SceneTest, ChildrenAreOrderedByZThenArrival) {
  Node* root = make<Node>();
  for (const auto& [name, z] : {std::pair{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}})
    root->addChild(make<Node>(), z, name);
  // A changed z counts as a new arrival: b goes behind a and c, which had z 1 before it.
  root->childNamed("b")->setZ(1);

  std::string order;
  for (Node* child : root->children()) order += child->name();
  EXPECT_EQ(order, "dacb");
}

TEST_F(SceneTest, OpacityReachesChildrenOnlyThroughCascadingParents) {
  Node* parent = make<Node>();
  Node* child = make<Node>();
  parent->setOpacity(51);
  parent->addChild(child);
  EXPECT_EQ(child->shownColor().a, 255);
  parent->setCascadeOpacity(true);
  EXPECT_EQ(child->shownColor().a, 51);
}

TEST_F(SceneTest, ScenesChangeBetweenFramesAndOnlyAReplacedOneIsCleanedUp) {
  Diary diary;
  // Held weakly, so that the end of the test can tell whether the stage has let go of the scene.
  const Weak<Scene> first = make<Witness<Scene>>("a", diary);
  stage().replaceScene(first);
  EXPECT_THAT(diary, ElementsAre());
  step();
  // Pushing makes the covered scene exit without cleanup, because it will come back. When b is
  // popped, a enters again but gets no second start.
  stage().pushScene(make<Witness<Scene>>("b", diary));
  step();
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a enter", "a entered", "a start", "a exiting", "a exit",
                                                    "b enter", "b entered", "b start"));
  stage().popScene();
  step();
  EXPECT_THAT(std::exchange(diary, {}),
              ElementsAre("b exiting", "b exit", "b cleanup", "a enter", "a entered"));

  // During a transition the old scene has only begun to exit. Its exit and cleanup follow once the
  // 0.5 seconds are over, here between 0.4 and 0.6.
  stage().replaceScene(make<Scene>(), make<Transition>(0.5f));
  advance(0.4f);
  EXPECT_THAT(diary, ElementsAre("a exiting"));
  advance(0.2f);
  EXPECT_THAT(diary, ElementsAre("a exiting", "a exit", "a cleanup"));
  EXPECT_FALSE(first);
}

TEST_F(SceneTest, UpdatesRunByPriorityAndWaitWhilePaused) {
  // Static because both nodes are still in the scene when the test body returns, and whatever they
  // note after that needs a living diary.
  static Diary diary;
  Node* late = show(make<Witness<Node>>("late", diary));
  Node* early = show(make<Witness<Node>>("early", diary));
  late->scheduleUpdate(11);
  early->scheduleUpdate();
  const auto nextFrame = [&] {
    // Drops what was noted since the last frame, such as entering the scene, so that only this
    // frame's updates are returned.
    diary.clear();
    step();
    return diary;
  };

  EXPECT_THAT(nextFrame(), ElementsAre("early update", "late update"));
  early->pause();
  EXPECT_THAT(nextFrame(), ElementsAre("late update"));
  early->resume();
  scene()->setGamePaused(true);
  EXPECT_THAT(nextFrame(), ElementsAre());
}

TEST_F(SceneTest, ANodeMovedWithoutCleanupKeepsItsActionsAndCalls) {
  for (const Cleanup cleanup : {Cleanup::No, Cleanup::Yes}) {
    Node* node = show(make<Node>());
    int ticks = 0;
    node->schedule("count", [&](float) { ++ticks; });
    node->run(act::moveTo(0.1f, {30, 0}));
    node->removeFromParent(cleanup);
    show(make<Node>())->addChild(node);
    // Ten frames are enough for the move of 0.1 seconds, and the scheduled call counts one tick in
    // each.
    step(10);
    EXPECT_EQ(ticks, cleanup == Cleanup::No ? 10 : 0);
    EXPECT_EQ(node->position().x, cleanup == Cleanup::No ? 30 : 0);
    // The scheduled call refers to ticks, which ends with this pass, so the node must leave before
    // the next pass steps again.
    node->removeFromParent();
  }
}

// Each trigger empties and replaces the scene from another place: a running action, a call on
// every frame and a call at an interval. Three nodes per trigger leave others still to be visited
// when the first one strikes, and each exiting node empties the scene once more from within the
// removal.
TEST_F(SceneTest, ACallBackMayTearDownWhatIsBeingWalked) {
  const auto wreck = [this] {
    scene()->removeAllChildren();
    stage().replaceScene(make<Scene>());
  };
  const std::function<void(Node*)> triggers[] = {
      [&](Node* node) { node->run(act::call(wreck)); },
      [&](Node* node) { node->schedule("wreck", [&](float) { wreck(); }); },
      [&](Node* node) {
        node->schedule(
            "wreck", [&](float) { wreck(); }, 0.02f);
      },
  };
  scene();
  step();
  // Taken after a frame with the scene in place. Every round ends with one empty scene again, so a
  // higher count later would mean that a node, action or scheduled call was kept alive.
  const std::size_t objects = Object::liveCount();
  for (const auto& trigger : triggers) {
    for (int i = 0; i < 3; ++i) {
      Node* node = show(make<Node>());
      node->whenExiting([this] { scene()->removeAllChildren(); });
      node->run(act::forever(act::rotateBy(1, 360)));
      trigger(node);
    }
    step(4);
    EXPECT_EQ(Object::liveCount(), objects);
  }
}

TEST_F(SceneTest, ANodeThatMovesAsItIsRemovedRunsOnAtItsNewParent) {
  Node* refuge = show(make<Node>());
  Node* other = show(make<Node>());
  // The node leaves its parent once by plain removal and once by being added to another parent. In
  // both cases the move made by its exit handler wins, and the running action goes on to x 30.
  for (const bool isTaken : {false, true}) {
    Node* node = show(make<Node>());
    node->run(act::moveTo(0.1f, {30, 0}));
    node->whenExiting([=] {
      node->whenExiting(nullptr);
      refuge->addChild(node);
    });
    isTaken ? other->addChild(node) : node->removeFromParent();
    step(10);
    EXPECT_EQ(node->parent(), refuge);
    EXPECT_EQ(node->position().x, 30);
  }
}

TEST_F(SceneTest, ListenersMayComeAndGoDuringADelivery) {
  Diary diary;
  Dispatcher& events = stage().events();
  const auto listener = [&](const char* name) {
    return create<NamedListener>("ping", [&diary, name](NamedEvent&) { diary.push_back(name); });
  };
  NamedListener* removed = listener("removed");
  NamedListener* meddler = nullptr;
  // Captures meddler by reference, since the pointer gets its value only after the lambda has been
  // made.
  meddler = create<NamedListener>("ping", [&](NamedEvent&) {
    events.remove(meddler);
    events.remove(removed);
    events.add(listener("added"), 1);
  });
  // Added in the reverse of their calling order, as lower numbers are called first. In the first
  // delivery the meddler takes out itself and the next listener, and the one it adds has to wait,
  // leaving only "last". The second delivery reaches "added" and then "last".
  events.add(listener("last"), 3);
  events.add(removed, 2);
  events.add(meddler, 1);

  NamedEvent ping("ping");
  events.send(ping);
  events.send(ping);
  EXPECT_THAT(diary, ElementsAre("last", "added", "last"));
}

TEST_F(SceneTest, ASwallowedTouchStaysWithItsListenerWhileItsNodeRuns) {
  Diary diary;
  auto* batch = make<TouchBatchListener>();
  batch->ended = [&](const Touches&) { diary.push_back("batch"); };
  stage().events().add(batch, 1);
  auto* single = make<TouchListener>();
  single->swallows = true;
  // Claims only touches on the left half, so the second tap passes on to the batch listener.
  single->began = [](const Touch& touch) { return touch.location.x < 100; };
  single->ended = [&](const Touch&) { diary.push_back("single"); };
  Node* owner = show(make<Node>());
  stage().events().add(single, *owner);

  tapAt({50, 50});
  tapAt({150, 50});
  // Neither a paused node nor a removed one lets its listener claim touches, so the batch listener
  // gets both of the following taps.
  owner->pause();
  tapAt({50, 50});
  owner->removeFromParent();
  tapAt({50, 50});
  EXPECT_THAT(diary, ElementsAre("single", "batch", "batch", "batch"));
}

TEST_F(SceneTest, AListenerHearsOnlyTheEndOfATouchThatItClaimed) {
  Diary diary;
  auto* listener = make<TouchListener>();
  listener->began = [](const Touch&) { return true; };
  listener->ended = [&](const Touch&) { diary.push_back("ended"); };
  listener->cancelled = [&](const Touch&) { diary.push_back("cancelled"); };
  Node* owner = show(make<Node>());
  stage().events().add(listener, *owner);

  touch(TouchPhase::Began, {5, 5});
  // A second Began without an Ended cancels the first claim before a new one is made.
  touch(TouchPhase::Began, {5, 5});
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("cancelled")) << "the platform lost the first release";
  owner->pause();
  // An end that comes during the pause is not delivered, and the touch that begins next is not
  // claimed. After resume() the last release therefore belongs to nobody, although the listener
  // had claimed a touch before the pause.
  touch(TouchPhase::Ended, {5, 5});
  touch(TouchPhase::Began, {5, 5});
  owner->resume();
  touch(TouchPhase::Ended, {5, 5});
  EXPECT_THAT(diary, ElementsAre());
}

TEST_F(SceneTest, AMenuChoosesTheEntryUnderTheFinger) {
  int chosen = 0;
  Menu* menu = show(make<Menu>());
  menu->addChild(make<MenuEntry>(Size{40, 40}, [&](MenuEntry*) { ++chosen; }));
  // The entry is centred on the menu's origin and reaches 20 to each side, so 30 misses it and 10
  // hits.
  EXPECT_FALSE(menu->onTouchBegan({0, {30, 0}}));
  EXPECT_TRUE(menu->onTouchBegan({0, {10, 0}}));
  menu->onTouchEnded({0, {10, 0}});
  EXPECT_EQ(chosen, 1);
}

// In these cases a pixel covers design height / reference height units. The tall frame shows 2340
// * 2133.33 / 1920 = 2600 units of height. The second shows 1200 * 2048 / 1920 = 1280 of 1536
// units and loses 128 on each side. The third needs only 1536 / 2 = 768 of 1024 pixels, which
// leaves bars of 128.
TEST(View, FitsTheDesignToTheFramesHeight) {
  const struct {
    const char* why;
    Size frame, design, reference;
    Rect visible;
    float viewportLeft;
  } cases[] = {
      {"tall", {1080, 2340}, {1200, 2133.3333f}, {1080, 1920}, {{0, 0}, {1200, 2600}}, 0},
      {"cut at the sides", {1200, 1920}, {1536, 2048}, {1200, 1920}, {{128, 0}, {1280, 2048}}, 0},
      {"between bars", {1024, 1024}, {1536, 2048}, {1024, 1024}, {{0, 0}, {1536, 2048}}, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    View view;
    view.setFrameSize(c.frame);
    view.setDesignSize(c.design, c.reference);
    EXPECT_THAT(view.visibleRect().origin, IsAt(c.visible.origin));
    EXPECT_THAT(view.visibleRect().size.toVec(), IsAt(c.visible.size.toVec()));
    // Pixels count down from the top and design units up from the bottom, so pixel row 0 maps to
    // the top of the visible rect.
    EXPECT_THAT(view.toDesign({c.viewportLeft, 0}), IsAt({c.visible.left(), c.visible.top()}));
    EXPECT_THAT(view.toPixel(c.visible.centre()), IsAt(c.frame.centre()));
  }
}

}  // namespace
}  // namespace engine
