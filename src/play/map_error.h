#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/string_tools.h"

namespace play {

// The mistakes one board finds in its map, for the level's author. The build goes on, and tell() shows
// them together in one message box. A damaged file can hold thousands of mistakes: only the first few
// are kept, and logged, in full; the others are only counted.
class MapErrors {
 public:
  void note(const std::string& text);

  // The same as printf would; nothing is formatted once the texts to tell are all kept.
  template <class First, class... Rest>
  void note(const char* format, First first, Rest... rest) {
    if (kept_.size() < kTold) {
      note(Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(format, first, rest...));
    } else {
      ++untold_;
    }
  }

  // Tells the mistakes noted since the last call: the first few as they are, then how many more there
  // were. Nothing when there were none.
  void tell();

 private:
  static constexpr std::size_t kTold = 5;

  std::vector<std::string> kept_;
  std::size_t untold_ = 0;
};

}  // namespace play
