package com.vantor;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** What the classes of the test host share: a UI thread, and notes for the test to read. */
public final class Script {
  private static final StringBuilder notes = new StringBuilder();
  private static final ExecutorService uiThread = Executors.newSingleThreadExecutor(task -> {
    Thread thread = new Thread(task, "ui");
    thread.setDaemon(true);
    return thread;
  });

  public static void load() { System.loadLibrary("pelmora"); }

  public static void later(Runnable task) { uiThread.execute(task); }

  public static synchronized void note(String text) { notes.append(text).append(';'); }

  public static synchronized String takeNotes() {
    String taken = notes.toString();
    notes.setLength(0);
    return taken;
  }

  public static String fail(String reason) { throw new IllegalStateException(reason); }

  public static String nothing() { return null; }

  /** The text between brackets, and the number of its characters as Java counts them. */
  public static String measure(String text, double factor) {
    return "[" + text + "]" + text.codePoints().count() * factor;
  }
}
