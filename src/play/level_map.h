#pragma once

#include <string>

namespace play {

// Whether the level map reads and names a tile for each of its cells, and holds a tile at all: a map that
// fails here would build an empty board. Tells nobody; a missing or unreadable file is noted as a missing
// resource.
bool isMapBuildable(const std::string& fileName);

}  // namespace play
