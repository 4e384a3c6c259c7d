#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "framework/ui_dialog.h"
#include "services/reward_listener.h"

// A developer dialog for trying each ad network by hand; a line of text reports what came of it.
// A button carries its network as its user number. Owned by the scene that shows it.
class SORVEK_UIAdsTest : public Vantor::Kesto_UIDialog, public Vantor::Kesto_AdsRewardVedioListener {
 public:
  static SORVEK_UIAdsTest* create() { return engine::create<SORVEK_UIAdsTest>(); }
  bool init() override;
  void update(float seconds) override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;

  virtual void SXAWRD_showLsardndToast(const std::string& text);
  void SXAWRD_onLsardndWatchVedioResult(bool watched) override;
  virtual std::string SXAWRD_getLsardndPlatForm(int network) const;
  virtual void SXAWRD_clickLsardndRewardButton(engine::Widget* sender);
  virtual void SXAWRD_clickLsardndInterstitialButton(engine::Widget* sender);
  virtual void SXAWRD_clickLsardndNativeButton(engine::Widget* sender);
  virtual void SXAWRD_clickLsardndBannerButton(engine::Widget* sender);
  virtual void SXAWRD_clickLsardndCloseButton(engine::Widget* sender);

 private:
  using Click = void (SORVEK_UIAdsTest::*)(engine::Widget*);

  void addHeading(const char* text, float y);
  void addSection(const char* heading, float y, Click click);
  engine::Button* addButton(const std::string& title, int network, engine::Vec2 position, Click click);
  void announce(const char* action, const engine::Widget& sender);

  engine::Panel* m_pPanel = nullptr;
  engine::Text* m_pTextToast = nullptr;
  engine::Button* m_pButtonClose = nullptr;
  std::string m_sToast;
  std::string m_sShowToast;
  bool m_bIsNativeShown = false;
};
