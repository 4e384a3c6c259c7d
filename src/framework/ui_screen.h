#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/scene/layer.h"
#include "framework/key_codes.h"

namespace Vantor {

// What every page, dialog and scene carries: a name, an id that is never reused, and a key switch.
class Kesto_UIBaseInfo {
 public:
  virtual ~Kesto_UIBaseInfo() = default;

  virtual const std::string& SXAWRD_getLsardndName() const { return m_sName; }
  virtual void SXAWRD_setLsardndName(const std::string& name) { m_sName = name; }
  virtual int64_t SXAWRD_getLsardndUIID() const { return m_nUIID; }
  virtual bool SXAWRD_getLsardndIsKeyEnable() const { return m_bIsKeyEnable; }
  virtual void SXAWRD_setLsardndIsKeyEnable(bool enabled) { m_bIsKeyEnable = enabled; }

 private:
  static inline int64_t g_nUIID = 0;

  std::string m_sName;
  int64_t m_nUIID = ++g_nUIID;
  bool m_bIsKeyEnable = true;
};

// What pages and dialogs have in common: their scene hands all input to the topmost of them.
//
// A touch is offered, topmost first, to the visible and enabled widgets and menus inside the screen
// and, after setTouchEnabled(true), to the screen's own onTouchBegan. Those that accept it, its
// claimants, hear the rest of it. Only the first touch of a batch counts, and a second finger takes
// over from the first.
class UIScreen : public engine::Layer, public Kesto_UIBaseInfo {
 public:
  bool init() override;

  virtual void SXAWRD_keyLsardndOnPress(KEY_CODE /*key*/) {}
  virtual void SXAWRD_keyLsardndOnRelease(KEY_CODE /*key*/) {}
  bool onTouchBegan(const engine::Touch& /*touch*/) override { return isTouchEnabled(); }

  void onTouchesBegan(const engine::Touches& touches) override;
  void onTouchesMoved(const engine::Touches& touches) override;
  void onTouchesEnded(const engine::Touches& touches) override;
  void onTouchesCancelled(const engine::Touches& touches) override;
  // A screen always takes one touch at a time.
  void setTouchMode(int /*mode*/) {}

  // Puts the subtree's candidates for a touch before the claimants, the topmost first.
  virtual void SXAWRD_checkLsardndTouchEnable(engine::Node* node);

  // Cancels the touch for claimants that will never hear its end, so that none stays pressed.
  void abandonClaimants();

  // While false, the scene drops the input that is meant for this screen.
  virtual bool isReadyForInput() const { return true; }

 protected:
  bool hasClaimants() const { return !m_cClaimants.empty(); }

 private:
  // Weak, because a claimant may be destroyed while the finger is down.
  using Claimants = std::deque<engine::Weak<engine::TouchTarget>>;
  using TouchHook = void (engine::TouchTarget::*)(const engine::Touch&);

  bool mayClaim(engine::TouchTarget& target) const;
  // Never given the member itself, which a claimant may change.
  void tellClaimants(const Claimants& claimants, TouchHook hook, const engine::Touch& touch);

  Claimants m_cClaimants;
};

}  // namespace Vantor
