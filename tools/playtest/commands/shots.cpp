// playtest shots: a picture of every screen and dialog, and of boards with every kind of tile and overlay.

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>

#include "data/constants.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "data/task_manager.h"
#include "desktop/host/size_option.h"
#include "engine/render/renderer.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui_manager.h"
#include "play/game_play.h"
#include "playtest/command.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/checks.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/json_line.h"
#include "screens/hub/booster_dialog.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/hub.h"
#include "screens/hub/rate_prompt.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/level_end_dialog.h"
#include "screens/play/navigation.h"
#include "screens/play/no_moves_dialog.h"
#include "screens/play/quit_dialog.h"
#include "screens/play/ready_dialog.h"
#include "screens/play/warning_dialog.h"
#include "screens/play/win_dialog.h"

namespace playtest {
namespace {

struct Options {
  std::string folder;
  std::string size = "540x960";
  std::string language = "en";
};

constexpr int kVeteranLevel = 24;

// A record with something to show on every page: levels won, and tasks that are ready, running and done.
void becomeVeteran() {
  // The line below adds the difference, so the box ends at 21 whatever it held: with 5 stars it
  // adds 16.
  constexpr int kStarsInBox = 21;
  recordWinsBelow(kVeteranLevel);
  saveRecord().SXAWRD_addLsardndCollectStarCount(kStarsInBox -
                                                 saveRecord().SXAWRD_getLsardndCollectStarCount());

  constexpr unsigned kReadyTask = 0, kDoneTask = 4;
  // The list has no count here; the first null task ends the loop.
  for (unsigned index = 0; SORVEK_TaskInfo* task = dailyTasks().SXAWRD_getLsardndTaskInfo(index); ++index) {
    const int needed = task->SXAWRD_getLsardndTaskNeedCompleteCount();
    const bool isComplete = index == kReadyTask || index == kDoneTask;
    // Whole-number arithmetic: a task that needs 10 gets 6, and one that needs 1 gets 0, so an
    // unfinished task stays short of its goal.
    task->SXAWRD_addLsardndNowCompleteCount(isComplete ? needed : needed * 2 / 3);
    // The ready task has the same full count but keeps its status; this is what sets the two
    // apart.
    if (index == kDoneTask) task->SXAWRD_setLsardndTaskStaus(SORVEK_TaskInfo::Finished);
  }
}

// Walks through the game and takes its pictures. It goes by touch where that is short, and otherwise
// stages the save record or opens a dialog itself.
class Tour : public Driver {
 public:
  // Videos are scripted to end with a reward, so that the steps behind a video button can go on
  // unattended. Drawing is off from the start, and shoot switches it on for single frames.
  Tour(const engine::HeadlessOptions& platform, const Options& options)
      : Driver(platform, {"", options.language}), folder_(options.folder) {
    std::filesystem::create_directories(folder_);
    host().scriptVideo(desktop::VideoOutcome::Reward);
    engine::renderer().setBlind(true);
  }

  // Has to be the first stop, because it starts the game. It also needs the record still new, as
  // the pictures of the empty hub come from here.
  void showStartUp() {
    start();
    shoot("launch");
    step(60);
    shoot("loading");
    // Waits for the hub itself instead of a fixed time, so the length of loading does not matter.
    stepUntil([this] { return page<SORVEK_UISelectLevel>(); });
    shoot("hub-new", 1.5f);
    visit("Button_Select1", "levels-empty");
    goThrough("Button_Select2");
    visit("Button_Seting", "settings");
    closeDialogs();
  }

  void showTimedChest() {
    // Hands the record the whole waiting time at once, in place of playing through it.
    saveRecord().SXAWRD_updateLsardndWithRealTime(SORVEK_CommonData::m_nGetTimeRewardIntervals);
    shoot("chest-prompt", 2);
    visit("Button_GetTimeReward", "gift-timed", 4.5f);
    visit("Button_Claim", "gift-flight", 1.2f);
  }

  // Fills the record first and then opens the hub anew, so that the scene is built from the staged
  // wins, stars and tasks.
  void showHubOfVeteran() {
    becomeVeteran();
    SORVEK_UINext::open(SORVEK_NEXT_SCENE::HubAfterWin);
    shoot("transition", 1.1f);
    // Waits add up, since shoot advances before it draws: this picture is taken about 3.9 seconds
    // after the transition opened.
    shoot("hub-stars", 2.8f);
    // The bonus dialog opens by itself, so the tour waits for it and closes it before it touches
    // any button of the hub.
    awaitDialog<SORVEK_UIDailyBouns>();
    shoot("daily-bonus");
    closeDialogs();
    shoot("hub", 0.5f);
    visit("Button_Star", "gift-stars", 5.5f);
    // Claims the gift without a picture and allows three seconds before the next button is
    // pressed.
    goThrough("Button_Claim", 3);
    visit("Button_Select1", "levels");
    visit("Button_Select3", "tasks");
    for (const int row : {1, 3}) {
      tapAt(taskRow(row)->worldBounds().centre());
      shoot("task-reward-" + std::to_string(row), 0.2f);
    }
    goThrough("Button_Select2");
  }

  void showLadder() {
    visit("Button_Free", "ladder");
    visit("Button_Watch", "ladder-payout", 1.1f);
    for (const auto& [videos, name] : {std::pair{2, "ladder-waiting"}, {7, "ladder-finished"}}) {
      closeDialogs();
      // The number is added to the index and does not replace it, so the second round builds on
      // the first. The ladder is closed before and opened again after, so it is built from the new
      // value.
      saveRecord().SXAWRD_addLsardndPlayRewardVedioIndex(videos);
      visit("Button_Free", name);
    }
    closeDialogs();
  }

  void showHubDialogs() {
    visit("Button_Start", "ready-tutorial", 1.5f);
    visit("Button_PropBgLeft", "ready-tutorial-play");
    closeDialogs();
    visit("Button_Start", "ready");
    visit("Button_Help", "booster-help");
    closeDialogs();
    // From here on the dialogs are created directly, with no button pressed to reach them.
    show(SORVEK_UIBuyProps::create(SORVEK_PropType::LightUp, kVeteranLevel), "booster");
    show(SORVEK_UIWarning::create(), "warning");
    show(SORVEK_UIContact::create(), "rate");
  }

  void showBoards() {
    const std::filesystem::directory_iterator maps(PELMORA_SAMPLE_MAPS);
    // A directory is listed in no particular order; the set sorts the paths, so the boards are
    // shot in the same order on each run.
    for (const auto& map : std::set<std::filesystem::path>(begin(maps), end(maps))) {
      openBoard(map.string());
      shoot("board-" + map.stem().string());
    }
  }

  // A combo in full swing, and then the prices that a player without props or coins meets.
  void showPlayAndPrices() {
    SORVEK_UserData& record = saveRecord();
    // Adding the negated count brings it to zero, whatever the player owned.
    record.SXAWRD_addLsardndPropsBombCount(-record.SXAWRD_getLsardndPropsBombCount());
    record.SXAWRD_addLsardndPropsReshuffleCount(-record.SXAWRD_getLsardndPropsReshuffleCount());
    openBoard(PELMORA_SAMPLE_MAPS "/pyramid.tmx");
    // A fixed seed, so that the picture shows the same moves each time.
    Dice dice(1);
    for (int move = 0; move < 6; ++move) {
      for (const engine::Vec2& point : tapsOfNextMove(*board(), dice)) tapAt(point);
      // The next move follows after 0.6 seconds without waiting for the board to come to rest,
      // which keeps the play in motion for the picture.
      advance(0.6f);
    }
    shoot("combo");

    // Brings the purse to exactly 900: a player with 1200 coins gets -300 added.
    record.SXAWRD_addLsardndCurrentCoin(900 - record.SXAWRD_getLsardndCurrentCoin());
    record.SXAWRD_addLsardndFreeCount(-record.SXAWRD_getLsardndFreeCount());
    record.SXAWRD_addLsardndInsterAnimalCount(-record.SXAWRD_getLsardndInsterAnimalCount());
    record.SXAWRD_addLsardndInsterLightUpCount(10);
    show(SORVEK_UIGameOver::create(board()), "no-moves-prices");
    show(SORVEK_UIGameReady::create(SORVEK_CommonData::m_nMaxStage), "ready-prices");
    // show has closed its dialog again, so no dialog lies over the button when it is pressed.
    visit(kBombButton, "not-enough-coins", 0.5f);
  }

  // Needs an open board, which showBoards leaves behind: its last map is still on the screen, and
  // the no-moves dialog is created from it.
  void showLevelDialogs() {
    visit("Button_Seting", "settings-in-level");
    closeDialogs();
    // The level state is set up first and the figures are put in afterwards, before the dialogs
    // that show them are created.
    levelState().SXAWRD_initLsardnd(kVeteranLevel);
    levelState().SXAWRD_setLsardndCurrentScore(18400);
    levelState().SXAWRD_setLsardndCurrentStarCount(2);
    levelState().SXAWRD_addLsardndCollectCoinInLevel(312);
    show(SORVEK_UIGamePause::create(), "quit");
    show(SORVEK_UIGameOver::create(board()), "no-moves");
    // The same dialog is shot once more, now with one video counted as watched.
    levelState().SXAWRD_addLsardndGameOverShowAdsCount(1);
    show(SORVEK_UIGameOver::create(board()), "no-moves-after-video");
    show(SORVEK_UIGameEnd::create(), "level-end", 4);
    show(SORVEK_UIGameWin::create(), "win", 8);
  }

 private:
  // Only the frames that are kept are drawn.
  void shoot(const std::string& name, float afterSeconds = 0) {
    // The waiting time runs without drawing. Then a frame of zero length is drawn, so the picture
    // shows exactly the moment reached, and drawing goes off again.
    advance(afterSeconds);
    engine::renderer().setBlind(false);
    runFrame(0);
    engine::renderer().setBlind(true);
    const std::string file = (folder_ / (name + ".png")).string();
    if (!engine::renderer().readFrame().savePng(file)) throw std::runtime_error("cannot write " + file);
    std::cout << json::object({{"shot", json::text(name)}, {"file", json::text(file)}}) << std::endl;
  }

  void goThrough(const std::string& button, float seconds = 1) {
    // A missing button ends the tour, since the pictures after it would show the wrong screens
    // under their names.
    if (!press(button)) throw std::runtime_error(button + " does not show");
    advance(seconds);
  }

  // Presses a button and shoots what it leads to.
  void visit(const std::string& button, const std::string& name, float afterSeconds = 1) {
    goThrough(button, afterSeconds);
    shoot(name);
  }

  // Takes a dialog that was just created, opens it, shoots it and closes all dialogs, so each call
  // leaves the page clear for the next. A null dialog is reported by the picture's name before
  // anything is opened.
  void show(Vantor::Kesto_UIDialog* dialog, const std::string& name, float afterSeconds = 1) {
    if (!dialog) throw std::runtime_error("the dialog for \"" + name + "\" cannot be built");
    screens::openDialog(dialog);
    shoot(name, afterSeconds);
    closeDialogs();
  }

  // Without the boosters that the ready dialog has switched on.
  void openBoard(const std::string& map) {
    closeLevel();
    levelState().SXAWRD_resetLsardndInterCard();
    // The constant seed deals the same board for a map on each run.
    openLevel(map, 1);
    if (!awaitRest()) throw std::runtime_error(map + " does not come to rest");
    advance(1);
  }

  // Closes through the manager, whatever buttons a dialog has, and then gives it 0.3 seconds to
  // go.
  void closeDialogs() {
    Vantor::Kesto_UIManager::getInstance()->SXAWRD_closeLsardndAllDialog();
    advance(0.3f);
  }

  // The list's first item is its heading.
  engine::Node* taskRow(int row) const {
    // Rows count from 0 after the heading, so row 1 is the item at index 2 and row 3 the one at
    // index 4.
    return page()->find<engine::ListView>("ListView_Task")->items().at(row + 1);
  }

  const std::filesystem::path folder_;
};

// Runs the stops in a fixed order, as each builds on the state that the previous ones leave.
// Returns false if a message box or a missing resource turned up on the way; the pictures stay in
// the folder even then.
bool takeShots(const Options& options) {
  engine::HeadlessOptions platform;
  const engine::PixelSize size = desktop::parseSize(options.size);
  platform.width = size.width;
  platform.height = size.height;
  platform.pixels = true;
  Tour tour(platform, options);
  tour.showStartUp();
  // Asked after the start, when the record holds the language that the game has really chosen.
  // Without this test a mistyped id would yield a full set of pictures in another language.
  if (saveRecord().SXAWRD_getLsardndSelectLanagerName() != options.language) {
    throw std::runtime_error("the game has no language \"" + options.language + "\"");
  }
  tour.showTimedChest();
  tour.showHubOfVeteran();
  tour.showLadder();
  tour.showHubDialogs();
  tour.showBoards();
  tour.showLevelDialogs();
  // Comes last because it strips the record of props and coins, which the earlier stops would
  // miss.
  tour.showPlayAndPrices();

  Faults faults;
  checkNoMessageBox(tour, faults);
  checkNoResourceIsMissing(faults);
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  return faults.empty();
}

const Command command("shots", "Save a picture of every screen and dialog", [](CLI::App& line) {
  // Shared with the returned callback, as the values are filled in only after this function has
  // ended.
  const auto options = std::make_shared<Options>();
  line.add_option("DIR", options->folder, "The folder for the pictures")->required();
  line.add_option("--size", options->size, "The screen in pixels")->type_name("WxH");
  line.add_option("--lang", options->language, "A language's id in lan.txt");
  return [options] { return takeShots(*options); };
});

}  // namespace
}  // namespace playtest
