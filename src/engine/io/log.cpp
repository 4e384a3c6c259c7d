/*
 * Passes log lines to a replaceable sink, or to standard error while none is set, and remembers
 * the names of missing resources. Formatted lines, message boxes and missing-resource reports all
 * end in logText. One non-recursive mutex guards both the sink and the names, so a sink must not
 * call back into the functions that lock it.
 */
#include "engine/io/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/host/platform.h"

namespace engine {
namespace {

struct Log {
  std::mutex mutex;
  std::function<void(std::string_view)> sink;
  std::vector<std::string> missing;
};

// Never destroyed: other threads may log while the process ends.
Log& theLog() {
  static auto* const instance = new Log;
  return *instance;
}

bool noteMissing(const std::string& name) {
  Log& log = theLog();
  const std::lock_guard lock(log.mutex);
  if (std::find(log.missing.begin(), log.missing.end(), name) != log.missing.end()) return false;
  log.missing.push_back(name);
  return true;
}

}  // namespace

void logText(std::string_view line) {
  Log& log = theLog();
  const std::lock_guard lock(log.mutex);
  if (log.sink) {
    log.sink(line);
  } else {
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void logFormat(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  if (length < 0) return;

  std::string line(static_cast<std::size_t>(length), '\0');
  // The first pass used up the arguments, so they are started again. For "%d" with 42, length is 2
  // and the size passed is 3, the terminator landing on the string's own.
  va_start(arguments, format);
  std::vsnprintf(line.data(), line.size() + 1, format, arguments);
  va_end(arguments);
  logText(line);
}

void setLogSink(std::function<void(std::string_view)> sink) {
  Log& log = theLog();
  const std::lock_guard lock(log.mutex);
  log.sink = std::move(sink);
}

void showMessageBox(const std::string& title, const std::string& text) {
  logText(title + ": " + text);
  platform().showMessageBox(title, text);
}

void reportMissing(std::string_view kind, const std::string& name) {
  // noteMissing has released the mutex before logText takes it. Only the name is compared, so a
  // second kind under the same name is not logged.
  if (noteMissing(name)) logText("Missing or damaged " + std::string(kind) + ": " + name);
}

std::vector<std::string> missingResources() {
  Log& log = theLog();
  const std::lock_guard lock(log.mutex);
  return log.missing;
}

}  // namespace engine
