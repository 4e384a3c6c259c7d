#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line to the log, by default the standard error stream. Any thread.
void logText(std::string_view line);
[[gnu::format(printf, 1, 2)]] void logFormat(const char* format, ...);

// Sends the log elsewhere; an empty sink restores the default. The sink is called under a lock.
void setLogSink(std::function<void(std::string_view line)> sink);

// Tells the player of an error and returns once they have seen it. A headless run only records it.
void showMessageBox(const std::string& title, const std::string& text);

// Notes a missing or damaged resource, such as ("picture", "logo.png"). Each name is logged once.
void reportMissing(std::string_view kind, const std::string& name);

// The names reported so far, in order.
std::vector<std::string> missingResources();

}  // namespace engine
