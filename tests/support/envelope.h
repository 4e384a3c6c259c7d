#pragma once

#include <string>

#include "engine/io/json.h"

// A saved game as the game stores it: the save text and its version, which is left out where it is null.
inline std::string envelope(const std::string& data, const Json::Value& version) {
  Json::Value envelope;
  envelope["data"] = data;
  if (!version.isNull()) envelope["version"] = version;
  return engine::writeJson(envelope);
}
