#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "screens/play/widget_types.h"

namespace screens {

// One frame of a rolling number: it moves by the whole part of speed (units a second) times the frame's
// time, at least one unit, and stops exactly on the target. A speed that points away leaves it still.
std::int64_t rollToward(std::int64_t shown, std::int64_t target, std::int64_t speed, float seconds);
// The speed that covers `delta` in about `seconds`; never 0 for a delta that is not.
std::int64_t rollSpeed(std::int64_t delta, float seconds);

}  // namespace screens

// A number beside an icon that rolls toward its value. It owns neither node; its owner updates it.
class UIInfo final {
 public:
  using Formatter = std::function<std::string(int)>;

  UIInfo(engine::Node* icon, engine::Node* label, int value);

  virtual void SXAWRD_updateLsardndUIInfo(float seconds);
  // Rolls on by `delta` in about `seconds`.
  virtual void SXAWRD_addLsardndInfo(int delta, float seconds);
  // Shows the value at once, and holds any rolling back for `delay`.
  virtual void SXAWRD_setLsardndInfo(int value, float delay);
  // Without a formatter the number has thousands separators.
  virtual void SXAWRD_setLsardndShowCallFunc(Formatter formatter) { m_funcShow = std::move(formatter); }
  // The value that it rolls toward.
  virtual int SXAWRD_getLsardndInfo() const { return m_nInfo; }
  // Only draws.
  virtual void SXAWRD_setLsardndUIInfo(int value);

 private:
  engine::Node* m_pIcon;
  engine::Node* m_pLabel;
  int m_nSpeed = 0;
  int m_nInfo;
  int m_nShowInfo;
  float m_fDelayTime = 0;
  Formatter m_funcShow;
};
