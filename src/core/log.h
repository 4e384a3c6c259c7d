#pragma once

#include <cstdarg>
#include <map>
#include <memory>
#include <string>

namespace Vantor {

// A sink for lines such as "[2024-3-5 7:4:9:15][Info]hello". A line that cannot be written is lost.
class Kesto_BaseLog {
 public:
  // Any other value is written as Info.
  enum class Level : int { Debug = 1, Info = 100, Error = 200 };

  virtual ~Kesto_BaseLog() = default;

  // A formatted message is cut after 16380 bytes.
  void SXAWRD_doLsardndLog(const Level& level, const char* format, va_list arguments) {
    SXAWRD_logLsardnd(level, format, arguments);
  }
  void SXAWRD_doLsardndLog(const Level& level, const char* text) { SXAWRD_logLsardnd(level, text); }
  void SXAWRD_doLsardndLog(const Level& level) { SXAWRD_logLsardnd(level); }

  virtual void SXAWRD_logLsardnd(const Level& level, const char* format, va_list arguments) = 0;
  virtual void SXAWRD_logLsardnd(const Level& level, const char* text) = 0;
  virtual void SXAWRD_logLsardnd(const Level& level) = 0;
};

// A sink that only has to say where a finished line goes.
class LineLog : public Kesto_BaseLog {
 public:
  void SXAWRD_logLsardnd(const Level& level, const char* format, va_list arguments) override;
  void SXAWRD_logLsardnd(const Level& level, const char* text) override;
  void SXAWRD_logLsardnd(const Level& level) override;

 private:
  virtual void write(const std::string& line) = 0;
};

// Writes to the engine's log.
class Kesto_LogConsole : public LineLog {
  void write(const std::string& line) override;
};

// Appends to "Log.txt" in the writable folder, which it opens anew for every line.
class Kesto_LogFile : public LineLog {
 public:
  Kesto_LogFile();

 private:
  void write(const std::string& line) override;

  std::string m_sPath;
};

// Writes every message, whatever its level, to the file and then to the console. Main thread only.
class Kesto_Log {
 public:
  using Level = Kesto_BaseLog::Level;
  enum class FORMATER { File, Console };

  Kesto_Log();

  [[gnu::format(printf, 3, 4)]] void SXAWRD_doLsardndLog(Level level, const char* format, ...);
  // The prefix of a line written now, by the device clock in UTC.
  static std::string SXAWRD_formaterLsardnd(const Level& level);

 private:
  std::map<FORMATER, std::unique_ptr<Kesto_BaseLog>> m_mapSinks;
};

}  // namespace Vantor
