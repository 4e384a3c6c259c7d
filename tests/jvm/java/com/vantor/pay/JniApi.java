package com.vantor.pay;

import com.vantor.Script;

public final class JniApi {
  public static final String USER = "ann\uD83C\uDC04";
  private static volatile String cloud = "{\"data\":\"from the cloud \uD83C\uDC04\",\"version\":40}";
  private static volatile String name = "";

  public static native void nativeLoginInResult(boolean ok, String message);
  public static native void nativeLoginOutResult(boolean ok, String message);
  public static native void nativeDownLoadHeadUrl(String url);
  public static native void nativeToContaingGetNetData(float seconds);
  public static native void nativeSetCommonInfoUserId(String userId);
  public static native long nativeGetNowTime();

  static String getCommonInfo() {
    return "{\"userid\":\"" + USER + "\",\"UserName\":\"" + name + "\",\"SystemLanaguage\":\"de\"}";
  }

  static void loginAuto() {
    Script.later(() -> {
      name = "Ann";
      nativeLoginInResult(true, null);
      nativeDownLoadHeadUrl("http://pictures/ann");
      nativeToContaingGetNetData(0.1f);
    });
  }

  static void loginHand() { Script.later(() -> nativeLoginInResult(false, "no \uD83D\uDE1E")); }

  static void loginOut() { Script.later(() -> nativeLoginOutResult(true, "")); }

  static String getNetSavaData() { return cloud; }

  static void savaNetData(String envelope, int version) {
    cloud = envelope;
    Script.note("savaNetData " + version);
  }

  static void toGetNetData() { Script.note("toGetNetData"); }

  static void gameExit() { Script.note("gameExit"); }
}
