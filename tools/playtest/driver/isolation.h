#pragma once

#include <functional>
#include <string>

namespace playtest {

// Runs `work` in a copy of this process, so that nothing it does to the game's singletons reaches what
// runs next. False when it answered false or crashed; a crash is reported under `name`. A driver with
// pixels cannot be used in the copy.
bool runIsolated(const std::string& name, const std::function<bool()>& work);

}  // namespace playtest
