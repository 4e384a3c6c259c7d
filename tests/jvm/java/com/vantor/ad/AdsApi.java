package com.vantor.ad;

import com.vantor.Script;

/** Google's method is missing, Facebook's throws, Unity has no video and Chartboost plays one. */
public final class AdsApi {
  public static native void nativeOnMainUIThread(int id, boolean flag);
  public static native void nativePlayRewardResult(boolean rewarded);

  static void runOnUIMainThread(int id, boolean flag) { Script.later(() -> nativeOnMainUIThread(id, flag)); }

  static void showWaitVideo() { Script.note("wait on " + Thread.currentThread().getName()); }

  static void hideWaitVideo() { Script.note("hide"); }

  static boolean showADSRewardVideo_Facebook() { throw new IllegalStateException("not started"); }

  static boolean showADSRewardVideo_unity() { return false; }

  static boolean showADSRewardVideo_Chartboost() {
    Script.note("video");
    new Thread(() -> nativePlayRewardResult(true)).start();
    return true;
  }

  static int getBannerViewHeight_Google() { return 90; }
}
