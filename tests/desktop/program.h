#pragma once

#include <gtest/gtest.h>
#include <json/value.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/temporary_folder.h"

// Runs shell commands in a throw-away home folder, without a sound device; "$game" is the program.
class Program : public testing::Test {
 protected:
  int run(const std::string& commands) {
    const std::string script =
        "cd " + home.path() + "; export HOME=$PWD SDL_AUDIODRIVER=absent LSAN_OPTIONS=detect_leaks=0 " +
        "game=" PELMORA_BUILD_DIR "/bin/pelmora; " +
        "unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME SDL_VIDEODRIVER; export XDG_RUNTIME_DIR=$PWD; " +
        "exec >output 2>&1; " + commands;
    const int status = std::system(script.c_str());
    output = engine::readFile(home.path() + "output").value_or("");
    return WEXITSTATUS(status);
  }

  engine::TemporaryFolder home;
  std::string output;
};

// The record held by the save under the user's key in the settings file at the path.
inline Json::Value savedRecord(const std::string& path, const std::string& user = "ann") {
  const Json::Value saved =
      engine::parseJson(engine::readFile(path).value_or("")).value_or(Json::Value(Json::objectValue));
  const Json::Value local =
      engine::parseJson(engine::jsonMember(saved, user).asString()).value_or(Json::Value());
  return engine::parseJson(engine::jsonMember(local, "data").asString()).value_or(Json::Value());
}

// Plays from the start until the game quits, pressing Escape; "$clock" answers the clock's requests.
inline constexpr char kPlayUntilQuit[] =
    "timeout 200 $game --user ann --data-dir data --time-url $clock & pid=$!; "
    "while kill -0 $pid 2>/dev/null; do xdotool key Escape; sleep 0.3; done; wait $pid";

inline std::string inWindow(const std::string& commands) {
  return "xvfb-run -a -s '-screen 0 640x600x24 -noreset' sh -c '" + commands + "'";
}
