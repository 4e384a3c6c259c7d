// The actions that change a node: over time, or at once.
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/render/sprite.h"

namespace engine::act {
namespace {

using Motion = std::function<void(Node&, float progress)>;
// Looks at the node as the action starts, and answers how to move it from there.
using Plan = std::function<Motion(Node&)>;
using Opposite = std::function<Action*()>;

// The plan is asked again at every start, so a repeated tween sets out from the node's state at
// that moment. A clone shares the plan but not the motion, which belongs to a single run.
class Tween : public TimedAction {
 public:
  Tween(float seconds, Plan plan, Opposite opposite = nullptr)
      : TimedAction(seconds), plan_(std::move(plan)), opposite_(std::move(opposite)) {}

  Action* clone() const override { return make<Tween>(duration(), plan_, opposite_); }
  Action* reverse() const override { return opposite_ ? opposite_() : nullptr; }
  void startWithTarget(Node* target) override {
    TimedAction::startWithTarget(target);
    motion_ = plan_(*target);
  }
  void update(float progress) override { motion_(*target(), progress); }

 private:
  Plan plan_;
  // A function rather than a finished action: fadeIn and fadeOut are each other's opposite, and
  // building both at once would never end.
  Opposite opposite_;
  Motion motion_;
};

class Call : public CallAction {
 public:
  explicit Call(std::function<void(Node*)> function, Opposite opposite = nullptr)
      : function_(std::move(function)), opposite_(std::move(opposite)) {}

  Action* clone() const override { return make<Call>(function_, opposite_); }
  // Without an opposite, the reverse simply calls the same function again.
  Action* reverse() const override { return opposite_ ? opposite_() : clone(); }
  void execute() override {
    if (function_) function_(target());
  }

 private:
  std::function<void(Node*)> function_;
  Opposite opposite_;
};

// Takes a property from its value at the start to `goal(value)`.
template <class Read, class Write, class Goal>
Action* blend(float seconds, Read read, Write write, Goal goal, Opposite opposite = nullptr) {
  const auto plan = [=](Node& start) -> Motion {
    // The start value is read once per run and the goal derived from it, so a relative goal does
    // not drift: rotateBy 90 from 30 degrees heads for 120 throughout. std::invoke lets `read` and
    // `write` be member functions as well as lambdas.
    const auto from = std::invoke(read, start);
    return [=, to = goal(from)](Node& node, float progress) {
      std::invoke(write, node, mix(from, to, progress));
    };
  };
  return make<Tween>(seconds, plan, std::move(opposite));
}

template <class T>
auto fixed(T goal) {
  // The start value is ignored, but the parameter is needed because blend calls every goal with
  // it.
  return [goal](const T&) { return goal; };
}

// Moves the node along `path(start, progress)`.
template <class Path>
Action* follow(float seconds, Path path) {
  return make<Tween>(seconds, [path](Node& start) -> Motion {
    return [path, from = start.position()](Node& node, float progress) {
      // Sets the position outright from the remembered start, so other moves of the node are
      // overwritten at the next frame; displace keeps them.
      node.setPosition(path(from, progress));
    };
  });
}

// Moves the node by `offset(progress)`, on top of whatever else moves it.
template <class Offset>
Action* displace(float seconds, Offset offset, Opposite opposite) {
  const auto plan = [offset](Node& start) -> Motion {
    return [offset, origin = start.position(), last = start.position()](Node& node, float progress) mutable {
      // Whatever moved the node since the last update shifts the origin. If the tween left it at x
      // = 10 and something else took it to 13, the origin moves by 3, and an offset of 20 then
      // leads to 23. The lambda is mutable because it keeps both values between frames.
      origin += node.position() - last;
      last = origin + offset(progress);
      node.setPosition(last);
    };
  };
  return make<Tween>(seconds, plan, std::move(opposite));
}

Vec2 arc(float height, int jumps, float progress) {
  // Each jump runs its phase from 0 towards 1, and progress 1 gives phase 0, so the last jump
  // lands at height 0. With no jumps the phase stays 0 and the path is straight.
  const float phase = std::fmod(progress * static_cast<float>(jumps), 1.f);
  // A parabola with its top at phase 0.5. For height 100 and 2 jumps, progress 0.125 is phase 0.25
  // and gives 75.
  return {0, 4 * height * phase * (1 - phase)};
}

Vec2 scaleOf(const Node& node) { return {node.scaleX(), node.scaleY()}; }
void applyScale(Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); }

Action* fade(float seconds, float opacity, Opposite opposite) {
  const auto read = [](const Node& node) { return static_cast<float>(node.opacity()); };
  const auto write = [](Node& node, float value) {
    // Adding a half rounds to the nearest step where the cast would cut off. The clamp comes
    // before the cast, because an overshooting ease can leave the range of eight bits.
    node.setOpacity(static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f)));
  };
  return blend(seconds, read, write, fixed(opacity), std::move(opposite));
}

}  // namespace

Action* tween(float seconds, std::function<void(Node&, float)> apply) {
  // The plan ignores the start and returns the same function for each run.
  return make<Tween>(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action* wait(float seconds) {
  // Its opposite is a wait of the same length, so that a sequence with pauses can be reversed.
  return make<Tween>(
      seconds, [](Node&) { return [](Node&, float) {}; }, [=] { return wait(seconds); });
}

Action* moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

Action* moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return follow(seconds, [=](Vec2 from, float progress) {
    return mix(from, position, progress) + arc(height, jumps, progress);
  });
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return displace(
      seconds, [=](float progress) { return offset * progress + arc(height, jumps, progress); },
      [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action* curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return follow(seconds, [=](Vec2 from, float t) {
    const Vec2 middle = mix(control1, control2, t);
    // Repeated mixing of neighbouring points, known as de Casteljau's method. At t = 0 it yields
    // `from`, at t = 1 `end`; the control points pull the curve without lying on it in general.
    return mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t);
  });
}

Action* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action* scaleTo(float seconds, float x, float y) {
  return blend(seconds, scaleOf, applyScale, fixed(Vec2{x, y}));
}

Action* rotateTo(float seconds, float degrees) {
  const auto nearestTurn = [=](const Node& node) {
    // Replaces the start by an equal angle at most 180 degrees from the goal. From 350 to 10, the
    // remainder of -340 is 20, so the turn runs from -10 to 10, not back through 180.
    return degrees - std::remainder(degrees - node.rotation(), 360.f);
  };
  return blend(seconds, nearestTurn, &Node::setRotation, fixed(degrees));
}

Action* rotateBy(float seconds, float degrees) {
  // The sum is not reduced to one turn, so 720 degrees makes two full rounds.
  return blend(
      seconds, &Node::rotation, &Node::setRotation, [=](float from) { return from + degrees; },
      [=] { return rotateBy(seconds, -degrees); });
}

Action* tiltTo(float seconds, Vec2 degrees) {
  return blend(seconds, &Node::tilt, &Node::setTilt, fixed(degrees));
}

Action* tiltBy(float seconds, Vec2 degrees, float rotation) {
  Action* tilt = blend(
      seconds, &Node::tilt, &Node::setTilt, [=](Vec2 from) { return from + degrees; },
      [=] { return tiltBy(seconds, -degrees); });
  // The tilt's opposite leaves the rotation out because the group reverses both of its tracks, and
  // rotateBy brings its own opposite.
  return rotation == 0 ? tilt : together({tilt, rotateBy(seconds, rotation)});
}

Action* fadeTo(float seconds, std::uint8_t opacity) { return fade(seconds, opacity, nullptr); }

Action* fadeIn(float seconds) {
  // The reverse fades to 0, not to the opacity that the node had before.
  return fade(seconds, 255, [=] { return fadeOut(seconds); });
}

Action* fadeOut(float seconds) {
  return fade(seconds, 0, [=] { return fadeIn(seconds); });
}

Action* blink(float seconds, unsigned blinks) { return make<BlinkAction>(seconds, blinks); }

Action* animate(const Animation& animation) {
  const float count = static_cast<float>(animation.frames.size());
  return tween(
      animation.secondsPerFrame * count, [frames = animation.frames, count](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // Nodes of other types are left as they are. An empty list must return here, since the
        // clamp below would get an upper bound of -1.
        if (!sprite || frames.empty()) return;
        // With 4 frames, progress 0.6 gives 2.4 and so frame 2; progress 1 gives 4, which the
        // clamp brings back to the last frame, 3.
        sprite->setFrame(frames[static_cast<std::size_t>(std::clamp(progress * count, 0.f, count - 1))]);
      });
}

Action* show() {
  // The two functions name each other as opposite, and neither is called until a reverse is asked
  // for.
  return make<Call>([](Node* node) { node->setVisible(true); }, hide);
}

Action* hide() {
  return make<Call>([](Node* node) { node->setVisible(false); }, show);
}

Action* place(Vec2 position) {
  // Has no opposite, so in a reversed sequence it places the node at the same position again.
  return callWithNode([=](Node* node) { node->setPosition(position); });
}

Action* removeSelf() {
  return callWithNode([](Node* node) { node->removeFromParent(); });
}

Action* call(std::function<void()> function) {
  return callWithNode([function = std::move(function)](Node*) {
    // An empty function is allowed and does nothing.
    if (function) function();
  });
}

Action* callWithNode(std::function<void(Node*)> function) { return make<Call>(std::move(function)); }

}  // namespace engine::act
