/*
 * Checks the stamped lines that the loggers append to Log.txt, and the console line of one of
 * them, with the clock set to a fixed moment so that whole lines can be compared.
 */
#include "core/log.h"

#include "core/date_time.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace {

using namespace Vantor;
using Level = Kesto_Log::Level;

class Log : public EngineTest {
 protected:
  Log() { setClock(Kesto_MyTime(2024, 3, 5, 7, 4, 9, 15).SXAWRD_toLsardndTimestamp()); }
  // A missing file reads as empty text, so a test cannot tell it from an empty one.
  static std::string file() {
    return engine::readFile(engine::files().writableFolder() + "Log.txt").value_or("");
  }
};

TEST_F(Log, WritesStampedLinesToTheFileAndTheConsole) {
  Kesto_Log().SXAWRD_doLsardndLog(Level::Error, "%s %d", "code", 7);
  EXPECT_EQ(logLines().back(), "[2024-3-5 7:4:9:15][Error]code 7");

  Kesto_LogFile sink;
  // Without arguments the text is not treated as a format, so %d stays as written. An unknown
  // level is labelled Info.
  sink.SXAWRD_doLsardndLog(Level{50}, "100%d");
  sink.SXAWRD_doLsardndLog(Level::Debug);
  EXPECT_EQ(file(),
            "[2024-3-5 7:4:9:15][Error]code 7\n"
            "[2024-3-5 7:4:9:15][Info]100%d\n"
            "[2024-3-5 7:4:9:15][Debug]\n");
}

TEST_F(Log, CutsALongMessageAndDropsOneThatCannotBeFormatted) {
  Kesto_Log log;
  // A lone surrogate cannot be converted, and the whole line is dropped, stamp included.
  log.SXAWRD_doLsardndLog(Level::Info, "%ls", L"\xD800");
  EXPECT_EQ(file(), "");

  log.SXAWRD_doLsardndLog(Level::Info, "%s", std::string(20000, 'x').c_str());
  EXPECT_EQ(file(), Kesto_Log::SXAWRD_formaterLsardnd(Level::Info) + std::string(16380, 'x') + "\n");
}

}  // namespace
