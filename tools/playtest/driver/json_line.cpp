/*
 * Composes JSON texts from parts that are JSON already: `joined` puts in the commas, and only
 * strings and member names get quoted.
 */
#include "playtest/driver/json_line.h"

#include <json/writer.h>

namespace playtest::json {
namespace {

std::string joined(const std::vector<std::string>& values) {
  std::string list;
  for (const std::string& value : values) list += (list.empty() ? "" : ",") + value;
  return list;
}

}  // namespace

// Quotes up to the first NUL, as the value goes on as a C string.
std::string text(const std::string& value) { return Json::valueToQuotedString(value.c_str()); }

std::string array(const std::vector<std::string>& values) { return "[" + joined(values) + "]"; }

std::string object(const Members& members) {
  std::vector<std::string> entries;
  for (const auto& [name, value] : members) entries.push_back(text(name) + ":" + value);
  return "{" + joined(entries) + "}";
}

}  // namespace playtest::json
