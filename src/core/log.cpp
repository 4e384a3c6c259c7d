#include "core/log.h"

#include <cstdio>
#include <tuple>

#include "core/time_tools.h"
#include "engine/io/files.h"
#include "engine/io/log.h"

namespace Vantor {
namespace {

constexpr size_t kMaxMessageLength = 16380;

const char* wordOf(Kesto_BaseLog::Level level) {
  switch (level) {
    case Kesto_BaseLog::Level::Debug:
      return "Debug";
    case Kesto_BaseLog::Level::Error:
      return "Error";
    default:
      return "Info";
  }
}

}  // namespace

void LineLog::SXAWRD_logLsardnd(const Level& level, const char* format, va_list arguments) {
  char message[kMaxMessageLength + 1];
  // An error lies in the format or its arguments, so a larger buffer would not help.
  if (std::vsnprintf(message, sizeof message, format, arguments) >= 0) SXAWRD_logLsardnd(level, message);
}

void LineLog::SXAWRD_logLsardnd(const Level& level, const char* text) {
  write(Kesto_Log::SXAWRD_formaterLsardnd(level) + (text ? text : ""));
}

void LineLog::SXAWRD_logLsardnd(const Level& level) { SXAWRD_logLsardnd(level, ""); }

void Kesto_LogConsole::write(const std::string& line) { engine::logText(line); }

Kesto_LogFile::Kesto_LogFile() : m_sPath(engine::files().writableFolder() + "Log.txt") {
  engine::logFormat("%s------------------%s", "Kesto_LogFile", m_sPath.c_str());
}

void Kesto_LogFile::write(const std::string& line) {
  std::ignore = engine::appendToFile(m_sPath, line + '\n');
}

Kesto_Log::Kesto_Log() {
  m_mapSinks[FORMATER::File] = std::make_unique<Kesto_LogFile>();
  m_mapSinks[FORMATER::Console] = std::make_unique<Kesto_LogConsole>();
}

void Kesto_Log::SXAWRD_doLsardndLog(Level level, const char* format, ...) {
  for (const auto& [kind, sink] : m_mapSinks) {
    va_list arguments;
    va_start(arguments, format);
    sink->SXAWRD_doLsardndLog(level, format, arguments);
    va_end(arguments);
  }
}

std::string Kesto_Log::SXAWRD_formaterLsardnd(const Level& level) {
  return "[" + Kesto_TimeTools::SXAWRD_getLsardndLocalTimes().SXAWRD_toLsardndString() + "][" +
         wordOf(level) + "]";
}

}  // namespace Vantor
