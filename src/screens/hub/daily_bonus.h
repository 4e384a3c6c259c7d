#pragma once

#include <array>

#include "framework/ui_dialog.h"
#include "screens/play/video_offer.h"
#include "screens/play/widget_types.h"

// The daily bonus of coins and free level starts. It is paid and saved as soon as the dialog is built;
// the player then collects it, which is only a show, or watches a video to be paid again.
class SORVEK_UIDailyBouns : public Vantor::Kesto_UIDialog, public screens::VideoOffer {
 public:
  static SORVEK_UIDailyBouns* create() { return engine::create<SORVEK_UIDailyBouns>(); }
  bool init() override;
  void SXAWRD_onLsardndWatchVedioResult(bool watched) override;

  // False when the layout lacks a widget.
  virtual bool SXAWRD_initLsardndInfo();
  // Pays the coins times `factor` and the free starts once, and saves.
  virtual void SXAWRD_savaLsardndGetBouns(float factor);
  // Throws the rewards out of their icons, then closes the dialog.
  virtual void SXAWRD_playLsardndGetBounsAnimate();
  virtual void SXAWRD_clickLsardndButton(engine::Object* sender);

 private:
  int coins_ = 0;
  bool busy_ = false;
  engine::Button* collectButton_ = nullptr;
  engine::Button* videoButton_ = nullptr;
  std::array<engine::Button*, 2> icons_{};  // coins, free starts
};
