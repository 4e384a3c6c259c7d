#pragma once

#include <string>

#include "desktop/host/overlay.h"

namespace desktop {

// A message from the host, with one button.
class Notice : public Overlay {
 public:
  static void show(const std::string& text, const std::string& buttonTitle);
};

}  // namespace desktop
