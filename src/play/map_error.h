#pragma once

#include "core/string_tools.h"
#include "engine/io/log.h"

namespace play {

// Tells the level's author of a mistake in the map, as printf would. The build goes on.
template <class... Arguments>
void showMapError(const char* format, Arguments... arguments) {
  engine::showMessageBox("Error!!!", Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(format, arguments...));
}

}  // namespace play
