#pragma once

#include <string>
#include <vector>

// The copies of a player's saves that the game kept aside in a data folder, as the folder holds them: oldest
// first by modification time, so the one kept or met again last is at the end.
std::vector<std::string> keptCopies(const std::string& folder, const std::string& user);
// Removes every player's kept copies from the folder.
void removeKeptCopies(const std::string& folder);
