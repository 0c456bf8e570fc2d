// Loading the library, and the native methods of core.global.util.NativeHelper. The shell calls those on the
// thread on which it runs the frames.
#include <jni.h>

#include "engine/core/Immortal.h"
#include "framework/native/NativeUtils.h"
#include "jni/JavaShell.h"
#include "jni/JavaText.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  auto& shell = engine::immortal<jni::JavaShell>();
  if (shell.connect(vm)) engine::installShell(&shell);
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_core_global_util_NativeHelper_nativePutData(JNIEnv* env, jclass, jint event,
                                                                        jstring data) {
  const std::string text = jni::fromJava(env, data);
  tarvo::NativeUtils::getInstance()->recvNativeData(static_cast<tarvo::NativeEvent>(event), text.c_str(),
                                                    static_cast<int>(text.size()));
}

// The shell declares these two, so they must exist. Their arguments are not read.

JNIEXPORT void JNICALL Java_core_global_util_NativeHelper_nativePutData2(JNIEnv*, jclass) {}

JNIEXPORT jint JNICALL Java_core_global_util_NativeHelper_onEditBoxEvent(JNIEnv*, jclass) { return 0; }

}  // extern "C"
