package com.vantor.common;

import com.vantor.Script;

public final class Kesto_GameAbout {
  static Kesto_GameAbout getInstance() { return new Kesto_GameAbout(); }

  void SXAWRD_gameLsardndExit() { Script.note("exit"); }
}
