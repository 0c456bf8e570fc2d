package core.global.util;

/** A small shell. It reports each call back through nativePutData, and has no isSmsAvailable. */
public class NativeHelper {
  private static final int THROWS = -1;

  private static boolean networkUp = true;

  public static native void nativePutData(int event, String data);

  public static native void nativePutData2(int event, byte[] data);

  public static native int onEditBoxEvent(int id, String text);

  public static void onAction(int code, String first, String second, String third) {
    if (code == THROWS) throw new IllegalStateException();
    nativePutData(code, first + "|" + second + "|" + third + "|" + first.length());
  }

  public static void onAction(int code, int first, int second) {
    nativePutData2(code, new byte[1]);
    nativePutData(code + onEditBoxEvent(first, ""), first < second ? null : first + "|" + second);
  }

  public static void showEditBox(
      int id, String text, float size, int a, int b, int c, int d, float x, float y, float w, float h) {
    nativePutData(id, text + " " + size + " " + a + b + c + d + " " + x + " " + y + " " + w + " " + h);
  }

  public static String getData(int code) {
    if (code == THROWS) throw new IllegalStateException();
    return code == 0 ? "m\u00e1y \ud83c\udfb1" : null;
  }

  public static boolean isNetworkAvailable() {
    return networkUp;
  }

  static void setNetwork(String state) {
    networkUp = state.equals("up");
  }

  static void load(String library) {
    System.load(library);
  }

  static void start(String assets, String writable, String language) {
    if (NativeEngine.start(assets, "/dev/null/kavo", 400, 240, language)) {
      throw new AssertionError("nowhere to write");
    }
    if (!NativeEngine.start(assets, writable, 400, 240, language)) throw new AssertionError("no start");
  }

  static void play() {
    NativeEngine.resize(800, 480);
    NativeEngine.touch(NativeEngine.TOUCH_BEGAN, 3, 200, 80);
    NativeEngine.touch(99, 3, 0, 0);
    NativeEngine.touch(NativeEngine.TOUCH_ENDED, 3, 200, 80);
    NativeEngine.pause();
    NativeEngine.resume();
    if (NativeEngine.wantsKeyboard()) NativeEngine.text("\u1ec7");
    NativeEngine.key(NativeEngine.KEY_ENTER);
    if (!NativeEngine.frame() || NativeEngine.timeToNextFrame() > 1) throw new AssertionError("no frame");
  }

  static void frame() {
    if (!NativeEngine.frame()) throw new AssertionError("the game has asked to end");
  }

  static void pause() {
    NativeEngine.pause();
  }

  static void resume() {
    NativeEngine.resume();
  }

  static void stop() {
    NativeEngine.stop();
  }
}
