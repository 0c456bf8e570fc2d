/*
 * Turns each shell request into a call of a static Java method. A Call object on the stack readies
 * the thread, looks the method up by name and signature, and cleans up when it goes out of scope.
 * The virtual machine and the class come from connect, which must have succeeded before any other
 * method runs, because they are used unchecked.
 */
#include "jni/JavaShell.h"

#include "engine/core/Log.h"
#include "jni/JavaText.h"

namespace jni {
namespace {

constexpr const char* kClassName = "core/global/util/NativeHelper";
// The capacity asked for each call's frame; onAction needs the most here, three strings.
constexpr jint kMostLocalReferences = 8;

/// Null on a thread that the JVM does not know.
JNIEnv* environmentOf(JavaVM* vm) {
  void* env = nullptr;
  return vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

/// No further JNI call is allowed while an exception is pending.
bool dropException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

}  // namespace

/// The scope of one call into Java: attaches the thread if need be, and at its end frees every local
/// reference made meanwhile. It is false when the method cannot be called.
class JavaShell::Call {
 public:
  Call(const JavaShell& shell, const char* name, const char* signature)
      : vm_(shell.vm_), env_(environmentOf(vm_)), name_(name) {
    // Only a thread that the JVM does not know yet is attached, and attached_ remembers it, so
    // that the destructor never detaches a thread that was attached before.
    if (!env_) attached_ = vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr) == JNI_OK;
    framed_ = env_ && env_->PushLocalFrame(kMostLocalReferences) == JNI_OK;
    // This is the last step and depends on the ones before, so a method that is not null vouches
    // for the environment and the frame as well. A missing method leaves an exception pending,
    // which the destructor clears and logs.
    if (framed_) method_ = env_->GetStaticMethodID(shell.class_, name, signature);
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  ~Call() {
    // Calls that return nothing are not checked by their callers, so this is where their
    // exceptions are caught. It must come before detaching, while the environment is still valid.
    if (env_) hasFailed();
    if (framed_) env_->PopLocalFrame(nullptr);
    if (attached_) vm_->DetachCurrentThread();
  }

  explicit operator bool() const { return method_ != nullptr; }
  JNIEnv* env() const { return env_; }
  jmethodID method() const { return method_; }
  jstring text(std::string_view utf8) const { return toJava(env_, utf8); }

  // Clears the exception as it reports it, so a second question about the same failure answers
  // false and logs nothing.
  bool hasFailed() const {
    const bool failed = dropException(env_);
    if (failed) engine::log("The shell's %s is missing or has thrown", name_);
    return failed;
  }

 private:
  JavaVM* vm_;
  JNIEnv* env_;
  const char* name_;
  jmethodID method_ = nullptr;
  bool attached_ = false;
  bool framed_ = false;
};

bool JavaShell::connect(JavaVM* vm) {
  JNIEnv* env = environmentOf(vm);
  const jclass found = env ? env->FindClass(kClassName) : nullptr;
  // A class that is not found leaves an exception behind, which has to be cleared before control
  // goes back to the JVM. Neither field has been set by then.
  if (!env || dropException(env)) return false;
  vm_ = vm;
  class_ = static_cast<jclass>(env->NewGlobalRef(found));
  env->DeleteLocalRef(found);
  return class_ != nullptr;
}

void JavaShell::onAction(int code, const std::string& first, const std::string& second,
                         const std::string& third) {
  const Call call(*this, "onAction", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
  if (!call) return;
  call.env()->CallStaticVoidMethod(class_, call.method(), code, call.text(first), call.text(second),
                                   call.text(third));
}

// Java overloads the name onAction; the signature of three ints picks this one over the one with
// strings.
void JavaShell::onNumericAction(int code, int first, int second) {
  const Call call(*this, "onAction", "(III)V");
  if (call) call.env()->CallStaticVoidMethod(class_, call.method(), code, first, second);
}

std::string JavaShell::getData(int code) {
  const Call call(*this, "getData", "(I)Ljava/lang/String;");
  if (!call) return {};
  const jobject answer = call.env()->CallStaticObjectMethod(class_, call.method(), code);
  // The failure is asked about first, since the text may not be read while an exception is
  // pending. The answer is copied before the Call's end frees its reference.
  return call.hasFailed() ? std::string() : fromJava(call.env(), static_cast<jstring>(answer));
}

void JavaShell::showEditBox(int id, const std::string& text, float fontSize, const std::array<int, 4>& style,
                            const std::array<float, 4>& frame) {
  const Call call(*this, "showEditBox", "(ILjava/lang/String;FIIIIFFFF)V");
  if (!call) return;
  // The arguments are variadic, so the compiler does not check them against the signature: four
  // ints of style, then four floats of frame, in that order.
  call.env()->CallStaticVoidMethod(class_, call.method(), id, call.text(text), fontSize, style[0], style[1],
                                   style[2], style[3], frame[0], frame[1], frame[2], frame[3]);
}

bool JavaShell::askFlag(const char* name) {
  const Call call(*this, name, "()Z");
  if (!call) return false;
  const bool answer = call.env()->CallStaticBooleanMethod(class_, call.method());
  return !call.hasFailed() && answer;
}

}  // namespace jni
