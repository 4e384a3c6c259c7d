#pragma once

#include <string>

namespace play {

// Whether a tile code ("A7", "B3") makes a tile on the board.
bool makesTile(const std::string& code);

// Whether the board built from the level map would hold a tile: the map reads, names a code for each of
// its cells, and anchors a code that makes a tile where the build looks for one. Tells nobody; a missing
// or unreadable file is noted as a missing resource.
bool isMapBuildable(const std::string& fileName);

}  // namespace play
