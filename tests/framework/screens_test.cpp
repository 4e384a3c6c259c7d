#include "engine/actions/actions.h"
#include "engine/render/color_layer.h"
#include "engine/render/renderer.h"
#include "engine/scene/menu.h"
#include "engine/ui/panel.h"
#include "framework/events.h"
#include "framework/ui_manager.h"
#include "framework/ui_scene.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace {

using namespace Vantor;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;
using Heard = std::vector<std::string>;
using pictures::kBlue;
using pictures::kRed;

constexpr Vec2 kOnWidget{20, 20};
constexpr Vec2 kBeside{150, 150};

Heard heard;

// What the screens have noted since the last call.
Heard news() { return std::exchange(heard, {}); }

// A screen that takes every touch, notes its input, and counts its frames.
template <class Base>
struct Noting : Base {
  static Noting* named(const std::string& name) {
    auto* screen = engine::create<Noting>();
    screen->SXAWRD_setLsardndName(name);
    screen->setTouchEnabled(true);
    screen->scheduleUpdate();
    return screen;
  }

  void note(const std::string& what) { heard.push_back(this->SXAWRD_getLsardndName() + " " + what); }
  void onTouchEnded(const engine::Touch&) override { note("tap"); }
  void SXAWRD_keyLsardndOnRelease(KEY_CODE key) override { note(key == KEY_CODE_BACK ? "back" : "key"); }
  void update(float) override { ++frames; }

  int frames = 0;
};
using Page = Noting<Kesto_UILayer>;
using Dialog = Noting<Kesto_UIDialog>;

engine::Widget* addWidget(engine::Node* parent, const std::string& name, int z = 0) {
  auto* widget = engine::make<engine::Panel>(engine::Size{50, 50});
  widget->setTouchEnabled(true);
  widget->whenClicked([name](engine::Widget*) { heard.push_back(name); });
  parent->addChild(widget, z);
  return widget;
}

class Screens : public EngineTest {
 protected:
  explicit Screens(bool pixels = false) : EngineTest({200, 200, pixels, {}, {}}) {
    ui->SXAWRD_openLsardndScene(page);
    step();
    heard.clear();
  }

  Dialog* showDialog(const std::string& name, bool pauseOthers = false) {
    Dialog* dialog = Dialog::named(name);
    ui->SXAWRD_showLsardndDialog(dialog, true, pauseOthers);
    step();
    return dialog;
  }

  Heard tapAndGoBack() {
    tapAt(kBeside);
    pressKey(Key::Back);
    return news();
  }

  bool runs(const int& frames) {
    const int before = frames;
    step(3);
    return frames > before;
  }

  void finger(TouchPhase phase, Vec2 point, int id = 0) { engine::stage().events().touch(phase, id, point); }
  void backKey(bool pressed) { engine::stage().events().key(Key::Back, pressed); }

  Kesto_UIManager* ui = Kesto_UIManager::getInstance();
  Page* page = Page::named("page");
};

TEST_F(Screens, ASceneTakesNoInputOnceTheNextHasBeenOpened) {
  finger(TouchPhase::Began, kBeside);
  ui->SXAWRD_openLsardndScene(Page::named("next"));
  finger(TouchPhase::Ended, kBeside);
  backKey(true);
  backKey(false);
  EXPECT_EQ(news(), Heard{});
  step();
  EXPECT_EQ(tapAndGoBack(), (Heard{"next tap", "next back"}));
}

TEST_F(Screens, OnlyTheTopmostCompleteScreenGetsInput) {
  EXPECT_EQ(tapAndGoBack(), (Heard{"page tap", "page back"}));
  Dialog* lower = showDialog("lower");
  EXPECT_EQ(tapAndGoBack(), (Heard{"lower tap", "lower back"}));

  Dialog* upper = Dialog::named("upper");
  ui->SXAWRD_showLsardndDialogWithAnimate(upper);
  advance(0.55f);
  EXPECT_EQ(tapAndGoBack(), Heard{}) << "at rest, but not complete yet";
  advance(0.2f);
  EXPECT_EQ(tapAndGoBack(), (Heard{"upper tap", "upper back"}));
  EXPECT_EQ(upper->scale(), 1);

  ui->SXAWRD_closeLsardndDialog(upper);
  EXPECT_FALSE(ui->SXAWRD_getLsardndIsShowDialog("upper"));
  EXPECT_EQ(tapAndGoBack(), Heard{}) << "closing";
  advance(0.25f);
  EXPECT_EQ(tapAndGoBack(), (Heard{"lower tap", "lower back"}));

  lower->SXAWRD_setLsardndIsKeyEnable(false);
  EXPECT_EQ(tapAndGoBack(), Heard{"lower tap"});
  lower->setVisible(false);
  step();
  EXPECT_EQ(tapAndGoBack(), (Heard{"page tap", "page back"}));
}

TEST_F(Screens, ADialogSpringsPastItsSizeAsItOpens) {
  Dialog* dialog = Dialog::named("dialog");
  ui->SXAWRD_showLsardndDialogWithAnimate(dialog);
  float largest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    step();
    largest = std::max(largest, dialog->scale());
  }
  EXPECT_NEAR(largest, 1.09f, 0.01f);
}

TEST_F(Screens, APausingDialogStopsThePageUntilTheLastOneHasClosed) {
  Dialog* plain = showDialog("plain");
  EXPECT_TRUE(runs(page->frames));
  engine::Node* deep = addWidget(addWidget(page, "outer"), "inner");
  deep->run(engine::act::moveBy(10, {100, 0}));

  Dialog* first = showDialog("first", true);
  Dialog* second = showDialog("second", true);
  const Vec2 stoppedAt = deep->position();
  EXPECT_FALSE(runs(page->frames) || runs(plain->frames));
  EXPECT_TRUE(runs(first->frames) && runs(second->frames));

  ui->SXAWRD_closeLsardndDialog(second, false);
  EXPECT_FALSE(runs(page->frames));
  ui->SXAWRD_closeLsardndDialog(first);
  EXPECT_FALSE(runs(page->frames)) << "still closing";
  EXPECT_EQ(deep->position(), stoppedAt);
  advance(0.25f);
  EXPECT_TRUE(runs(page->frames) && runs(plain->frames));
  EXPECT_NE(deep->position(), stoppedAt);
}

TEST_F(Screens, ATouchIsOfferedInDrawingOrderFromTheTop) {
  const auto tapped = [this] {
    tapAt(kOnWidget);
    return news();
  };
  addWidget(page, "behind", -1);
  EXPECT_EQ(tapped(), Heard{"page tap"});
  page->setTouchEnabled(false);
  EXPECT_EQ(tapped(), Heard{"behind"});

  Page* nested = Page::named("nested");
  page->addChild(nested);
  addWidget(nested, "low");
  engine::Widget* high = addWidget(page, "high", 5);
  EXPECT_EQ(tapped(), Heard{"high"});
  high->setSwallowsTouches(false);
  EXPECT_EQ(tapped(), (Heard{"high", "low"}));
  nested->setVisible(false);
  EXPECT_EQ(tapped(), (Heard{"high", "behind"}));

  auto* menu = engine::create<engine::Menu>();
  auto* entry = engine::make<engine::MenuEntry>(engine::Size{50, 50}, [](auto*) { heard.push_back("menu"); });
  entry->setPosition(kOnWidget);
  menu->addChild(entry);
  page->addChild(menu, 9);
  EXPECT_EQ(tapped(), Heard{"menu"});
}

TEST_F(Screens, APressThatADialogInterruptsIsReleasedToNobody) {
  finger(TouchPhase::Began, kBeside);
  backKey(true);
  showDialog("dialog")->SXAWRD_setLsardndIsAutoCloseSelf(true);
  backKey(true);
  finger(TouchPhase::Ended, kBeside);
  backKey(false);
  step(2);
  EXPECT_EQ(news(), Heard{});
  EXPECT_EQ(tapAndGoBack(), (Heard{"dialog tap", "dialog back"}));
}

TEST_F(Screens, AHeldWidgetLetsGoWithoutAClickWhenItsTouchIsTakenAway) {
  engine::Widget* held = addWidget(page, "held");
  finger(TouchPhase::Began, kOnWidget);
  ASSERT_TRUE(held->isPressed());
  showDialog("dialog", true);
  EXPECT_FALSE(held->isPressed()) << "under a dialog";
  ui->SXAWRD_closeLsardndAllDialog();
  step();
  finger(TouchPhase::Ended, kOnWidget);
  EXPECT_EQ(news(), Heard{});

  addWidget(page, "other")->setPosition(kBeside);
  finger(TouchPhase::Began, kOnWidget);
  finger(TouchPhase::Began, kBeside, 1);
  EXPECT_FALSE(held->isPressed()) << "after a second finger";
  finger(TouchPhase::Ended, kBeside, 1);
  finger(TouchPhase::Ended, kOnWidget);
  EXPECT_EQ(news(), Heard{"other"});
}

TEST_F(Screens, AClaimantDestroyedUnderTheFingerIsSkipped) {
  const engine::Weak<engine::Widget> widget = addWidget(page, "widget");
  widget->setSwallowsTouches(false);
  finger(TouchPhase::Began, kOnWidget);
  widget->removeFromParent();
  step();
  ASSERT_FALSE(widget);
  finger(TouchPhase::Moved, kBeside);
  finger(TouchPhase::Ended, kOnWidget);
  EXPECT_EQ(news(), Heard{"page tap"});
}

TEST_F(Screens, AScreenDestroyedUnderFingerAndKeyPassesThemToNoSuccessor) {
  const engine::Weak<Dialog> gone = showDialog("gone");
  finger(TouchPhase::Began, kBeside);
  backKey(true);
  ui->SXAWRD_closeLsardndAllDialog();
  engine::drainPool();
  ASSERT_FALSE(gone);
  finger(TouchPhase::Moved, kOnWidget);  // before a frame has found the new focus

  showDialog("successor");
  backKey(false);
  finger(TouchPhase::Began, kBeside, 1);
  finger(TouchPhase::Ended, kBeside, 1);
  finger(TouchPhase::Ended, kBeside);
  EXPECT_EQ(news(), Heard{});
  EXPECT_EQ(tapAndGoBack(), (Heard{"successor tap", "successor back"}));
}

TEST_F(Screens, TouchSpacingSurvivesAClockThatIsSetBack) {
  skipClock(-3600);
  tapAt(kBeside);
  skipClock(-3600);
  ui->SXAWRD_getLsardndNowScene()->SXAWRD_setLsardndTouchDeltTime(1);
  tapAt(kBeside);
  EXPECT_EQ(news().size(), 2u);

  tapAt(kBeside);
  EXPECT_EQ(news(), Heard{});
  advance(1);
  tapAt(kBeside);
  EXPECT_EQ(news().size(), 1u);
}

TEST_F(Screens, AnUnclaimedTapClosesAnAutoCloseDialogOnce) {
  Dialog* plain = showDialog("plain");
  Dialog* custom = showDialog("custom");
  plain->setTouchEnabled(false);
  custom->setTouchEnabled(false);
  addWidget(custom, "button");
  plain->SXAWRD_setLsardndIsAutoCloseSelf(true);
  custom->SXAWRD_setLsardndIsAutoCloseSelf(true, [](Kesto_UIDialog*) { heard.push_back("asked"); });

  for (const Vec2& point : {kOnWidget, kBeside, kBeside}) tapAt(point);
  EXPECT_EQ(news(), (Heard{"button", "asked"}));
  ui->SXAWRD_closeLsardndDialog(nullptr, false);
  step();
  EXPECT_TRUE(ui->SXAWRD_getLsardndIsShowDialog(plain));
  tapAt(kBeside);
  EXPECT_FALSE(ui->SXAWRD_getLsardndIsShowDialog());
}

TEST_F(Screens, ReplacingAnnouncesBothDialogsAndHandsOnThePlayInNode) {
  Kesto_EventDelegate ear;
  for (const char* name : {kDialogOpenEvent, kDialogCloseEvent}) {
    ear.SXAWRD_addLsardndEventListener(name, [](Kesto_Event* event) {
      static_cast<Dialog*>(event->SXAWRD_getLsardndDataRef())
          ->note(event->name() == kDialogOpenEvent ? "opens" : "leaves");
    });
  }
  engine::Node* icon = addWidget(page, "icon");
  const engine::Weak<Dialog> first = Dialog::named("first");
  ui->SXAWRD_showLsardndDialogWithAnimate(first, icon);
  advance(1);
  EXPECT_EQ(icon->scale(), 2);
  EXPECT_THAT(icon->bounds().centre(), IsAt({25, 25}));

  Dialog* second = Dialog::named("second");
  ui->SXAWRD_replaceLsardndDialog(first, second);
  advance(0.4f);
  EXPECT_EQ(news(), (Heard{"first opens", "second opens"}));
  advance(0.4f);
  EXPECT_EQ(news(), Heard{"first leaves"});
  EXPECT_FALSE(first);
  EXPECT_EQ(icon->scale(), 2);

  ui->SXAWRD_closeLsardndDialog(second);
  EXPECT_FALSE(ui->SXAWRD_getLsardndNowScene()->SXAWRD_popLsardndDialog(second, 0));
  advance(0.3f);
  EXPECT_EQ(news(), Heard{"second leaves"});
  EXPECT_EQ(icon->scale(), 1);
  EXPECT_THAT(icon->position(), IsAt({0, 0}));
  EXPECT_EQ(scene()->children().size(), 1u) << "dialogs and masks are gone";
}

TEST_F(Screens, OpeningASceneFreesAllThatCameBefore) {
  step();
  const size_t objects = engine::Object::liveCount();
  showDialog("dialog", true);
  ui->SXAWRD_pauseLsardndScene(Page::named("cover"));
  step();
  ui->SXAWRD_openLsardndScene(Page::named("next"));
  step(2);
  EXPECT_EQ(engine::stage().sceneCount(), 1u);
  EXPECT_EQ(engine::Object::liveCount(), objects);
  EXPECT_EQ(tapAndGoBack(), (Heard{"next tap", "next back"}));
}

TEST_F(Screens, ATransitionHoldsInputBackUnlessItsTypeIsUnknown) {
  ui->SXAWRD_openLsardndScene(Page::named("slow"), TransitionType{8}, 1);
  step();
  EXPECT_EQ(tapAndGoBack(), Heard{});
  advance(1);
  EXPECT_EQ(tapAndGoBack(), (Heard{"slow tap", "slow back"}));

  ui->SXAWRD_openLsardndScene(Page::named("quick"), TransitionType{34}, 1);
  step();
  EXPECT_EQ(tapAndGoBack(), (Heard{"quick tap", "quick back"}));
}

TEST_F(Screens, PausedScenesComeBackOneByOneOrAtOnce) {
  ui->SXAWRD_pauseLsardndScene(Page::named("cover"));
  step();
  for (const char* name : {"middle", "top"}) ui->SXAWRD_pauseLsardndScene(Dialog::named(name));
  EXPECT_FALSE(runs(page->frames));
  EXPECT_EQ(tapAndGoBack(), (Heard{"top tap", "top back"}));

  ui->SXAWRD_resumeLsardndScene();
  step();
  EXPECT_EQ(tapAndGoBack(), (Heard{"middle tap", "middle back"}));

  ui->SXAWRD_resumeLsardndToRootScene();
  ui->SXAWRD_resumeLsardndScene();
  EXPECT_TRUE(runs(page->frames));
  EXPECT_EQ(tapAndGoBack(), (Heard{"page tap", "page back"}));
}

TEST_F(Screens, TheSceneShakesAtItsFrequencyUntilItIsStopped) {
  ui->SXAWRD_shakeLsardndScene(10, 8, 5);
  int moves = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const Vec2 before = scene()->position();
    step();
    moves += scene()->position() != before;
  }
  // A period rounds up to whole frames, and the first swing may have no distance yet.
  EXPECT_NEAR(moves, 9, 1);
  ui->SXAWRD_unshakeLsardndScene();
  advance(1);
  EXPECT_THAT(scene()->position(), IsAt({0, 0}));
}

struct DrawnScreens : Screens {
  DrawnScreens() : Screens(true) {}

  engine::Color shownColor() {
    step();
    return engine::renderer().readFrame().pixel(100, 100);
  }
};

TEST_F(DrawnScreens, MasksDarkenThePageAndItsSnapshot) {
  page->addChild(engine::create<engine::ColorLayer>(engine::Color{255, 0, 0}));
  Dialog* dialog = showDialog("dialog");
  EXPECT_THAT(shownColor(), IsColor({55, 0, 0}));
  ui->SXAWRD_closeLsardndDialog(dialog, false);
  EXPECT_THAT(shownColor(), IsColor({255, 0, 0}));
  ui->SXAWRD_pauseLsardndScene(Page::named("cover"), true, {0, 0, 255, 128});
  EXPECT_THAT(shownColor(), IsColor({127, 0, 128}));
}

// From a red page to a blue one through the manager, in one second.
class ManagedTransitions : public PixelTest {
 public:
  template <class... Options>
  void open(Options... options) {
    ui->SXAWRD_openLsardndScene(pageOf(kRed));
    runFrame(0);
    ui->SXAWRD_openLsardndScene(pageOf(kBlue), options...);
    runFrame(0);
  }

 private:
  static Kesto_UILayer* pageOf(engine::Color color) {
    Kesto_UILayer* page = Kesto_UILayer::create();
    page->addChild(engine::create<engine::ColorLayer>(color));
    return page;
  }

  Kesto_UIManager* ui = Kesto_UIManager::getInstance();
};

TEST_F(ManagedTransitions, TheOrientationTurnsAFlipAndTheFlagTurnsThePage) {
  using Info = Kesto_SceneTransitionInfo;
  constexpr TransitionType kFlipAboutVertical{18}, kFlipAboutHorizontal{19}, kPageTurn{9};
  const struct {
    TransitionType type;
    Info::EOrientation orientation;
    bool backwards;
    float progress;
    Vec2 oldAt, elsewhere;
    engine::Color seenElsewhere;
  } cases[] = {
      // A flip raises one edge of the old page over the dark behind it.
      {kFlipAboutVertical, Info::DEFAULT_OVER, false, 0.25f, {150, 198}, {50, 198}, engine::kBlack},
      {kFlipAboutVertical, Info::RIGHT_OVER, false, 0.25f, {50, 198}, {150, 198}, engine::kBlack},
      {kFlipAboutVertical, Info::LEFT_OVER, false, 0.25f, {150, 198}, {50, 198}, engine::kBlack},
      {kFlipAboutHorizontal, Info::DOWN_OVER, false, 0.25f, {198, 150}, {198, 50}, engine::kBlack},
      // The old page rolls away from its bottom right corner, or the new one rolls in towards it.
      {kPageTurn, Info::DEFAULT_OVER, false, 0.25f, {8, 105}, {192, 8}, kBlue},
      {kPageTurn, Info::DEFAULT_OVER, true, 0.75f, {192, 8}, {8, 105}, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    if (c.type == kPageTurn) {
      open(c.type, 1.f, c.backwards);
    } else {
      open(c.type, 1.f, c.orientation);
    }
    runFrame(c.progress);
    EXPECT_THAT(colorAt(c.oldAt), IsColor(kRed));
    EXPECT_THAT(colorAt(c.elsewhere), IsColor(c.seenElsewhere));
  }
}

}  // namespace
