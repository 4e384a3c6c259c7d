/*
 * Drives the developer pages the way a user would: the level browser, the sound tester, the ad
 * dialog, the dialogs behind function keys, and a retry while the browser replaces the hub. Tests
 * reach widgets by name, or by position where names repeat, and read results from labels, the list
 * of sounds or the calls recorded at the host. The map editor is checked without a journey, since
 * it refuses to open.
 */
#include "data/constants.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "devtools/ads_test_dialog.h"
#include "devtools/level_browser.h"
#include "devtools/map_editor.h"
#include "devtools/sound_tester.h"
#include "play/game_play.h"
#include "screens/hub/booster_dialog.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/rate_prompt.h"
#include "screens/journey.h"
#include "screens/play/level_end_dialog.h"
#include "screens/play/no_moves_dialog.h"
#include "screens/play/ready_dialog.h"
#include "screens/play/warning_dialog.h"
#include "services/screen_area.h"
#include "support/scripted_host.h"

namespace {

class DeveloperPages : public Journey {
 public:
  void openBrowser() {
    awaitHub();
    click("Button_BuildMap");
    step();
  }
  void pressF(int number) { pressKey(engine::functionKey(number)); }
  void tapOn(const engine::Node* node) {
    tapAt(node->worldBounds().centre());
    step();
  }

  // The page's lists, from left to right.
  std::vector<engine::Widget*> rows(int list = 0) const {
    const auto& widgets = page()->children().front()->children();
    const auto isList = [](engine::Node* node) { return dynamic_cast<engine::ListView*>(node); };
    // The index binds before the star, so rows(1) means the widget directly behind the first list.
    // The lists must therefore be adjacent children, and the page must have at least one.
    return static_cast<engine::ListView&>(*std::find_if(widgets.begin(), widgets.end(), isList)[list])
        .items();
  }

  // A button of the ad dialog: the buttons of one title come in the order of its sections, from the top.
  engine::Node* adButton(int section, const std::string& title) const {
    std::vector<engine::Node*> alike;
    for (engine::Node* node : find("Status")->parent()->children()) {
      if (node->name() == title) alike.push_back(node);
    }
    // X is taken as the first match whatever the section. For other titles the section is the
    // index, so kNative picks the third match, and at() throws if there are too few.
    return alike.at(title == "X" ? 0 : section);
  }

  template <class Dialog>
  void expectKeyOpens(int number) {
    pressF(number);
    await<Dialog>();
    // Back closes the dialog, and the wait lets it disappear before the next key is pressed.
    pressBack();
    advance(1.5f);
  }
};

TEST_F(DeveloperPages, TheBrowserListsEveryLevelAndStartsOneOnItsSecondTap) {
  // Stored before the browser opens. Tapping the third row, SK_003, must then fill the second list
  // with two rows, 900 first.
  saveRecord().SXAWRD_setLsardndDebugHeightScores({{"SK_003.tmx", {900, 400}}});
  openBrowser();
  pressF(5);
  ASSERT_EQ(rows().size(), 200u);
  EXPECT_EQ(rows().back()->name(), "SK_200");

  click("Start");
  tapOn(rows()[2]);
  ASSERT_EQ(rows(1).size(), 2u);
  EXPECT_EQ(rows(1).front()->find<engine::Text>("Label_Score")->text(), "900");
  pressF(7);
  EXPECT_EQ(textOf("ShowText"), "Inster Bomb : true");

  // The second tap starts the level; another start in the same frame opens no second board.
  auto* browser = page<SORVEK_BuildMap>();
  const engine::Vec2 row = engine::stage().view().toPixel(rows()[2]->worldBounds().centre());
  // The touch is sent by hand because tapOn ends with a step, which would push the direct call
  // into a later frame. As it is, both starts fall between two steps, and the tapped SK_003 must
  // win over SK_004 because it came first.
  touch(engine::TouchPhase::Began, row);
  step();
  touch(engine::TouchPhase::Ended, row);
  browser->SXAWRD_startLsardndGame("SK_004.tmx");
  step();
  ASSERT_NE(board(), nullptr);
  EXPECT_EQ(levelState().SXAWRD_getLsardndCurrentLevelName(), "SK_003.tmx");
}

TEST_F(DeveloperPages, TheSoundTesterPlaysTheChosenRow) {
  openBrowser();
  click("Music");
  step();
  const std::size_t before = sounds().size();
  click("Play Effect");
  EXPECT_EQ(sounds().size(), before) << "nothing is chosen yet";

  tapOn(rows()[1]);
  click("Play Music");
  EXPECT_EQ(sounds().back().file, "combo_3.ogg") << "id 10 follows id 1";
  EXPECT_TRUE(sounds().back().loop);
  click("Play Effect");
  click("Stop Effect");
  // The last sound is now the effect and no longer the music, which was started as a loop.
  EXPECT_FALSE(sounds().back().loop || sounds().back().playing);

  click("Close");
  step();
  EXPECT_NE(page<SORVEK_BuildMap>(), nullptr);
}

TEST_F(DeveloperPages, TheAdDialogReportsHowAVideoEnded) {
  awaitHub();
  click("Button_DebugAds");
  await<SORVEK_UIAdsTest>();
  for (const auto& [outcome, report] :
       {std::pair{desktop::VideoOutcome::Reward, "Show Reward Vedio :Google--Succ"},
        {desktop::VideoOutcome::Skip, "Show Reward Vedio :Google--Faile"}}) {
    // The outcome has to be set before the click that starts the video; the steps after the click
    // give the report time to reach the label.
    host().scriptVideo(outcome);
    click("Google");
    step(3);
    EXPECT_EQ(textOf("Status"), report);
  }
  click("X");
  advance(1);
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(DeveloperPages, EachNativeButtonKeepsItsOwnMarkAndTheCloseButtonHidesTheAdFirst) {
  awaitHub();
  click("Button_DebugAds");
  await<SORVEK_UIAdsTest>();
  // The native ad hangs from the top left corner: a quarter of the width, half of the height.
  const engine::Rect visible = engine::stage().visibleRect();
  // Built from the visible area at run time, so the test holds for any window size. An area of 400
  // by 800 points would give the pixel values of 100 and 400.
  const std::string showNative = "showADSNative_Google(0, 0, " +
                                 std::to_string(Vantor::pointsToPixels(visible.size.width / 4)) + ", " +
                                 std::to_string(Vantor::pointsToPixels(visible.size.height / 2)) + ")";
  const std::string bannerAt = std::to_string(Vantor::pointsToPixels(-1));
  // The values serve as indexes in adButton, so reordering them would press other buttons.
  enum Section { kInterstitial = 1, kNative, kBanner, kClose };
  // The rows depend on their order. Google's second press hides the ad, yet Facebook's first press
  // still shows one, so the buttons do not share a mark. X then hides what Facebook left up, and
  // the status keeps the banner's text because hiding through X writes none.
  const struct {
    Section section;
    const char* button;
    std::vector<std::string> calls;
    const char* status;
  } presses[] = {
      {kNative, "Google", {showNative}, "Show Native :Google"},
      {kNative, "Google", {"hideADSNative_Google(true)"}, "Hide Native :Google"},
      {kNative, "Facebook", {showNative}, "Show Native :Facebook"},
      {kInterstitial,
       "Vungle",
       {"runOnUIMainThread(1, false)", "showADSInterstitial_Vungle()"},
       "Show Interstitial :Vungle"},
      {kBanner,
       "Amazon",
       {"loadBannerAd_Amazon(" + bannerAt + ", " + bannerAt + ")", "hideBannerAd_Amazon(false)"},
       "Show Banner :Amazon"},
      {kClose, "X", {"hideADSNative_Google(true)"}, "Show Banner :Amazon"},
  };
  // Created after the dialog has opened, so the list holds only calls caused by the presses.
  // Taking the calls also empties the list, which lets each row be compared on its own.
  ScriptedHost recorder(&host());
  for (const auto& press : presses) {
    SCOPED_TRACE(press.status);
    tapOn(adButton(press.section, press.button));
    EXPECT_EQ(recorder.takeCalls(), press.calls);
    EXPECT_EQ(textOf("Status"), press.status);
  }
  ASSERT_NE(dialog<SORVEK_UIAdsTest>(), nullptr) << "the first press of X only hides the native ad";
  click("X");
  advance(1);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(recorder.takeCalls(), std::vector<std::string>{});
}

TEST_F(DeveloperPages, FunctionKeysOpenTheRareDialogs) {
  awaitHub();
  expectKeyOpens<SORVEK_UIWarning>(4);
  pressF(5);
  await<SORVEK_UIContact>();
  click("Button_Later");
  click("Button_Start");
  // On the hub these three keys open three different dialogs; over the ready dialog they all open
  // the same one. Awaiting the ready dialog in each round shows that Back closed only the dialog
  // above it.
  for (const int key : {3, 4, 5}) {
    await<SORVEK_UIGameReady>();
    expectKeyOpens<SORVEK_UIBuyProps>(key);
  }
  pressBack();
  awaitHub();
  pressF(3);
  await<SORVEK_UIDailyBouns>();
}

TEST_F(DeveloperPages, WithTheBrowserInPlaceOfTheHubARetryStartsAtOnce) {
  // Must be set before the first step, so that the browser comes up where the hub otherwise would.
  SORVEK_CommonData::m_bIsBuildMap = true;
  ASSERT_TRUE(stepUntil([&] { return page<SORVEK_BuildMap>(); }));
  step();
  tapOn(rows()[1]);
  click("Start");
  awaitBoard();
  pressF(7);
  await<SORVEK_UIGameOver>();
  pressBack();
  await<SORVEK_UIGameEnd>();
  advance(5);
  click("Button_Replay");
  step();
  // A board without a dialog after a single step means that the retry skipped the ready dialog.
  ASSERT_NE(board(), nullptr);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(levelState().SXAWRD_getLsardndCurrentLevelName(), "SK_002.tmx");
}

TEST(MapEditor, RefusesBothToOpenAndToTakeAKey) {
  auto* editor = engine::make<SORVEK_MapEdit>();
  // The matcher makes the call itself to catch the exception, which is why both calls below are
  // wrapped in lambdas. StrEq compares the whole message, so a changed wording fails too.
  const auto notImplemented =
      testing::ThrowsMessage<std::logic_error>(testing::StrEq("The method or operation is not implemented."));
  EXPECT_THAT([&] { editor->init(); }, notImplemented);
  EXPECT_THAT([&] { editor->SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE_BACK); }, notImplemented);
}

}  // namespace
