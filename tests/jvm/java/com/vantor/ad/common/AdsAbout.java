package com.vantor.ad.common;

public final class AdsAbout {
  public static native void nativePlayRewardResult(int result);
  public static native void nativeRateGameResult();
}
