#pragma once

#include <string>

namespace desktop {

// Why the game cannot keep its files in the folder, in words for the player, as "It is a file, not a
// folder"; what the system tells of it where it can. Makes the folder when it is missing and can be made.
// Empty when the folder is one the game can use.
std::string whyDataFolderIsUnusable(const std::string& folder);

}  // namespace desktop
