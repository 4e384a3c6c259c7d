#pragma once

#include <functional>
#include <vector>

#include "engine/actions/action.h"

// Timed actions that move or flash a node. Positions are in the space of the node's parent.
namespace Vantor {

// Jumps whose height dies away, on top of whatever else moves the node. Over the whole action the
// height falls by the factor `base` (0 stands for e), unless a decay function of the first height
// gives it. The vertical part of the way is made within the first `moveJumps` jumps (0: all).
// A negative number of jumps answers null. A clone keeps only duration, way, height and jumps.
class Kesto_JumpAttenuateBy : public engine::TimedAction {
 public:
  using Decay = std::function<float(float firstHeight)>;

  static Kesto_JumpAttenuateBy* create(float duration, engine::Vec2 delta, float height, int jumps,
                                       int moveJumps = 0, int base = 0);
  static Kesto_JumpAttenuateBy* create(float duration, engine::Vec2 delta, float height, int jumps,
                                       Decay decay, int moveJumps = 0);
  bool initWithDuration(float duration, engine::Vec2 delta, float height, int jumps, int moveJumps,
                        Decay decay, int base);

  engine::Action* clone() const override { return create(duration(), m_cDelta, m_fHeight, m_nJumps); }
  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;

 protected:
  engine::Vec2 m_cDelta{0, 0};
  float m_fHeight = 0;
  int m_nJumps = 0;

 private:
  float heightAt(float progress) const;

  engine::Vec2 m_cStart{0, 0};
  engine::Vec2 m_cPrevious{0, 0};
  int m_nBase = 0;
  Decay m_cDecay;
  float m_fMoveFraction = 1;
};

class Kesto_JumpAttenuateTo : public Kesto_JumpAttenuateBy {
 public:
  static Kesto_JumpAttenuateTo* create(float duration, engine::Vec2 end, float height, int jumps,
                                       int moveJumps = 0, int base = 0);
  static Kesto_JumpAttenuateTo* create(float duration, engine::Vec2 end, float height, int jumps, Decay decay,
                                       int moveJumps = 0);
  bool initWithDuration(float duration, engine::Vec2 end, float height, int jumps, int moveJumps, Decay decay,
                        int base);

  engine::Action* clone() const override { return create(duration(), m_cEnd, m_fHeight, m_nJumps); }
  void startWithTarget(engine::Node* target) override;

 private:
  engine::Vec2 m_cEnd{0, 0};
};

// Swings a node from side to side by random distances up to `strength`, `frequency` times a second
// (0: every frame), and puts it back where it stood when the action first started.
class Kesto_Shake : public engine::TimedAction {
 public:
  static Kesto_Shake* create(float duration, float strength, float frequency);
  static Kesto_Shake* create(float duration, engine::Size strength, float frequency);
  virtual bool initWithDuration(float duration, engine::Size strength, float frequency);

  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void step(float seconds) override;
  void update(float progress) override;

 private:
  // One axis: a new distance on one side, then the same distance on the other.
  struct Swing {
    bool drawsNext = false;
    float distance = 0;

    float next(float strength);
  };

  void advance(float seconds);

  engine::Vec2 m_cStart{0, 0};
  engine::Size m_cStrength;
  float m_fPeriod = 0;
  float m_fSinceLastSwing = 0;
  float m_fProgress = 0;
  bool m_bIsStarted = false;
  Swing m_cSwingX;
  Swing m_cSwingY;
};

// Puts a node, and further nodes with it, at a random place near its start on every frame.
// Once finished it cannot be started again.
class Kesto_ShakeM : public engine::TimedAction {
 public:
  static Kesto_ShakeM* create(float duration, float strength);
  static Kesto_ShakeM* createWithStrength(float duration, float strengthX, float strengthY);
  bool initWithDuration(float duration, float strengthX, float strengthY);
  void addTargetNode(engine::Node* node);

  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  void placeAll(engine::Vec2 position);

  engine::Vec2 m_cStart{0, 0};
  engine::Vec2 m_cStrength{0, 0};
  std::vector<engine::Ref<engine::Node>> m_cExtraNodes;
};

// Moves toward a destination, covering acceleration * t^2; the last frame may carry it a little
// beyond. Its duration is known only once it has started, so it runs alone, not in a sequence.
class Kesto_AccelBy : public engine::TimedAction {
 public:
  static Kesto_AccelBy* create(float acceleration, engine::Vec2 destination);
  bool initWithDuration(float acceleration, engine::Vec2 destination);

  // The way back to where this action started; null before it has.
  engine::Action* reverse() const override;
  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;

 private:
  engine::Vec2 m_cStart{0, 0};
  engine::Vec2 m_cDestination{0, 0};
  float m_fAcceleration = 0;
  bool m_bIsStarted = false;
};

struct Kesto_OvalActionConfig {
  engine::Vec2 centre{0, 0};
  float a = 0;  // the semi-axis along x
  float c = 0;  // from the centre to a focus; at most `a`
};

// Once around an ellipse, clockwise from its leftmost point.
class Kesto_OvalMoveAction : public engine::TimedAction {
 public:
  static Kesto_OvalMoveAction* create(float duration, engine::Vec2 centre, float a, float c);
  static Kesto_OvalMoveAction* create(float duration, const Kesto_OvalActionConfig& config);
  bool initWithDuration(float duration, const Kesto_OvalActionConfig& config);

  // The offset from the leftmost point; the semi-axis `b` follows from the other two.
  static float tuoyuanXat(float a, float b, float c, float progress);
  static float tuoyuanYat(float a, float b, float c, float progress);

  void update(float progress) override;

 private:
  Kesto_OvalActionConfig m_cConfig;
};

// A blink that begins with the opposite of what the node was: a hidden node shows first.
class Kesto_BlinkM : public engine::BlinkAction {
 public:
  using BlinkAction::BlinkAction;
  static Kesto_BlinkM* create(float duration, unsigned blinks);

  void update(float progress) override;
};

}  // namespace Vantor
