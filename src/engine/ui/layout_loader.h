#pragma once

#include <string>

#include "engine/ui/panel.h"

namespace engine {

// Builds the widgets of a layout file (docs/layouts.md) and answers their root.
// A missing or damaged file is reported and answers null.
Panel* loadLayout(const std::string& file);
// The same from the file's text, without a report.
Panel* parseLayout(const std::string& text);

}  // namespace engine
