#pragma once

#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/ease.h"

namespace engine {
class SpriteFrame;
}

// The ready-made actions, to be composed and run:
//   node->run(act::sequence({act::wait(1), act::fadeOut(0.2f), act::removeSelf()}));
// All can be cloned. A "To" action ends exactly on its goal and has no reverse; a "By" action adds
// to whatever else moves the node meanwhile.
namespace engine::act {

Action* wait(float seconds);
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps);
// Along a cubic curve from where the node is; all three points are in the parent's space.
Action* curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
// The shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
// About the horizontal and the vertical axis, all the way; `tiltBy` may also rotate in the plane.
Action* tiltTo(float seconds, Vec2 degrees);
Action* tiltBy(float seconds, Vec2 degrees, float rotation = 0);
// All three start from the node's opacity.
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* blink(float seconds, unsigned blinks);
// Calls `apply` with the progress.
Action* tween(float seconds, std::function<void(Node&, float progress)> apply);

// Pictures that a sprite shows one after another.
struct Animation {
  std::vector<Ref<SpriteFrame>> frames;
  float secondsPerFrame = 0;
};
Action* animate(const Animation& animation);

Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf();
Action* call(std::function<void()> function);
// With the node that the action runs on.
Action* callWithNode(std::function<void(Node*)> function);

// Null entries are skipped. Every instant action runs exactly once and in order, however long the
// frame. A call-back that stops its own sequence stops all but the instant actions right behind it.
Action* sequence(const std::vector<Action*>& steps);
Action* together(const std::vector<Action*>& actions);
Action* after(float seconds, Action* action);
Action* repeat(Action* action, unsigned times);
// Never ends: in a sequence, nothing behind it runs.
Action* forever(Action* action);
Action* eased(Action* action, ease::Curve curve);
// Runs `action` on another node, which it keeps alive.
Action* on(Node* node, Action* action);

}  // namespace engine::act
