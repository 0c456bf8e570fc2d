// Texts between the game and Java. They cross as UTF-16: JNI's own "UTF" functions use a modified UTF-8, and
// garble or refuse emoji and bad bytes.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace jni {

/// Empty for a null string.
std::string fromJava(JNIEnv* env, jstring text);

/// A new local reference.
jstring toJava(JNIEnv* env, std::string_view text);

}  // namespace jni
