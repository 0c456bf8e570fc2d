package core.global.util;

/**
 * How a shell drives libkavo.so. Call everything on one thread, on which an OpenGL ES 2 context with a stencil
 * buffer is current, and keep that context from start to stop. Sizes and places are in pixels, from the top left.
 */
public final class NativeEngine {
  public static final int TOUCH_BEGAN = 0;
  public static final int TOUCH_MOVED = 1;
  public static final int TOUCH_ENDED = 2;
  public static final int TOUCH_CANCELLED = 3;

  public static final int KEY_BACK = 6;
  public static final int KEY_BACKSPACE = 7;
  public static final int KEY_ENTER = 10;

  /**
   * The assets are a folder of plain files. The language is the device's, such as {@code
   * Locale.getDefault().getLanguage()}; the game speaks it until the player chooses another. False when the
   * game cannot start.
   */
  public static native boolean start(
      String assets, String writableDirectory, int width, int height, String language);

  public static native void resize(int width, int height);

  /** Seconds; the balls move one step a frame, so a frame must not be run before it is due. */
  public static native double timeToNextFrame();

  /** Runs and draws one frame. False once the game has asked to end; call stop then. */
  public static native boolean frame();

  public static native void touch(int phase, int finger, float x, float y);

  public static native void key(int code);

  /** Whether an edit box waits for text. */
  public static native boolean wantsKeyboard();

  public static native void text(String typed);

  public static native void pause();

  public static native void resume();

  /** Saves, and ends the game's threads. */
  public static native void stop();

  private NativeEngine() {}
}
