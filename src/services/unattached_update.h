#pragma once

#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace Vantor {

// A node's own update waits until the node is in the running scene, which a service never is.
// These run it every frame regardless; the service must live until it is unscheduled.
inline void scheduleUnattachedUpdate(engine::Node& service, int priority) {
  engine::stage().scheduler().add(
      {&service, "service", [&service](float dt) { service.update(dt); }, priority});
}

inline void unscheduleUnattachedUpdate(engine::Node& service) {
  engine::stage().scheduler().removeAll(&service);
}

}  // namespace Vantor
