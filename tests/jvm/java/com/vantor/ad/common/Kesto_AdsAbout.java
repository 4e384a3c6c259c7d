package com.vantor.ad.common;

import com.vantor.Script;

public final class Kesto_AdsAbout {
  private static final Kesto_AdsAbout instance = new Kesto_AdsAbout();

  static Kesto_AdsAbout getInstance() { return instance; }

  void setViewInfo(int type, int x, int y, int width, int height) { Script.note("view " + type + " " + width); }

  void showAD(int type) {
    Script.note("show " + type);
    Script.later(() -> AdsAbout.nativePlayRewardResult(1));
  }

  void hideAD(int type) { Script.note("hide " + type); }

  boolean getHasAD(int type) { return type == 5; }

  boolean SXAWRD_getLsardndAdIsShow(int type) { return type == 1; }

  float SXAWRD_getLsardndAdViewHeight(int type) { return 12.5f; }

  void SXAWRD_openLsardndUrlWithWebView(String url) { Script.note("open " + url); }

  void SXAWRD_sendLsardndMail(String to, String subject, String body) { Script.note("mail " + to + subject + body); }

  void showRateGame() { Script.note("rate"); }
}
