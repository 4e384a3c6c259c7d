/*
 * Text crosses the border as a Java byte array in both directions: getBytes makes one on the way
 * in, and a String constructor reads one on the way out, each told the same encoding by name.
 */
#include "services/android/java_text.h"

namespace {

constexpr char kEncoding[] = "UTF-8";

}  // namespace

std::string fromJavaString(JNIEnv* env, jstring text) {
  if (!text) return {};
  jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  jstring encoding = getBytes ? env->NewStringUTF(kEncoding) : nullptr;
  // A failed step leaves null, which skips the steps after it, so the one check below covers the
  // lookup, the encoding name and the call.
  auto bytes = static_cast<jbyteArray>(encoding ? env->CallObjectMethod(text, getBytes, encoding) : nullptr);
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return {};
  }
  // Counted in bytes, not characters: "é" makes 2.
  const jsize size = env->GetArrayLength(bytes);
  std::string result(static_cast<std::size_t>(size), '\0');
  env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
  return result;
}

jstring toJavaString(JNIEnv* env, const std::string& text) {
  const auto size = static_cast<jsize>(text.size());
  jbyteArray bytes = env->NewByteArray(size);
  if (!bytes) return nullptr;
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  jclass string = env->FindClass("java/lang/String");
  jmethodID constructor = string ? env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V") : nullptr;
  jstring encoding = constructor ? env->NewStringUTF(kEncoding) : nullptr;
  return static_cast<jstring>(encoding ? env->NewObject(string, constructor, bytes, encoding) : nullptr);
}
