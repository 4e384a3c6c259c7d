#pragma once

#include <string>
#include <utility>
#include <vector>

// JSON on one line, with members in the order given. Values are passed as JSON texts.
namespace playtest::json {

using Members = std::vector<std::pair<std::string, std::string>>;

inline std::string number(long long value) { return std::to_string(value); }
inline std::string flag(bool value) { return value ? "true" : "false"; }
std::string text(const std::string& value);
std::string array(const std::vector<std::string>& values);
std::string object(const Members& members);

}  // namespace playtest::json
