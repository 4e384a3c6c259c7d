/*
 * Carries out a HostCall through JNI. The current thread is attached if need be, the class is
 * found through a saved class loader, the arguments become jvalues, and the letter after the
 * signature's closing bracket selects the JNI function. The helpers leave a Java exception pending
 * and return null or an empty value; JavaHost::call clears and logs it in one place. Local
 * references live in a frame around each call.
 */
#include "services/android/java_host.h"

#include <algorithm>

#include "engine/io/log.h"
#include "services/android/java_text.h"

namespace {

constexpr jint kLocalReferences = 64;

// Detaches, as it ends, a thread that we attached ourselves.
struct Attachment {
  // Stays null on threads that Java started or others attached, and those are left attached.
  JavaVM* vm = nullptr;

  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};

// Writes the union member that fits the type held by the HostValue. Text becomes a new local
// reference, which the frame in JavaHost::call frees.
struct ToJava {
  JNIEnv* env;
  jvalue& value;

  void operator()(std::monostate) const { value.l = nullptr; }
  void operator()(bool flag) const { value.z = flag; }
  void operator()(int number) const { value.i = number; }
  void operator()(float number) const { value.f = number; }
  void operator()(double number) const { value.d = number; }
  void operator()(const std::string& text) const { value.l = toJavaString(env, text); }
};

// A method ready to be called: on `object`, or on its class when that is null.
struct Method {
  JNIEnv* env;
  jclass owner;
  jobject object;
  jmethodID id;
  const jvalue* arguments;

  template <class OnClass, class OnObject>
  auto run(OnClass onClass, OnObject onObject) const {
    // Both function pointers must return the same type, as one call site serves static and
    // instance methods.
    return object ? (env->*onObject)(object, id, arguments) : (env->*onClass)(owner, id, arguments);
  }

  engine::HostValue call(char resultCode) const {
    switch (resultCode) {
      case 'Z':
        // The comparison yields a real bool; a jboolean is an unsigned char and would not select
        // the bool alternative reliably.
        return run(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA) != JNI_FALSE;
      case 'I':
        return run(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA);
      case 'F':
        return run(&JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA);
      case 'D':
        return run(&JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA);
      case 'V':
        run(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
        return {};
      default:
        // Any other letter is taken for an object and cast to a string, so host methods may return
        // only String besides the types above.
        jobject text = run(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
        return env->ExceptionCheck() ? std::string() : fromJavaString(env, static_cast<jstring>(text));
    }
  }
};

jobject callGetter(JNIEnv* env, jclass owner, const char* name, const std::string& resultClass) {
  // For a class a/B the signature is "()La/B;", so the name must keep its slashes.
  jmethodID getter = env->GetStaticMethodID(owner, name, ("()L" + resultClass + ";").c_str());
  jobject result = getter ? env->CallStaticObjectMethod(owner, getter) : nullptr;
  return env->ExceptionCheck() ? nullptr : result;
}

jobject contextClassLoader(JNIEnv* env) {
  jclass threadClass = env->FindClass("java/lang/Thread");
  jobject thread = callGetter(env, threadClass, "currentThread", "java/lang/Thread");
  jmethodID getter = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = env->CallObjectMethod(thread, getter);
  return env->ExceptionCheck() ? nullptr : loader;
}

}  // namespace

JavaHost::JavaHost(JavaVM* vm) : vm_(vm) {
  JNIEnv* env = attachedEnv();
  // A local reference would not outlast the native call that builds this object, so the loader is
  // kept as a global one. It is the loader of the constructing thread, which therefore has to know
  // the application's classes.
  if (jobject loader = contextClassLoader(env)) classLoader_ = env->NewGlobalRef(loader);
  env->ExceptionClear();
}

JNIEnv* JavaHost::attachedEnv() const {
  thread_local Attachment attachment;
  void* env = nullptr;
  // The thread is attached only if it is not yet, and later calls on it find it attached. If
  // attaching fails, env stays null and call answers with an empty value.
  if (vm_->GetEnv(&env, kJniVersion) == JNI_EDETACHED &&
      vm_->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
    attachment.vm = vm_;
  }
  return static_cast<JNIEnv*>(env);
}

// On a thread that Java did not start, FindClass sees only the system's classes.
jclass JavaHost::findClass(JNIEnv* env, std::string name) const {
  if (!classLoader_) return env->FindClass(name.c_str());
  // loadClass wants dots. The name is a copy, so the caller's slash form remains for the
  // getInstance signature.
  std::replace(name.begin(), name.end(), '/', '.');
  jmethodID loadClass = env->GetMethodID(env->GetObjectClass(classLoader_), "loadClass",
                                         "(Ljava/lang/String;)Ljava/lang/Class;");
  jstring javaName = loadClass ? toJavaString(env, name) : nullptr;
  jobject found = javaName ? env->CallObjectMethod(classLoader_, loadClass, javaName) : nullptr;
  return env->ExceptionCheck() ? nullptr : static_cast<jclass>(found);
}

engine::HostValue JavaHost::call(const engine::HostCall& call) {
  JNIEnv* env = attachedEnv();
  if (!env) return {};
  engine::HostValue result;
  // The game thread may never return to Java, which would free the local references.
  if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
    result = invoke(env, call);
    // The result holds its own copy of any text, so freeing the frame's references does not affect
    // it.
    env->PopLocalFrame(nullptr);
  }
  // A missing class, a missing method and a Java method that throws all arrive here as a pending
  // exception. It must be cleared, because most JNI functions may not be called while one is
  // pending.
  if (!env->ExceptionCheck()) return result;
  env->ExceptionClear();
  engine::logText("The host's " + call.className + "." + call.method + " is missing or failed");
  return {};
}

engine::HostValue JavaHost::invoke(JNIEnv* env, const engine::HostCall& call) const {
  Method method{env, findClass(env, call.className), nullptr, nullptr, nullptr};
  if (!method.owner) return {};
  if (call.receiver == engine::HostReceiver::Singleton) {
    method.object = callGetter(env, method.owner, "getInstance", call.className);
    if (method.object)
      method.id = env->GetMethodID(method.owner, call.method.c_str(), call.signature.c_str());
  } else {
    method.id = env->GetStaticMethodID(method.owner, call.method.c_str(), call.signature.c_str());
  }
  if (!method.id) return {};

  std::vector<jvalue> arguments;
  for (const engine::HostValue& argument : call.arguments) {
    // The reference from emplace_back is used before the vector grows again.
    std::visit(ToJava{env, arguments.emplace_back()}, argument);
    if (env->ExceptionCheck()) return {};
  }
  // Taken only after the last argument is in, as growth moves the array.
  method.arguments = arguments.data();
  // In "(IZ)V" the bracket is at index 3, so the letter at 4, V, is passed on.
  return method.call(call.signature[call.signature.find(')') + 1]);
}
