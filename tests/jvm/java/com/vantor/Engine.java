package com.vantor;

import com.vantor.ad.AdsApi;
import com.vantor.ad.common.AdsAbout;
import com.vantor.pay.JniApi;
import java.io.File;
import java.nio.file.Files;

/** Runs the game from libpelmora.so as a host application would, and calls every native. */
public final class Engine {
  static native boolean nativeLaunch(String assets, String data, int width, int height, boolean hasContext);
  static native void nativeFrame(float seconds);
  static native void nativeTouch(int phase, int finger, float x, float y);
  static native void nativeBackKey(boolean pressed);
  static native void nativeSetForeground(boolean foreground);

  public static void main(String[] arguments) throws Exception {
    Script.load();
    File data = Files.createTempDirectory("pelmora").toFile();
    try {
      if (!nativeLaunch(arguments[0], data.getPath(), 540, 960, false)) throw new AssertionError("no launch");
      callEveryNative();
      playUntilTheBackKeyQuits();
      if (!Files.readString(new File(data, "settings.json").toPath()).contains(JniApi.USER)) {
        throw new AssertionError("nothing was saved for the host's user");
      }
    } finally {
      for (File file : data.listFiles()) file.delete();
      data.delete();
    }
  }

  private static void callEveryNative() {
    nativeSetForeground(false);
    nativeSetForeground(true);
    nativeTouch(0, 0, 1, 1);
    nativeTouch(2, 0, 1, 1);
    JniApi.nativeSetCommonInfoUserId(JniApi.USER);
    JniApi.nativeLoginInResult(true, null);
    JniApi.nativeLoginOutResult(false, "no");
    JniApi.nativeDownLoadHeadUrl(null);
    JniApi.nativeToContaingGetNetData(0);
    AdsApi.nativeOnMainUIThread(9, false);
    AdsApi.nativePlayRewardResult(false);
    AdsAbout.nativePlayRewardResult(1);
    AdsAbout.nativeRateGameResult();
    if (Math.abs(JniApi.nativeGetNowTime() - System.currentTimeMillis()) > 60_000) {
      throw new AssertionError("the game clock is off");
    }
  }

  /** Only the hub's main page quits on the back key, so this takes the whole start-up. */
  private static void playUntilTheBackKeyQuits() throws InterruptedException {
    for (int frame = 0; !Script.takeNotes().contains("gameExit"); frame++) {
      if (frame > 10_000) throw new AssertionError("the hub never appeared");
      nativeFrame(1 / 60f);
      nativeBackKey(true);
      nativeBackKey(false);
      Thread.sleep(1);
    }
  }
}
