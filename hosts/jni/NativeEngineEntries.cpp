// The native methods that NativeEngine.java declares and describes.
#include <jni.h>

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/View.h"
#include "engine/shell/Shell.h"
#include "jni/JavaText.h"
#include "screens/app/MakeApplication.h"

using engine::Director;
using engine::Input;
using engine::TouchPhase;

namespace {

// Refuses an empty surface and leaves the former size in place: 1080 by 0 changes nothing.
bool setSurfaceSize(jint width, jint height) {
  if (width <= 0 || height <= 0) return false;
  engine::view().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  return true;
}

}  // namespace

extern "C" {

// The two steps that can refuse, the writable directory and the size, come before the audio device
// is opened and the Director is started, so a refusal leaves neither running. The frame size is
// known before the application starts, as in the desktop's loop. Past those checks, the result is
// whether the Director launched the application.
JNIEXPORT jboolean JNICALL Java_core_global_util_NativeEngine_start(JNIEnv* env, jclass, jstring assets,
                                                                    jstring writableDirectory, jint width,
                                                                    jint height, jstring language) {
  if (!engine::files::setWritableDirectory(jni::fromJava(env, writableDirectory))) return false;
  if (!setSurfaceSize(width, height)) return false;
  engine::files::setAssetRoot(jni::fromJava(env, assets));
  engine::setDeviceLanguage(jni::fromJava(env, language));
  engine::audio::openDevice();
  return Director::get().start(kavo::makeApplication());
}

// A size that is refused is dropped silently, and the next frames keep the last good one.
JNIEXPORT void JNICALL Java_core_global_util_NativeEngine_resize(JNIEnv*, jclass, jint width, jint height) {
  setSurfaceSize(width, height);
}

// In seconds; the desktop's loop sleeps for the same number.
JNIEXPORT jdouble JNICALL Java_core_global_util_NativeEngine_timeToNextFrame(JNIEnv*, jclass) {
  return Director::get().timeToNextFrame();
}

// True asks for more frames. The ending is looked up after the frame, so a game that ends itself
// during this one is reported at once.
JNIEXPORT jboolean JNICALL Java_core_global_util_NativeEngine_frame(JNIEnv*, jclass) {
  Director::get().frame();
  return !Director::get().isEnding();
}

JNIEXPORT void JNICALL Java_core_global_util_NativeEngine_touch(JNIEnv*, jclass, jint phase, jint finger,
                                                                jfloat x, jfloat y) {
  // A number from Java is checked before it becomes an enumerator. The check takes Began as the
  // lowest phase and Cancelled as the highest, so a new phase has to lie between them.
  if (phase < static_cast<jint>(TouchPhase::Began) || phase > static_cast<jint>(TouchPhase::Cancelled))
    return;
  Input::get().touch(static_cast<TouchPhase>(phase), finger, {x, y});
}

// The code is cast as it stands, so Java's numbers must be those of engine::Key.
JNIEXPORT void JNICALL Java_core_global_util_NativeEngine_key(JNIEnv*, jclass, jint code) {
  Input::get().releaseKey(static_cast<engine::Key>(code));
}

JNIEXPORT jboolean JNICALL Java_core_global_util_NativeEngine_wantsKeyboard(JNIEnv*, jclass) {
  return Input::get().wantsKeyboard();
}

JNIEXPORT void JNICALL Java_core_global_util_NativeEngine_text(JNIEnv* env, jclass, jstring typed) {
  Input::get().typeText(jni::fromJava(env, typed));
}

JNIEXPORT void JNICALL Java_core_global_util_NativeEngine_pause(JNIEnv*, jclass) {
  Director::get().enterBackground();
}

JNIEXPORT void JNICALL Java_core_global_util_NativeEngine_resume(JNIEnv*, jclass) {
  Director::get().enterForeground();
}

JNIEXPORT void JNICALL Java_core_global_util_NativeEngine_stop(JNIEnv*, jclass) {
  // The game saves on its way to the background.
  Director::get().enterBackground();
  Director::get().stop();
}

}  // extern "C"
