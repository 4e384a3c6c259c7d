#pragma once

#include "core/string_tools.h"
#include "engine/io/log.h"

namespace play {

// Tells the level's author of a mistake in the map. The build goes on.
inline void showMapError(const std::string& text) { engine::showMessageBox("Error!!!", text); }

// The same as printf would.
template <class First, class... Rest>
void showMapError(const char* format, First first, Rest... rest) {
  showMapError(Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(format, first, rest...));
}

}  // namespace play
