#pragma once

#include <cstdint>

namespace engine {

// The device's clock in milliseconds since 1970-01-01 UTC, as the platform tells it. Any thread.
std::int64_t nowMillis();

}  // namespace engine
