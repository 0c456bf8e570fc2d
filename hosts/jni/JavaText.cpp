/*
 * Copies text across as UTF-16 code units and leaves the conversion from and to UTF-8 to the
 * engine.
 */
#include "jni/JavaText.h"

#include "engine/core/Utf8.h"

namespace jni {

std::string fromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<size_t>(length), u'\0');
  // The length counts units, not characters: an emoji outside the basic plane takes two.
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return engine::utf8::fromUtf16(units).text;
}

jstring toJava(JNIEnv* env, std::string_view text) {
  const std::u16string units = engine::utf8::toUtf16(text).text;
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace jni
