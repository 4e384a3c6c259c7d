#pragma once

#include <string>

namespace fuzz {

// What a target defines: it takes any bytes at all, and returns unless they reveal a fault.
void tryInput(const std::string& input);

}  // namespace fuzz
