/*
 * Checks the desktop shell from inside and from outside. Inside, SDL events are queued for a small
 * application that writes down what reaches it, and the line breaking of box texts is called
 * directly. Outside, the built program runs in shell scripts in a throw-away home, on a virtual X
 * screen where a window is needed, and its exit code, its output and the files it leaves are
 * compared. Most of those cases plant a settings file, let a local server answer the clock
 * request, press Escape until the game has quit, and read the save back. A save is JSON text
 * within JSON text: the settings hold an envelope under the player's key, and the envelope's data
 * is the record.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "desktop/program.h"
#include "desktop/shell/box_text.h"
#include "desktop/shell/desktop_platform.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/events.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "support/envelope.h"
#include "support/kept_copies.h"
#include "support/loopback.h"

namespace {

using engine::stage;
using testing::HasSubstr;

// SDL unloads the GL driver as it quits, before the leak checker looks for what the driver's globals
// still hold. Keeping it loaded lets the checker see them.
void keepGlDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string name = info->dlpi_name;
        // RTLD_NOLOAD finds only what is loaded already, and RTLD_NODELETE then keeps it mapped
        // when SDL closes it. The call therefore has to come while the driver is still in use.
        if (name.find("_dri.so") != std::string::npos)
          dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        // Zero goes on to the next loaded object; any other value would end the walk.
        return 0;
      },
      nullptr);
}

SDL_Event eventOf(Uint32 type, const std::function<void(SDL_Event&)>& fill) {
  SDL_Event event{};
  event.type = type;
  fill(event);
  return event;
}

// Queues a player's actions at launch, and writes down how they arrive.
struct Witness : engine::Application {
  // The listeners hold a pointer to this witness, so it has to outlive the run. The test declares
  // it before the platform and reads what it saw once the run has returned.
  bool didLaunch() override {
    keepGlDriverLoaded();
    auto* touches = engine::make<engine::TouchBatchListener>();
    touches->began = [this](const engine::Touches& t) { note("began", t[0].location); };
    touches->moved = [this](const engine::Touches& t) { note("moved", t[0].location); };
    touches->ended = [this](const engine::Touches& t) { note("ended", t[0].location); };
    touches->cancelled = [this](const engine::Touches&) { seen += "cancelled; "; };
    auto* keys = engine::make<engine::KeyListener>();
    keys->pressed = [this](engine::Key key) {
      seen += "key " + std::to_string(static_cast<int>(key)) + "; ";
    };
    stage().events().add(touches, 1);
    stage().events().add(keys, 1);
    // The events go out after both listeners have been added, or the first ones could find no one
    // listening. SDL copies each event into its queue, so the list is not needed once they are
    // pushed.
    stage().scheduler().post([this] {
      for (SDL_Event& event : actions) SDL_PushEvent(&event);
    });
    return true;
  }
  void didEnterBackground() override { seen += "away; "; }
  void willEnterForeground() override { seen += "back; "; }

  void note(const std::string& what, engine::Vec2 point) {
    // Coordinates are cut to whole numbers, which keeps the expected text free of fractions.
    seen += what + " " + std::to_string(int(point.x)) + "," + std::to_string(int(point.y)) + "; ";
  }

  std::vector<SDL_Event> actions;
  std::string seen;
};

TEST(DesktopShell, TurnsMouseFingersKeysAndMinimisingIntoWhatTheGameKnows) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto mouse = [](Uint32 type, Uint8 button) {
    return eventOf(type, [&](SDL_Event& e) { e.button.button = button, e.button.x = 10, e.button.y = 20; });
  };
  const auto key = [](SDL_Keycode code, Uint8 repeat) {
    return eventOf(SDL_KEYDOWN, [&](SDL_Event& e) { e.key.keysym.sym = code, e.key.repeat = repeat; });
  };
  const auto window = [](Uint8 what) {
    return eventOf(SDL_WINDOWEVENT, [&](SDL_Event& e) { e.window.event = what; });
  };
  const SDL_Event move = eventOf(SDL_MOUSEMOTION, [](SDL_Event& e) { e.motion.x = 30, e.motion.y = 40; });

  Witness witness;
  // The first motion comes with no button down and the right button is not a touch, so neither
  // leaves a trace. Between the left button's press and release the same motion counts as a move.
  // The second Escape is a key repeat and is dropped. The finger is still down when the window is
  // minimised, which is what cancels its touch, and the Escape pressed while minimised is not
  // passed on. The quit event at the end is what lets the run return.
  witness.actions = {move,
                     mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                     mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                     move,
                     mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
                     key(SDLK_ESCAPE, 0),
                     key(SDLK_ESCAPE, 1),
                     key(SDLK_F12, 0),
                     eventOf(SDL_FINGERDOWN, [](SDL_Event& e) { e.tfinger.x = 0.5f, e.tfinger.y = 0.25f; }),
                     window(SDL_WINDOWEVENT_MINIMIZED),
                     key(SDLK_ESCAPE, 0),
                     window(SDL_WINDOWEVENT_RESTORED),
                     eventOf(SDL_QUIT, [](SDL_Event&) {})};
  desktop::DesktopPlatform().run(witness, engine::PixelSize{200, 400});
  // The game counts y from the bottom of a window 200 wide and 400 high: a mouse at 10,20 arrives
  // as 10,380. Fingers come as fractions of the window, so 0.5,0.25 is 100,100 from the top and
  // arrives as 100,300.
  EXPECT_EQ(
      witness.seen,
      "began 10,380; moved 30,360; ended 10,380; key 6; key 58; began 100,300; cancelled; away; back; ");
}

TEST(DesktopShell, BreaksTheLinesOfABoxThatWouldRunOffTheScreen) {
  const struct {
    const char* why;
    const char* text;
    const char* box;
  } cases[] = {
      {"lines that fit", "a folder:\n/home/ann.", "a folder:\n/home/ann."},
      {"at a space", "It cannot be made, since", "It cannot\nbe made,\nsince"},
      {"after a slash", "/home/ann/games/pelmora.", "/home/ann/\ngames/\npelmora."},
      {"where it is full", "abcdefghijklm", "abcdefghij\nklm"},
      {"never inside a character", "語語語語語語語語語語語", "語語語語語語語語語語\n語"},
  };
  // The limit of 10 counts characters, not bytes: ten of the three-byte characters share a line
  // and the eleventh goes to the next. A break at a space takes the space's place, while a slash
  // stays at the end of its line, as in "/home/ann/", which is exactly ten long. Breaks already in
  // the text are kept.
  for (const auto& c : cases) EXPECT_EQ(desktop::wrapForABox(c.text, 10), c.box) << c.why;
}

TEST_F(Program, WhatKeepsItFromStartingTakesOneLine) {
  // The script has unset the display variables, so the plain "$game" fails for want of a display.
  // In the data folder case, "output" is the file that the script itself writes to, so no folder
  // can be made beneath it.
  const std::pair<const char*, const char*> cases[] = {
      {"$game --nonsense", "--nonsense"},
      {"$game --size 540", "--size"},
      {"$game --size 0x99999999999", "--size"},
      {"$game --time-url a --time-url b --time-url c", "--time-url"},
      {"$game --user userdata", "leave --user out"},
      {"$game --assets nowhere", "nowhere"},
      {"$game --data-dir output/data", "data folder"},
      {"$game", "display"},
      {"SDL_VIDEODRIVER=dummy $game", "OpenGL ES"},
  };
  for (const auto& [command, complaint] : cases) {
    EXPECT_EQ(run(command), 1) << command;
    EXPECT_THAT(output, HasSubstr(complaint));
    // Standard output and the error stream share this file, so one line break means one line from
    // both together.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  }
  // Refused before anything is read or written.
  EXPECT_EQ(run("XDG_DATA_HOME=$PWD/fresh $game --user userdata; test ! -e fresh"), 0) << output;
  // Help needs no display, and unlike the refusals above it ends with zero.
  EXPECT_EQ(run("$game --help"), 0);
  EXPECT_THAT(output, HasSubstr("--data-dir"));
}

TEST_F(Program, SaysSoAndFailsWhenItsResourcesAreUnusable) {
  LoopbackHttpServer time([](const std::string&) { return LoopbackHttpServer::reply(500, ""); });
  // A program that hung would be ended by timeout with 124, so it cannot pass for the expected 1.
  // The clock's server fails as well, yet the message has to be about the files.
  EXPECT_EQ(
      run("mkdir empty; SDL_VIDEODRIVER=offscreen timeout 60 $game --assets empty --time-url " + time.url()),
      1)
      << output;
  EXPECT_THAT(output, HasSubstr("Pelmora: The game's files are damaged."));
}

TEST_F(Program, StartsInARealWindowSavesAndQuitsOnEscape) {
  // Both answers carry the same date, so it is the status 500 that makes the game turn to the
  // second address.
  LoopbackHttpServer time([](const std::string& target) {
    return LoopbackHttpServer::reply(target == "/first" ? 500 : 200, "",
                                     "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  // Escape is sent again and again, since the script does not know when the game is ready to take
  // it. "kill -0" sends no signal and only asks whether the process is still there. The closing
  // wait hands on the game's exit code, or 124 if timeout had to end it.
  const std::string play =
      "timeout 200 $game --user ann --time-url " + time.url("/first") + " --time-url " + time.url("/second") +
      " & pid=$!; " + "while kill -0 $pid 2>/dev/null; do xdotool key Escape; sleep 0.3; done; wait $pid";
  // LC_ALL would override LANG and LANGUAGE could choose other translations, so both are emptied
  // to let the German LANG count. The single quotes leave "$game" and "$!" to the inner shell,
  // which knows "$game" because the script exports it; the commands themselves must hold no single
  // quote.
  EXPECT_EQ(run("LC_ALL= LANGUAGE= LANG=de_DE.UTF-8 xvfb-run -a -s '-screen 0 640x600x24 -noreset' sh -c '" +
                play + "'"),
            0)
      << output;
  EXPECT_THAT(time.requests(), testing::ElementsAre("GET /first HTTP/1.1", "GET /second HTTP/1.1"));
  // Without --data-dir and with XDG_DATA_HOME unset, the data folder lies under the home.
  const std::string saved = engine::readFile(home.path() + ".local/share/pelmora/settings.json").value_or("");
  // The language stands in JSON text that is itself held in a JSON string, so its closing quote is
  // escaped: the text looked for is a quote, de and a backslash.
  EXPECT_THAT(saved, testing::AllOf(HasSubstr("\"ann\""), HasSubstr("\"de\\")));
  EXPECT_THAT(output, testing::AllOf(HasSubstr("without sound"), testing::Not(HasSubstr("Missing"))));
}

// A save whose version cannot be trusted, or that is read in part, still holds the player's level after a
// start and a quit, and one read in part waits in a file of its own as it was stored. Of two copies the newer
// wins, and what it does not hold readably comes from the older; both are then saved whole.
TEST_F(Program, StartsFromADoubtfulSaveAndKeepsADamagedOneAside) {
  LoopbackHttpServer time([](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  const auto recordIn = [](const std::string& envelope) {
    const Json::Value stored = engine::parseJson(envelope).value_or(Json::Value());
    return engine::parseJson(stored["data"].asString()).value_or(Json::Value());
  };
  // The music flag is a number here, and that makes this a save read in part: level and coins load
  // as they stand, and the first case, which has no such flag, is not kept aside.
  const std::string richInPart = R"({"m_bIsPlayMusic":0,"m_nActiveStage":30,"m_nCurrentCoin":2000000})";
  // In the second case the level 7 is taken although the coins beside it are text; the coins then
  // come out as 10000, not 2500. In the third, version 80 wins over 57, so the level is 30 and not
  // the cloud copy's 20.
  const struct {
    const char* why;
    std::string stored, cloud;
    int level, coins;
    bool keptAside;
  } cases[] = {
      {"a version below zero", envelope(R"({"m_nActiveStage":7,"m_nCurrentCoin":2500})", -1), "", 7, 2500,
       false},
      {"coins held as text", envelope(R"({"m_nActiveStage":7,"m_nCurrentCoin":"2500"})", 57), "", 7, 10000,
       true},
      {"a newer copy read in part over an older cloud copy", envelope(richInPart, 80),
       envelope(R"({"m_nActiveStage":20,"m_nCurrentCoin":5000})", 57), 30, 2000000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Json::Value settings;
    settings["ann"] = c.stored;
    // All cases share one home, so the folder is made afresh; kept copies from one case would
    // otherwise be counted in the next.
    ASSERT_EQ(run("rm -rf data; mkdir data"), 0);
    ASSERT_TRUE(engine::writeFile(home.path() + "data/settings.json", engine::writeJson(settings)));
    if (!c.cloud.empty()) {
      ASSERT_TRUE(engine::writeFile(home.path() + "data/cloud_ann.json", c.cloud));
    }
    const std::string play =
        "timeout 200 $game --user ann --data-dir data --time-url " + time.url() +
        " & pid=$!; while kill -0 $pid 2>/dev/null; do xdotool key Escape; sleep 0.3; done; "
        "wait $pid";
    ASSERT_EQ(run("xvfb-run -a -s '-screen 0 640x600x24 -noreset' sh -c '" + play + "'"), 0) << output;

    const Json::Value saved =
        engine::parseJson(engine::readFile(home.path() + "data/settings.json").value_or(""))
            .value_or(Json::Value());
    const Json::Value record = recordIn(saved["ann"].asString());
    EXPECT_EQ(record["m_nActiveStage"], c.level) << engine::writeJson(saved);
    EXPECT_EQ(record["m_nCurrentCoin"], c.coins) << engine::writeJson(saved);
    // The kept text has to equal the stored envelope byte for byte, not just hold the same values.
    EXPECT_EQ(keptCopies(home.path() + "data/", "ann"),
              c.keptAside ? std::vector{c.stored} : std::vector<std::string>());
    if (!c.cloud.empty()) {
      // The cloud file holds the bare envelope, the same text that the settings hold under the
      // player's key.
      EXPECT_EQ(engine::readFile(home.path() + "data/cloud_ann.json"), saved["ann"].asString())
          << "both whole";
    }
  }
}

// Coins and version are the same for every level, so the level found after a run tells which file
// the game went on from.
std::string settingsOfAnn(int level) {
  Json::Value envelope;
  envelope["data"] = R"({"m_nActiveStage":)" + std::to_string(level) + R"(,"m_nCurrentCoin":2500})";
  envelope["version"] = 57;
  Json::Value settings;
  settings["ann"] = engine::writeJson(envelope);
  return engine::writeJson(settings);
}

TEST_F(Program, StartsFromTheGenerationBeforeASettingsFileThatCannotBeRead) {
  LoopbackHttpServer time([](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  const std::string whole = settingsOfAnn(7);
  // The mark before the text does not keep the file from loading, so level 7 stays. A semicolon
  // where JSON wants a comma, or a text cut in half, makes the whole file unreadable, and the
  // level is then 6, from the previous file.
  const struct {
    const char* why;
    std::string current;
    bool keptAside;
  } cases[] = {
      {"a byte-order mark", "\xEF\xBB\xBF" + whole, false},
      {"one changed comma", R"({"ann": "x"; "LastLoginUser": "ann"})", true},
      {"cut short", whole.substr(0, whole.size() / 2), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_EQ(run("rm -rf data; mkdir data"), 0);
    ASSERT_TRUE(engine::writeFile(home.path() + "data/settings.json.previous", settingsOfAnn(6)));
    ASSERT_TRUE(engine::writeFile(home.path() + "data/settings.json", c.current));
    ASSERT_EQ(run("export clock=" + time.url() + "; " + inWindow(kPlayUntilQuit)), 0) << output;

    EXPECT_EQ(savedRecord(home.path() + "data/settings.json")["m_nActiveStage"], c.keptAside ? 6 : 7);
    // When nothing was set aside there is no such file, and a missing text is unequal to any
    // string, so one comparison serves both outcomes.
    EXPECT_EQ(engine::readFile(home.path() + "data/settings.json.damaged") == c.current, c.keptAside);
  }
}

// A settings file that reads, holding a save whose record does not.
TEST_F(Program, GoesOnFromTheGenerationBeforeASaveDamagedInsideAReadableFile) {
  LoopbackHttpServer time([](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  Json::Value damaged;
  // Only the innermost text is cut off; the envelope and the settings around it still parse. Level
  // 9 can be made out in it and its version 58 is above 57, yet the game has to take level 6 from
  // the previous file.
  damaged["data"] = R"({"m_nActiveStage":9,"m_nCur)";
  damaged["version"] = 58;
  Json::Value settings;
  settings["ann"] = engine::writeJson(damaged);
  ASSERT_EQ(run("mkdir data"), 0);
  ASSERT_TRUE(engine::writeFile(home.path() + "data/settings.json.previous", settingsOfAnn(6)));
  ASSERT_TRUE(engine::writeFile(home.path() + "data/settings.json", engine::writeJson(settings)));
  ASSERT_EQ(run("export clock=" + time.url() + "; " + inWindow(kPlayUntilQuit)), 0) << output;

  EXPECT_EQ(savedRecord(home.path() + "data/settings.json")["m_nActiveStage"], 6) << output;
  // Here the player's envelope alone is kept aside, not the settings file around it.
  EXPECT_EQ(keptCopies(home.path() + "data/", "ann"), std::vector{settings["ann"].asString()});
}

// The generation before takes the damaged file's place as soon as it is read, so a game killed before its
// first save leaves the next start a file to read. A player without a cloud copy has no other.
TEST_F(Program, AGameKilledRightAfterGoingBackToTheGenerationBeforeGoesOnFromItWhenStartedAgain) {
  LoopbackHttpServer time([](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  // As a game leaves it, so that the start that reads it has nothing of its own to save.
  Json::Value envelope, previous;
  envelope["data"] = R"({"m_nActiveStage":7,"m_nCurrentCoin":2500})";
  envelope["version"] = 57;
  // The game is started without --user below, and the save then stands under this key.
  previous["userdata"] = engine::writeJson(envelope);
  previous["LastLanguage"] = "en";
  previous["TENJIN_INIT"] = "true";
  ASSERT_EQ(run("mkdir data"), 0);
  ASSERT_TRUE(engine::writeFile(home.path() + "data/settings.json.previous", engine::writeJson(previous)));
  ASSERT_TRUE(
      engine::writeFile(home.path() + "data/settings.json", R"({"userdata": "x"; "TENJIN_INIT": "true"})"));
  const std::string game = "$game --data-dir data --time-url " + time.url();
  // No timeout stands before this game, so "$pid" is the game itself; killing a timeout with KILL
  // would leave its child running. KILL cannot be caught, so this run gets no quit at which to
  // save. The wait makes sure it is gone before the next start.
  const std::string killed =
      "SDL_VIDEODRIVER=offscreen " + game +
      " & pid=$!; for i in $(seq 50); do test -e data/settings.json && break; sleep 0.2; "
      "done; sleep 2; kill -KILL $pid; wait $pid; ";
  const std::string played = "timeout 200 " + game +
                             " & pid=$!; while kill -0 $pid 2>/dev/null; do xdotool key Escape; sleep 0.3; "
                             "done; wait $pid";
  // The script's exit code is that of the second run, since the killed one ends in a semicolon.
  ASSERT_EQ(run(killed + inWindow(played)), 0) << output;

  const Json::Value saved =
      engine::parseJson(engine::readFile(home.path() + "data/settings.json").value_or(""))
          .value_or(Json::Value());
  const Json::Value local = engine::parseJson(saved["userdata"].asString()).value_or(Json::Value());
  const Json::Value record = engine::parseJson(local["data"].asString()).value_or(Json::Value());
  // The planted settings.json does not parse, so level 7 can only have come from the previous
  // file, through both starts.
  EXPECT_EQ(record["m_nActiveStage"], 7) << engine::writeJson(saved);
}

TEST_F(Program, AFileSizeLimitBelowASaveIsASaveThatFailed) {
  LoopbackHttpServer time([](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  // A new player's first save is far larger.
  std::string play = kPlayUntilQuit;
  // The limit is put on the game alone, behind timeout. A write past 200 bytes raises a signal
  // that by default ends a process, so the exit code of zero also shows that the game outlives it.
  play.replace(play.find("$game"), 5, "prlimit --fsize=200 $game");
  EXPECT_EQ(run("mkdir data; export clock=" + time.url() + "; " + inWindow(play)), 0) << output;
  EXPECT_THAT(output, HasSubstr("The settings could not be written"));
  // A save that failed must not leave a part of itself under the settings' name.
  EXPECT_FALSE(std::filesystem::exists(home.path() + "data/settings.json"));
}

// A second game on a folder that a running game uses says so, and touches nothing in it. Once the first
// has died, however it died, the next start plays.
TEST_F(Program, ASecondGameOnAFolderInUseSaysSoAndLeavesIt) {
  LoopbackHttpServer time([](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  ASSERT_EQ(run("mkdir data"), 0);
  ASSERT_TRUE(engine::writeFile(home.path() + "data/settings.json", settingsOfAnn(7)));
  // Path, size and time of change of everything in the folder, then the contents, so even a file
  // rewritten with the same bytes would show.
  const std::string state = "{ find data -printf \"%p %s %T@\\n\" | sort; cat data/*; }";
  // The first game has no window of its own, so the only one called Pelmora is the second game's box.
  const std::string twoGames =
      "SDL_VIDEODRIVER=offscreen $game --user ann --data-dir data --time-url $clock & first=$!; "
      "for i in $(seq 600); do test -e data/cloud_ann.json && break; sleep 0.1; done; kill -STOP $first; " +
      state + " >before; " +
      "timeout 60 $game --user ann --data-dir data --time-url $clock 2>second & second=$!; "
      "for i in $(seq 300); do box=$(xwininfo -root -tree | grep -o \"0x[0-9a-f]* .Pelmora.\" | cut -d\" \" "
      "-f1); "
      "test -n \"$box\" && break; sleep 0.2; done; echo \"a box: $box\"; "
      "xdotool mousemove --window $box 10 10 sleep 0.1 key Return; "
      "wait $second; echo \"second: $?\"; " +
      state + " >after; kill -KILL $first; wait $first; cmp before after && echo unchanged; cat second";
  // The cloud copy's appearance tells that the first game has loaded. STOP then freezes it: it
  // still runs and holds the folder, but cannot write between the two listings, so any difference
  // is the second game's doing. The second game waits on its box until Return closes it, and only
  // then is the second listing made. KILL ends the first game even while it is stopped.
  ASSERT_EQ(run("export clock=" + time.url() + "; " + inWindow(twoGames)), 0) << output;
  EXPECT_THAT(output, testing::AllOf(HasSubstr("a box: 0x"), HasSubstr("second: 1"), HasSubstr("unchanged"),
                                     HasSubstr("pelmora: Pelmora is already running on the data folder")));

  // The first game was killed without a chance to tidy up, so nothing it left behind may keep this
  // start out. Each run writes the output anew, so the line looked for below could only come from
  // this one.
  ASSERT_EQ(run("export clock=" + time.url() + "; " + inWindow(kPlayUntilQuit)), 0) << output;
  EXPECT_THAT(output, testing::Not(HasSubstr("already running")));
  EXPECT_EQ(savedRecord(home.path() + "data/settings.json")["m_nActiveStage"], 7);
}

// A saved game put in the data folder while the game runs is not written over as the game quits.
TEST_F(Program, LeavesASavedGameRestoredWhileItRunsInPlace) {
  LoopbackHttpServer time([](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  const auto settingsAt = [](int level, int version) {
    Json::Value envelope, settings;
    envelope["data"] = R"({"m_nActiveStage":)" + std::to_string(level) + "}";
    envelope["version"] = version;
    settings["ann"] = engine::writeJson(envelope);
    return engine::writeJson(settings);
  };
  ASSERT_EQ(run("mkdir data"), 0);
  ASSERT_TRUE(engine::writeFile(home.path() + "data/settings.json", settingsAt(7, 57)));
  // This file waits outside the data folder until the script copies it in. Its version 80 is above
  // the 57 that the game has loaded.
  ASSERT_TRUE(engine::writeFile(home.path() + "restored.json", settingsAt(30, 80)));
  // The load has ended once it has brought the cloud copy up to date.
  const std::string play =
      "timeout 200 $game --user ann --data-dir data --time-url " + time.url() +
      " & pid=$!; until [ -e data/cloud_ann.json ]; do sleep 0.2; done; sleep 1; "
      "cp restored.json data/settings.json; "
      "while kill -0 $pid 2>/dev/null; do xdotool key Escape; sleep 0.3; done; wait $pid";
  ASSERT_EQ(run("xvfb-run -a -s '-screen 0 640x600x24 -noreset' sh -c '" + play + "'"), 0) << output;

  const Json::Value saved =
      engine::parseJson(engine::readFile(home.path() + "data/settings.json").value_or(""))
          .value_or(Json::Value());
  const Json::Value local = engine::parseJson(saved["ann"].asString()).value_or(Json::Value());
  // The version has to be exactly the one copied in; an envelope saved by the running game would
  // carry its own.
  EXPECT_EQ(local["version"].asInt(), 80) << engine::writeJson(saved);
}

// A settings file as builds before the player keys were kept apart wrote it, with a player's save under their
// id itself: it loads as it was stored, also beside an older cloud copy.
TEST_F(Program, LoadsAnEarlierBuildsSaveUnderAnyPlayerId) {
  LoopbackHttpServer time([](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  const auto envelopeAt = [](int level, int version) {
    Json::Value envelope;
    envelope["data"] = R"({"m_nActiveStage":)" + std::to_string(level) + R"(,"m_nCurrentCoin":2500})";
    envelope["version"] = version;
    return engine::writeJson(envelope);
  };
  // The save is planted under the id and expected under the key, which is the id with one more
  // "~". The cloud copy for the first player has version 40 and level 3, so it loses to version 57
  // with level 7; the second player has none.
  const struct {
    const char* id;
    const char* key;
    std::string cloud;
  } cases[] = {
      {"ann~", "ann~~", envelopeAt(3, 40)},
      {"bob_damaged2", "bob_damaged2~", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Json::Value settings;
    settings[c.id] = envelopeAt(7, 57);
    settings["LastLoginUser"] = c.id;
    ASSERT_EQ(run("rm -rf data; mkdir data"), 0);
    ASSERT_TRUE(engine::writeFile(home.path() + "data/settings.json", engine::writeJson(settings)));
    if (!c.cloud.empty()) {
      ASSERT_TRUE(engine::writeFile(home.path() + "data/cloud_" + c.id + ".json", c.cloud));
    }
    // The id stands unquoted in the command. A shell expands "~" only at the start of a word, so
    // "ann~" reaches the game unchanged.
    const std::string play =
        std::string("timeout 200 $game --user ") + c.id + " --data-dir data --time-url " + time.url() +
        " & pid=$!; while kill -0 $pid 2>/dev/null; do xdotool key Escape; sleep 0.3; done; "
        "wait $pid";
    ASSERT_EQ(run(inWindow(play)), 0) << output;

    const Json::Value saved =
        engine::parseJson(engine::readFile(home.path() + "data/settings.json").value_or(""))
            .value_or(Json::Value());
    const Json::Value local = engine::parseJson(saved[c.key].asString()).value_or(Json::Value());
    const Json::Value record = engine::parseJson(local["data"].asString()).value_or(Json::Value());
    EXPECT_EQ(record["m_nActiveStage"], 7) << engine::writeJson(saved);
    EXPECT_EQ(record["m_nCurrentCoin"], 2500) << engine::writeJson(saved);
    // The save is moved and not copied, so nothing is left under the bare id.
    EXPECT_FALSE(saved.isMember(c.id)) << "moved";
  }
}

// A data folder that cannot be made or used keeps the game from starting, and says so where a player started
// from a menu sees it: in a box. The line on stderr names the folder and why.
TEST_F(Program, ADataFolderItCannotUseIsToldOfInABox) {
  // Six parts of 35 characters make 210 without a space, so the box can break this path only after
  // its slashes.
  std::string longFolder;
  for (int part = 0; part < 6; ++part)
    longFolder += "a_folder_with_a_rather_long_name_" + std::to_string(part) + '/';
  // Where a folder further down was asked for, the complaint still names the file that stands in
  // the way. It also names where the path came from, the option or the variable, as that is what
  // the player has to change.
  const struct {
    const char* why;
    std::string game;
    std::string complaint;
  } cases[] = {
      {"a file", "$game --data-dir file",
       "given with --data-dir: file. It is a file, not a folder. Name a folder"},
      {"under a file", "$game --data-dir file/data",
       "given with --data-dir: file/data. It cannot be made, since file is a file, not a folder."},
      {"from a mistyped variable", "XDG_DATA_HOME=$PWD/file/share $game",
       "that XDG_DATA_HOME names: " + home.path() + "file/share/pelmora. It cannot be made, since " +
           home.path() + "file is a file, not a folder. Mend XDG_DATA_HOME"},
      {"a long folder", "$game --data-dir $PWD/file/" + longFolder,
       "given with --data-dir: " + home.path() + "file/" + longFolder + ". It cannot be made"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The only window is the box, and Return closes it.
    const std::string game =
        "timeout 60 env " + c.game + " 2>complaint & game=$!; for i in $(seq 300); do " +
        "box=$(xwininfo -root -tree | grep -o \"0x[0-9a-f]* .Pelmora.\" | cut -d\" \" -f1); " +
        "test -n \"$box\" && break; kill -0 $game 2>/dev/null || break; sleep 0.2; done; " +
        "echo \"a box: $box\"; xwininfo -id $box | grep Width; " +
        "xdotool mousemove --window $box 10 10 sleep 0.1 key Return; " + "wait $game; echo \"game: $?\"";
    // The game runs through env because one case begins with a variable assignment, which timeout
    // would take for a program's name. Its error stream goes to a file of its own, apart from what
    // the script echoes. The loop also ends when the game has died without a box; the box's number
    // is then empty and the check for "0x" fails.
    ASSERT_EQ(run("rm -rf file; echo kept >file; " + inWindow(game)), 0) << output;
    EXPECT_THAT(output, testing::AllOf(HasSubstr("a box: 0x"), HasSubstr("game: 1"))) << output;
    // Within the screen, which is 640 wide.
    const std::size_t width = output.find("Width: ");
    // This has to stop the test: npos plus 7 wraps round to 6, and the text from there would not
    // be the width.
    ASSERT_NE(width, std::string::npos) << output;
    // "Width: " is 7 characters long, and stoi reads the digits up to the end of the line.
    EXPECT_LE(std::stoi(output.substr(width + 7)), 640) << output;
    const std::string complaint = engine::readFile(home.path() + "complaint").value_or("");
    EXPECT_THAT(complaint, testing::StartsWith("pelmora: Pelmora cannot use the data folder "));
    EXPECT_THAT(complaint, HasSubstr(c.complaint));
    // The box breaks its text into lines, but the complaint on the error stream stays in one.
    EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << complaint;
    // The file in the way has to be left with what the script wrote to it.
    EXPECT_EQ(engine::readFile(home.path() + "file"), "kept\n");
  }
}

// An id far longer than a file name may be: the game brings the player's cloud copy up to date at the load,
// and reads it at the next start.
TEST_F(Program, APlayerWithALongIdKeepsACloudCopy) {
  LoopbackHttpServer time([](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  std::string id;
  // Three bytes each make 270, more than the 255 that common Linux file systems allow in a name.
  for (int letter = 0; letter < 90; ++letter) id += "語";
  // Returns the settings as a value and not as text, so that the envelope alone can be taken out
  // for the cloud file below.
  const auto settingsAt = [&id](int level, int version) {
    Json::Value envelope, settings;
    envelope["data"] = R"({"m_nActiveStage":)" + std::to_string(level) + "}";
    envelope["version"] = version;
    settings[id] = engine::writeJson(envelope);
    return settings;
  };
  const std::string data = home.path() + "data/";
  std::string play = kPlayUntilQuit;
  play.replace(play.find("ann"), 3, id);
  ASSERT_EQ(run("mkdir data"), 0);
  ASSERT_TRUE(engine::writeFile(data + "settings.json", engine::writeJson(settingsAt(7, 57))));
  ASSERT_EQ(run("export clock=" + time.url() + "; " + inWindow(play)), 0) << output;

  std::vector<std::string> clouds;
  // The id itself does not fit in a name, so the file is looked for by its prefix, and there has
  // to be exactly one.
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    const std::string name = entry.path().filename();
    if (name.rfind("cloud_", 0) == 0) clouds.push_back(name);
  }
  ASSERT_EQ(clouds.size(), 1u) << output;
  const Json::Value saved =
      engine::parseJson(engine::readFile(data + "settings.json").value_or("")).value_or(Json::Value());
  EXPECT_EQ(engine::readFile(data + clouds[0]), saved[id].asString());

  // Written under the name the game chose, with a version far above the 57 planted at first. Level
  // 12 after the next start shows that the same id leads to the same file again.
  ASSERT_TRUE(engine::writeFile(data + clouds[0], settingsAt(12, 500)[id].asString()));
  ASSERT_EQ(run("export clock=" + time.url() + "; " + inWindow(play)), 0) << output;
  EXPECT_EQ(savedRecord(data + "settings.json", id)["m_nActiveStage"], 12) << output;
}

// A cloud copy far larger than a save, put back before every start as a file-sync tool would, is set aside
// once, and the game plays on from its own save as with no cloud copy.
TEST_F(Program, AHugeCloudCopyPutBackAtEveryStartIsSetAsideOnce) {
  LoopbackHttpServer time([](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  });
  // It would be read, and win, were it not so large.
  Json::Value envelope;
  envelope["data"] = R"({"m_nActiveStage":30})";
  envelope["version"] = 900;
  std::string huge = engine::writeJson(envelope);
  // 3 << 19 is 1572864 bytes. JSON allows spaces after its end, so the text still parses and only
  // its size speaks against it.
  huge.resize(3 << 19, ' ');
  ASSERT_EQ(run("mkdir data"), 0);
  ASSERT_TRUE(engine::writeFile(home.path() + "huge.json", huge));
  ASSERT_TRUE(engine::writeFile(home.path() + "data/settings.json", settingsOfAnn(7)));
  // Each start finds the huge copy in place again. A start that fails ends the loop with its own
  // exit code, so a later good one cannot hide it.
  const std::string starts = std::string("for start in $(seq 8); do cp huge.json data/cloud_ann.json; ") +
                             kPlayUntilQuit + " || exit $?; done";
  ASSERT_EQ(run("export clock=" + time.url() + "; " + inWindow(starts)), 0) << output;

  std::vector<std::string> aside;
  for (const auto& entry : std::filesystem::directory_iterator(home.path() + "data")) {
    const std::string name = entry.path().filename();
    // The dot at the end of the prefix leaves out cloud_ann.json itself and counts only what was
    // set aside.
    if (name.rfind("cloud_ann.json.", 0) == 0) aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u) << testing::PrintToString(aside);
  EXPECT_EQ(engine::readFile(home.path() + "data/" + aside[0]), huge);
  // Level 30 with version 900 would have won over level 7 with version 57, had the copy been read.
  EXPECT_EQ(savedRecord(home.path() + "data/settings.json")["m_nActiveStage"], 7);
  const std::string tooLarge = "cloud_ann.json is too large for a save, and the game plays on without it; ";
  EXPECT_THAT(output, HasSubstr(tooLarge + "it is set aside as cloud_ann.json.damaged\n"));
  const std::string again = tooLarge + "it was set aside before, and cloud_ann.json.damaged holds it\n";
  std::size_t told = 0;
  for (std::size_t at = output.find(again); at != std::string::npos; at = output.find(again, at + 1)) ++told;
  // All eight starts write to one output. The first sets the copy aside and the other seven find
  // it there.
  EXPECT_EQ(told, 7u) << output;
}

}  // namespace
