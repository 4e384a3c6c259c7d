#pragma once

#include "core/string_tools.h"

namespace play {

// Notes a mistake in the map for the level's author. The build goes on. The mistakes of one map are
// gathered and told together, by showMapErrors.
void showMapError(const std::string& text);

// The same as printf would.
template <class First, class... Rest>
void showMapError(const char* format, First first, Rest... rest) {
  showMapError(Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(format, first, rest...));
}

// Tells the mistakes noted since the last call in one message box: the first few as they are, then how
// many more there were. Nothing when there were none.
void showMapErrors();

}  // namespace play
